/*
 * Writes and reads the sections that several kinds of document file have in common, over a line
 * writer and a parsed root block. On writing, the banner and version go out first, the sections
 * follow, and the end is put before the save. On reading, sections are looked up by key in the
 * root block, so a missing one leaves its list alone. Lost folios are made good once the others
 * are read. Progress is optional: without a caption the same reading runs silently.
 */
#include "core/model/document/file/document_sections.h"

#include "core/foundation/interaction/messages.h"
#include "core/foundation/line_format/version_section.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/text/list_text.h"
#include "core/model/document/folios/folio_management.h"
#include "core/model/symbol/symbol_file.h"

namespace quimbel {

void SectionWriter::begin(QStringView banner, bool withSystem)
{
    rawLine(banner);
    writeVersionSection(*this, withSystem);
}

// The value goes out under both keys; the reader takes the second and falls back on the first.
void SectionWriter::counter(const TTimeCompteur& counter)
{
    head(u"#Compteur"); // For older versions.
    rawLine(QString::number(counter.Compteur));
    section(u"#NewCompteur", counter.Compteur);
}

void SectionWriter::symbols(const TListSym& symbols)
{
    blocks(u"#NombreSymbole", u"#Symbole", symbols,
           [](DocumentWriter& out, const TSymbole& symbol) { writeSymbol(out, symbol); });
}

void SectionWriter::annotations(const FolioDocument& document)
{
    // The order of the sections is free for the reader, which finds them by key.
    lines(u"#Texte", document.ListT);
    // The zones are written by hand because their lines need the document's layout. The test keeps
    // an empty list from leaving a bare head, as `lines` does.
    if (!document.ListZt.empty())
        head(u"#ZoneTexte");
    for (const TZoneTexte& zone : document.ListZt)
        line(ZoneLine{zone, document.textZoneFormat});
    lines(u"#ZoneNote", document.ListZn);
    lines(u"#DSansTexte", document.ListDst);
    lines(u"#DAvecTexte", document.ListDat);
    lines(u"#Courbe", document.ListDcb);
    lines(u"#Revision", document.ListRev);
    lines(u"#Logo", document.ListLo);
}

void SectionWriter::finish(const QString& path)
{
    end();
    save(path);
}

SectionReader::SectionReader(const TStringListFile& file, const QString& progressCaption)
    : root_(file.root())
{
    if (progressCaption.isEmpty())
        return;
    // The scale is the number of lines of the file; each object added moves the window on by the
    // lines it came from.
    progress_.emplace(progressCaption, int(root_.lines().size()));
    announce(tr("Lecture du fichier, un instant..."));
}

int SectionReader::count(QStringView key) const
{
    const Section found = section(key);
    if (!found)
        return 0;
    const int count = found[0].as<int>();
    // Callers use the result as a number of blocks to look for, so a negative one is reported on
    // its own line as damage.
    if (count < 0)
        found[0].reader().fail(tr("un nombre d'objets est négatif"));
    return count;
}

std::vector<NumberedBlock> SectionReader::numbered(QStringView countKey, QStringView kind) const
{
    return root_.numberedBlocks(kind, count(countKey));
}

void SectionReader::announce(const QString& action)
{
    if (progress_)
        progress_->SetTextAction(action);
}

void SectionReader::counter(TTimeCompteur& counter) const
{
    const Section recent = section(u"#NewCompteur");
    (recent ? recent : section(u"#Compteur")).read(counter.Compteur);
}

// Starts from all the announced indices and strikes out those whose block is present; what remains
// is lost. With 4 announced and blocks 0, 1 and 3 present, index 2 is left: a blank goes in there
// and its rank is "3".
QStringList SectionReader::replaceLostFolios(TListFolio& folios) const
{
    constexpr QStringView countKey = u"#NombreFolio";
    const int announced = count(countKey);
    if (announced == folios.size())
        return {};
    // Comes before the set and the blanks are made, so that a damaged count cannot ask for a huge
    // number of folios.
    if (announced > maxFolioCount)
        section(countKey)[0].reader().fail(folioLimitText());

    TSetFolio lost = TSetFolio::all(announced);
    for (const NumberedBlock& present : root_.nestingBlocks(u"#Folio", announced))
        lost.remove(present.index);
    QStringList ranks;
    for (const int index : lost) {
        ranks << QString::number(index + 1);
        // Inserting by index needs ascending order: with 0 and 3 present, 1 then 2 puts both
        // blanks between them, while 2 then 1 would not.
        folios.insertNew(index, {}, ranks.back(), fourBands).CalculerCadreRepere();
    }
    folios.InitOrdreFolio();
    return ranks;
}

void SectionReader::symbols(TListSym& symbols)
{
    blocksInParallel(numbered(u"#NombreSymbole", u"#Symbole"), tr("Symbole"), symbols, readSymbol);
}

void SectionReader::annotations(FolioDocument& document)
{
    lines(u"#Texte", tr("Texte"), document.ListT);
    lines(u"#ZoneTexte", tr("Zone de texte"), document.ListZt);
    lines(u"#ZoneNote", tr("Note"), document.ListZn);
    lines(u"#DSansTexte", tr("Dessin Dst"), document.ListDst);
    lines(u"#DAvecTexte", tr("Dessin Dat"), document.ListDat);
    lines(u"#Courbe", tr("Courbe"), document.ListDcb);
    lines(u"#Revision", tr("Révision"), document.ListRev);
    lines(u"#Logo", tr("Image"), document.ListLo);
}

void SectionReader::tables(TListTab& tables)
{
    // A table has no closing head: the next one ends it.
    blocks(root_.nestingBlocks(u"#Tableau", count(u"#NombreTableau")), tr("Tableau"), tables);
}

// Runs before the object joins its list, so a bad index stops the reading first. Both sides are
// tested, and the error bears the object's first line, or 0 if it has none.
void SectionReader::checkFolios(const TAvecFolio& object, Lines source)
{
    for (const int folio : {object.Folio, object.secondFolio()}) {
        if (folio < 0 || folio > maxFolioCount) {
            throw FormatError(tr("l'indice de folio %1 n'est pas valide").arg(folio),
                              source.empty() ? 0 : source.front().number());
        }
    }
}

void warnOfLostFolios(const QString& path, const QStringList& ranks)
{
    if (ranks.isEmpty())
        return;
    // Both values go in by one `arg` call, so a "%2" within the path is not taken for a place to
    // fill.
    AfficherMessage(tr("Le fichier \"%1\" est endommagé.\r\r"
                       "Ces folios y sont introuvables: \r%2\r"
                       "Leurs objets sont placés sur des folios vierges.")
                        .arg(path, ResumerListe(ranks)));
}

} // namespace quimbel
