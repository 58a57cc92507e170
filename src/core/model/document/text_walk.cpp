/*
 * Describes each kind of text by a key, a name, a match mode and a walk function, and runs the
 * walks that a caller picks by key. A walk goes through one list of the document, drops what lies
 * off the chosen folios and hands the visitor a slot. The slot refers to the text inside its
 * object, so writing through it changes the document. `readTexts` shares these walks and relies on
 * its visitor not to write.
 */
#include "core/model/document/text_walk.h"

#include "core/foundation/text/translate.h"
#include "core/model/document/folio_document.h"
#include "core/model/symbol/operations/texts.h"
#include "core/model/table/cell.h"

#include <ranges>

namespace quimbel {

namespace {

bool onFolios(const TSetFolio* folios, int folio)
{
    return !folios || folios->contains(folio);
}

void walkSymbols(FolioDocument& document, const TSetFolio* folios, const PlacedTextVisitor& visit)
{
    for (TSymbole& symbol : document.ListS) {
        if (!onFolios(folios, symbol.Folio))
            continue;
        // Every text of a symbol is reported at the symbol's centre, not where the text itself is
        // drawn.
        const TPoint centre = symbol.Centre();
        forEachTextSlot(symbol, [&](const TextSlot& slot) {
            visit({slot, &symbol, symbol.Folio, centre});
        });
    }
}

void visitText(TTexte& text, const PlacedTextVisitor& visit)
{
    // Only the first entry of `Text` is visited, and its slot has no name.
    visit({TextSlot{text.Text[0], {}}, &text, text.Folio, text.Pos});
}

void walkFreeTexts(FolioDocument& document, const TSetFolio* folios, const PlacedTextVisitor& visit)
{
    for (TTexte& text : document.ListT) {
        if (onFolios(folios, text.Folio))
            visitText(text, visit);
    }
}

void walkTitleBlockTexts(FolioDocument& document, const TSetFolio* folios,
                         const PlacedTextVisitor& visit)
{
    for (int index = 0; index < document.folioCount(); ++index) {
        if (!onFolios(folios, index))
            continue;
        // These texts are held by their folio, so the loop index is reported as the folio and
        // `text.Folio` is not consulted.
        for (TTexte& text : document.folio(index).LCartoucheTex)
            visit({TextSlot{text.Text[0], {}}, &text, index, text.Pos});
    }
}

void visitLines(QStringList& lines, const TAvecFolio& object, TPoint place,
                const PlacedTextVisitor& visit)
{
    // Lines are named from 1, as ligne1, ligne2, and share one place. The visitor may rewrite a
    // line but must not add or remove any, since the loop is running over that list.
    for (int number = 1; QString & line : lines)
        visit({TextSlot{line, tr("ligne%1").arg(number++)}, &object, object.Folio, place});
}

void walkTextZones(FolioDocument& document, const TSetFolio* folios, const PlacedTextVisitor& visit)
{
    for (TZoneTexte& zone : document.ListZt) {
        if (onFolios(folios, zone.Folio))
            visitLines(zone.Line, zone, zone.Pos, visit);
    }
}

void walkTables(FolioDocument& document, const TSetFolio* folios, const PlacedTextVisitor& visit)
{
    for (TTableau& table : document.ListTab) {
        if (!onFolios(folios, table.Folio))
            continue;
        // All cells report the table as their object and its origin as their place. Numbering
        // restarts in each cell, so a slot name alone does not tell which cell a line is from.
        for (TCase& cell : table.ListCase)
            visitLines(cell.ZText.Line, table, table.Origine, visit);
    }
}

void walkCaptionedDrawings(FolioDocument& document, const TSetFolio* folios,
                           const PlacedTextVisitor& visit)
{
    for (TDessinDaT& drawing : document.ListDat) {
        if (onFolios(folios, drawing.Folio))
            visit({TextSlot{drawing.Text, drawing.TexteNature()}, &drawing, drawing.Folio,
                   drawing.PosT});
    }
}

/// Revisions lie on no folio: only a walk of the whole document sees them.
void walkRevisions(FolioDocument& document, const TSetFolio* folios, const PlacedTextVisitor& visit)
{
    if (folios)
        return;
    // Folio 0 and the empty place are only fillers here: a visitor must test `object` for null
    // before it uses them.
    for (TRevision& revision : document.ListRev) {
        visit({TextSlot{revision.Auteur, tr("auteur"), TextRole::note}, nullptr, 0, {}});
        visit({TextSlot{revision.Date, tr("date"), TextRole::note}, nullptr, 0, {}});
        visit({TextSlot{revision.Objet, tr("objet")}, nullptr, 0, {}});
    }
}

std::vector<ObjectTexts> sharedObjectTexts()
{
    // The last member, `refresh`, is left empty for these kinds, so test it before calling: an
    // empty `std::function` throws.
    return {
        {textKeys::symbols, tr("Symbole"), TextMatch::wholeObject, walkSymbols, {}},
        {textKeys::texts, tr("Texte"), TextMatch::content, walkFreeTexts, {}},
        {textKeys::titleBlockTexts,
         tr("Texte [ Cartouche ]"),
         TextMatch::content,
         walkTitleBlockTexts,
         {}},
        {textKeys::textZones, tr("Zone de texte"), TextMatch::content, walkTextZones, {}},
        {textKeys::tables, tr("Tableau"), TextMatch::content, walkTables, {}},
        {textKeys::captionedDrawings,
         tr("Dessin Dat"),
         TextMatch::content,
         walkCaptionedDrawings,
         {}},
        {textKeys::revisions, tr("Révision"), TextMatch::content, walkRevisions, {}},
    };
}

} // namespace

std::vector<ObjectTexts> objectTexts(const FolioDocument& document)
{
    std::vector<ObjectTexts> kinds = sharedObjectTexts();
    // The document's own kinds come after the shared ones, so if a key were in both,
    // `findObjectTexts` would give the shared kind.
    std::ranges::move(document.ownObjectTexts(), std::back_inserter(kinds));
    return kinds;
}

// The result points into `kinds` and is valid only as long as that vector lives unchanged.
const ObjectTexts* findObjectTexts(const std::vector<ObjectTexts>& kinds, const QString& key)
{
    const auto found = std::ranges::find(kinds, key, &ObjectTexts::key);
    return found == kinds.end() ? nullptr : &*found;
}

bool hasObjectTexts(const FolioDocument& document, const QString& key)
{
    // The temporary vector dies at the end of this statement, so the pointer may be compared with
    // null but not kept.
    return findObjectTexts(objectTexts(document), key) != nullptr;
}

void walkTexts(FolioDocument& document, const QStringList& keys, const TSetFolio* folios,
               const PlacedTextVisitor& visit)
{
    // Held for the whole loop because `kind` points into it. A key given twice is walked twice.
    const std::vector<ObjectTexts> kinds = objectTexts(document);
    for (const QString& key : keys) {
        if (const ObjectTexts* kind = findObjectTexts(kinds, key))
            kind->walk(document, folios, visit);
    }
}

void readTexts(const FolioDocument& document, const QStringList& keys, const TSetFolio* folios,
               const std::function<void(const PlacedText&)>& visit)
{
    // The walk hands out writable texts; this visitor only reads them.
    walkTexts(const_cast<FolioDocument&>(document), keys, folios, visit);
}

} // namespace quimbel
