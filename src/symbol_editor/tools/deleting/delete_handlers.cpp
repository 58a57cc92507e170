/*
 * Finds what the delete tool can remove under the pointer and carries out the removal. Each
 * pointer event builds a fresh list of candidates, each with its cursor, its texts and a function
 * that erases it. The first candidate supplies the cursor and the hint, while the action walks the
 * whole list and asks about each in turn. The symbol changes only inside that action, through a
 * SymbolEdit that is committed once.
 */
#include "symbol_editor/tools/deleting/delete_handlers.h"

#include "core/editor/host/symbol_host.h"
#include "core/editor/picking/symbol_picker.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/options/editor_options.h"
#include "core/foundation/text/translate.h"
#include "symbol_editor/tools/symbol_cursors.h"

namespace quimbel::plenor {

namespace {

/// One object that a click may delete.
struct Removal {
    Cursor cursor;
    QString hover;
    QString what; ///< As the question names it.
    // Receives the symbol to change as an argument, so that it works on the document of the open
    // edit and not on the one that was searched.
    std::function<void(TSymbole&)> remove;
};

// Keeps a member pointer and an index instead of an element address, so the closure can be applied
// to whichever symbol it is given. The index must still be valid then, so the list may not change
// between the search and the removal.
template <typename T>
std::function<void(TSymbole&)> eraseFrom(std::vector<T> TSymbole::*list, int index)
{
    return [list, index](TSymbole& symbol) {
        auto& objects = symbol.*list;
        objects.erase(objects.begin() + index);
    };
}

/// Every object under the pointer that the filter lets through, in the order of the question.
std::vector<Removal> removalsAt(const SymbolHost& host, const SymbolPicker& picker,
                                const TDetection& filter)
{
    // The snap step serves as the picking distance for the kinds that take one.
    const double snap = host.viewport().Accro();
    std::vector<Removal> found;
    bool fromBackgrounds = false;
    // The picker searches two lists and reports through fromBackgrounds which of them holds the
    // hit.
    if (const Hit<TZoneDessin> zone =
            filter.Zone ? picker.ZoneSousPoint(snap, &fromBackgrounds) : Hit<TZoneDessin>()) {
        // The position in the list comes from the element's address, because the index of a zone
        // hit goes to the length text and may be negative. An element two places after data()
        // gives 2. The subtraction is valid only against the list that owns the object, hence the
        // choice.
        const int index = fromBackgrounds ? int(zone.object - host.symbol().LFs.data())
                                          : int(zone.object - host.symbol().LZo.data());
        found.push_back({SymbolCursor::ZONE_DESSIN,
                         tr("Supprimer le contour fermé ") +
                             zone->TexteInfo_LongueurPN(std::max(zone.index, 0)),
                         tr("le contour fermé"),
                         eraseFrom(fromBackgrounds ? &TSymbole::LFs : &TSymbole::LZo, index)});
    }
    if (const Hit<TBroche> pin =
            filter.Broche_Dessin ? picker.BrocheSousPoint(snap, true) : Hit<TBroche>())
        found.push_back({Cursor::BROCHE, tr("Supprimer la broche"), tr("la broche"),
                         eraseFrom(&TSymbole::LBr, pin.index)});
    if (const Hit<TArc> arc = filter.Arc ? picker.ArcSousPoint(snap, false) : Hit<TArc>())
        found.push_back({SymbolCursor::ARC,
                         tr("Supprimer l'arc de cercle ") + arc->TexteInfo_RayonPN(),
                         tr("l'arc de cercle"), eraseFrom(&TSymbole::LAr, arc.index)});
    if (const Hit<TCourbe> curve = filter.Courbe ? picker.CourbeSousPoint(snap) : Hit<TCourbe>())
        found.push_back({Cursor::BEZIER_CBE, tr("Supprimer la courbe de Bezier"),
                         tr("la courbe de Bezier"), eraseFrom(&TSymbole::LCb, curve.index)});
    if (const Hit<TContour> outline = filter.Contour ? picker.ContourSousPoint() : Hit<TContour>())
        found.push_back({SymbolCursor::CONTOUR,
                         tr("Supprimer le contour ") + outline->TexteInfo_LongueurPN(),
                         tr("le contour"), eraseFrom(&TSymbole::LCo, outline.index)});
    if (const Hit<TMiniDessin> drawing =
            filter.MiniDessin ? picker.MiniDessinSousPoint() : Hit<TMiniDessin>())
        found.push_back({SymbolCursor::DESSIN, tr("Supprimer le mini dessin"), tr("le mini dessin"),
                         eraseFrom(&TSymbole::LMd, drawing.index)});
    if (const Hit<TTexte> text = filter.Texte ? picker.TexteSousPoint() : Hit<TTexte>())
        found.push_back({Cursor::TEXTE, tr("Supprimer le texte"), tr("le texte"),
                         eraseFrom(&TSymbole::LTe, text.index)});
    // A symbol has a single SVG image and no list of them, so removal resets the field to its
    // empty value.
    if (filter.ImageSVG && picker.ImageSVGSousPoint(snap))
        found.push_back({Cursor::IMAGE, tr("Supprimer l'image SVG"), tr("l'image SVG"),
                         [](TSymbole& symbol) { symbol.ImageSVG = {}; }});
    return found;
}

/// Asks for each in turn; the first one accepted is deleted, as one undo step.
void deleteFirstAccepted(SymbolHost& host, const std::vector<Removal>& removals)
{
    for (const Removal& removal : removals) {
        const QString operation = tr("Supprimer ") + removal.what;
        // With confirmation switched off the first candidate goes at once and the others are never
        // considered.
        if (host.options().ConfirmerDelete && !confirm(operation + " ?"))
            continue;
        // Opened only after the answer, so a refusal touches neither the document nor the undo
        // history.
        SymbolEdit edit(host, operation);
        removal.remove(edit.document().symbol());
        edit.commit();
        // Stopping here also matters for the indices: those of the remaining candidates were taken
        // before this removal.
        return;
    }
    // Reached when nothing was found and also when every candidate was refused.
    host.AfficherMessageStatut(tr("Pas d'objet ici"));
}

} // namespace

// The finder keeps references to the host and the filter, so both must outlive it; filter changes
// take effect at the next event.
TargetFinder<Target> symbolDeleteTargets(SymbolHost& host, const TDetection& filter)
{
    return
        [&host, &filter](const PointerEvent& event, const std::function<void(const Target&)>& use) {
            const SymbolPicker picker(host, event);
            std::vector<Removal> removals = removalsAt(host, picker, filter);
            // An event without a button is a hover, which only needs the cursor and the hint.
            const bool press = event.button != Qt::NoButton;
            if (press && event.isRight())
                return false;
            // A press on an empty spot goes on, so that its action can report that nothing is
            // there.
            if (removals.empty() && !press)
                return false;
            const Removal* first = removals.empty() ? nullptr : &removals.front();
            // The action takes its own copy of the list, because it may run after this call has
            // returned and the local one is gone.
            Target target{first ? first->cursor : Cursor::SUPRIMER,
                          {.left = first ? first->hover : QString(), .escape = tr("Fin")},
                          [&host, removals] { deleteFirstAccepted(host, removals); }};
            // Only the left button alone deletes.
            if (press && !event.isLeft())
                target.act = [] {};
            use(target);
            return true;
        };
}

} // namespace quimbel::plenor
