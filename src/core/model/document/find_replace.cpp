/*
 * Replaces a text by another in the objects of a document. A pass goes through the chosen kinds of
 * object, and for each text on the chosen folios it checks the role, then the match, then replaces
 * in place and counts. The sheet version runs one such pass per valid row, so a later row works on
 * what the earlier ones left.
 */
#include "core/model/document/find_replace.h"

#include "core/formats/workbook/workbook.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/text_walk.h"

namespace quimbel {

namespace {

/// The roles that find and replace may change: a note is never drawn, nor replaced.
bool replaceable(const TextSlot& slot)
{
    return slot.role != TextRole::note;
}

// One replacement, run over as many kinds as needed while the count adds up. It keeps references
// to the texts and options, which must outlive it.
class ReplacePass {
public:
    ReplacePass(const QString& wanted, const QString& replacement,
                const TOptionChercherRemplacer& options)
        : wanted_(wanted), replacement_(replacement), options_(options)
    {
    }

    void run(FolioDocument& document, const ObjectTexts& kind, const TSetFolio& folios)
    {
        kind.walk(document, &folios, [&](const PlacedText& placed) {
            // The order matters: `replaceText` changes the text, so it comes last, after the role
            // and the match have let it through. A text counts once, however many times it holds
            // the searched one.
            if (replaceable(placed.slot) && taken(kind.match, placed.slot.text) &&
                replaceText(placed.slot.text, wanted_, replacement_, options_.flags))
                ++changed_;
        });
        // Done once after the walk, even if nothing changed, and not within it.
        if (kind.refresh)
            kind.refresh(document);
    }

    int changed() const { return changed_; }

private:
    // How a kind matches decides how far the options count: for a whole object they are not
    // consulted here. For a whole text, each must hold the other, so only equal texts pass, give
    // or take case: with "K12" searched, "K1" lies within it but does not hold it, and is left.
    bool taken(TextMatch match, const QString& text) const
    {
        switch (match) {
        case TextMatch::wholeObject:
            return true;
        case TextMatch::wholeText:
            // The roles are exchanged: the text must hold in the searched one, and hold it.
            return TexteTrouve(text, wanted_, options_) && text.contains(wanted_, sensitivity());
        case TextMatch::content:
            break;
        }
        return TexteTrouve(wanted_, text, options_);
    }

    Qt::CaseSensitivity sensitivity() const
    {
        return options_.flags.ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    }

    const QString& wanted_;
    const QString& replacement_;
    const TOptionChercherRemplacer& options_;
    int changed_ = 0;
};

QString cellText(const SheetCell& cell)
{
    return cell.displayedText();
}

void reportBadRow(int number, const QString& fault)
{
    JournalAvertissement(true,
                         {tr("Ligne %1: ").arg(number) + fault, tr("Aucun remplacement réalisé")});
}

} // namespace

bool TexteTrouve(const QString& wanted, const QString& content,
                 const TOptionChercherRemplacer& options)
{
    QString searched = wanted;
    QString text = content;
    if (options.flags.ignoreCase) {
        searched = searched.toUpper();
        text = text.toUpper();
    }
    // The spaces are added to the searched text but not to the content: "K1" becomes " K1 ", found
    // in "A K1 B" but not in "K1 B".
    if (options.wholeWord)
        searched = ' ' + searched + ' ';
    if (options.exactContent)
        return text.compare(searched, Qt::CaseInsensitive) == 0;
    return text.contains(searched);
}

int PasseChercherRemplacer(FolioDocument& document, const FindReplaceScope& scope,
                           const QString& wanted, const QString& replacement,
                           const TOptionChercherRemplacer& options)
{
    // An empty text is contained in any other, so it would match everywhere.
    if (wanted.isEmpty())
        return 0;
    ReplacePass pass(wanted, replacement, options);
    const std::vector<ObjectTexts> kinds = objectTexts(document);
    for (const ObjectTexts& kind : kinds) {
        // Kinds run in the order of `objectTexts`, not that of the scope; a key in the scope that
        // matches none has no effect.
        if (scope.kinds.contains(kind.key))
            pass.run(document, kind, scope.folios);
    }
    return pass.changed();
}

void ChercherRemplacerTableau(FolioDocument& document, const FindReplaceScope& scope,
                              const Worksheet& sheet, const TOptionChercherRemplacer& options)
{
    constexpr int columnA = 0;
    constexpr int columnB = 1;
    // The first row is treated like the others, not as a heading.
    for (int row = 0; row < sheet.rowCount; ++row) {
        const int number = row + 1;
        const SheetCell* wanted = sheet.cell(columnA, row);
        const SheetCell* replacement = sheet.cell(columnB, row);
        if (!wanted || !replacement) {
            reportBadRow(number, tr("Une des colonnes est absente"));
        } else if (cellText(*wanted).isEmpty()) {
            reportBadRow(number, tr("Colonne 1 vide"));
        } else {
            // Rows build on each other: "A" to "B" followed by "B" to "C" turns "A" into "C". An
            // empty column B is accepted, and replaces by nothing.
            PasseChercherRemplacer(document, scope, cellText(*wanted), cellText(*replacement),
                                   options);
            // Written even when the pass changed nothing, as its count is not used.
            journal().Texte(cellText(*wanted) + "--> " + cellText(*replacement));
        }
    }
}

} // namespace quimbel
