#pragma once

#include "core/foundation/containers/parallel_making.h"
#include "core/foundation/interaction/progress.h"
#include "core/foundation/line_format/document_reader.h"
#include "core/foundation/line_format/document_writer.h"
#include "core/foundation/settings/folder_options.h"
#include "core/model/document/folio_document.h"

// The sections that the files of schematics, of cabinets and of their blocks share. A list that is
// empty has no section, and a section that is missing leaves its data as they are.

namespace quimbel {

class SectionWriter : public DocumentWriter {
public:
    /// In the suite's encoding unless told otherwise.
    explicit SectionWriter(TextEncoding encoding = documentEncoding()) : DocumentWriter(encoding) {}

    /// The banner and "#Version". That of a block file says nothing of the system.
    void begin(QStringView banner, bool withSystem);
    void counter(const TTimeCompteur& counter);
    void symbols(const TListSym& symbols);
    /// Texts, text zones, notes, drawings, curves, revisions and pictures.
    void annotations(const FolioDocument& document);
    /// Their cells' zones take the document's layout, as its text zones do.
    void tables(const FolioDocument& document)
    {
        blocks(u"#NombreTableau", u"#Tableau", document.ListTab,
               [&](DocumentWriter& out, const TTableau& table) {
                   table.Ecrire(out, document.textZoneFormat);
               });
    }
    /// Closes the document and writes it, atomically.
    void finish(const QString& path);

    /// One line per object.
    void lines(QStringView key, const auto& list)
    {
        if (!list.empty())
            records(key, list);
    }

    /// A count, then one numbered block per object.
    void blocks(QStringView countKey, QStringView kind, const auto& list)
    {
        blocks(countKey, kind, list,
               [](DocumentWriter& out, const auto& object) { object.Ecrire(out); });
    }

private:
    /// `write(writer, object)` writes the body of a block.
    void blocks(QStringView countKey, QStringView kind, const auto& list, const auto& write)
    {
        if (list.empty())
            return;
        section(countKey, list.size());
        each(list, [&](DocumentWriter& out, const auto& object, int index) {
            out.head(kind, index);
            write(out, object);
        });
    }
};

/// Damage is a FormatError, and so is a folio index that no document can have.
class SectionReader {
public:
    /// With a caption, the wait window follows the reading.
    explicit SectionReader(const TStringListFile& file, const QString& progressCaption = {});

    const Block& root() const { return root_; }
    Section section(QStringView key) const { return root_.LireSection(key); }
    /// The number that a count section holds; 0 without one.
    int count(QStringView key) const;
    void announce(const QString& action);

    void counter(TTimeCompteur& counter) const;
    /// Once the folios are read, puts a blank one in the place of each that the file lacks, so that
    /// the objects stay on their own folios. Gives their ranks.
    QStringList replaceLostFolios(TListFolio& folios) const;
    void symbols(TListSym& symbols);
    void annotations(FolioDocument& document);
    void tables(TListTab& tables);

    /// One object per line, made by `read(LineReader&)`.
    void lines(QStringView key, const QString& action, auto& list, const auto& read)
    {
        const Section found = section(key);
        if (found)
            announce(action);
        for (auto line = found.begin(); line != found.end(); ++line) {
            LineReader reader = (*line).reader();
            add(list, read(reader), Lines(line, line + 1));
        }
    }

    template <typename List>
    void lines(QStringView key, const QString& action, List& list)
    {
        lines(key, action, list,
              [](LineReader& line) { return line.next<typename List::value_type>(); });
    }

    /// One object per numbered block, made by `read(const Block&)`.
    void blocks(const std::vector<NumberedBlock>& found, const QString& action, auto& list,
                const auto& read)
    {
        if (!found.empty())
            announce(action);
        for (const NumberedBlock& numbered : found)
            add(list, read(numbered.block), numbered.block.lines());
    }

    template <typename List>
    void blocks(const std::vector<NumberedBlock>& found, const QString& action, List& list)
    {
        blocks(found, action, list, [](const Block& block) {
            typename List::value_type object;
            object.Lire(block);
            return object;
        });
    }

    /// As `blocks`, the blocks read on several threads, for the lists that hold most of a large
    /// document: `read` must write nothing that the reading of another block reads. The objects
    /// are added in file order, and a damaged file fails as it does when read in one thread.
    void blocksInParallel(const std::vector<NumberedBlock>& found, const QString& action,
                          auto& list, const auto& read)
    {
        using Object = typename std::remove_cvref_t<decltype(list)>::value_type;
        if (found.empty())
            return;
        announce(action);
        ParallelMaking<Object> made(found.size(), [&](std::size_t index) {
            return std::make_unique<Object>(read(found[index].block));
        });
        for (std::size_t index = 0; index < found.size(); ++index)
            addMade(list, made.take(index), found[index].block.lines());
    }

    std::vector<NumberedBlock> numbered(QStringView countKey, QStringView kind) const;

private:
    void add(auto& list, auto&& object, Lines source)
    {
        if constexpr (requires { object.secondFolio(); })
            checkFolios(object, source);
        list.push_back(std::move(object));
        advance(list, source);
    }

    /// An object made on another thread.
    template <typename List>
    void addMade(List& list, std::unique_ptr<typename List::value_type> object, Lines source)
    {
        if constexpr (requires { object->secondFolio(); })
            checkFolios(*object, source);
        list.adopt(std::move(object));
        advance(list, source);
    }

    void advance(const auto& list, Lines source)
    {
        if (progress_) {
            progress_->SetTextLabNB(list.size() - 1);
            progress_->Inc(int(source.size()));
        }
    }

    static void checkFolios(const TAvecFolio& object, Lines source);

    Block root_;
    std::optional<Progress> progress_;
};

/// Silent when there is none.
void warnOfLostFolios(const QString& path, const QStringList& ranks);

} // namespace quimbel
