/*
 * Draws passing marks over the active folio's symbols. Both public functions give markEachSymbol()
 * a painter for one symbol, and PassingMarks receives a callback that runs it over the folio. One
 * painter redraws and labels special symbols and those with a priority pin; the other marks the
 * pins themselves.
 */
#include "schematic_editor/keys/special_marks.h"

#include "core/editor/marks/passing_marks.h"
#include "core/foundation/interaction/messages.h"
#include "core/model/symbol/operations/descriptions.h"
#include "core/render/paint_object.h"
#include "core/render/symbol/pin_painter.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel::zarvel {

namespace {

void paintSlantedLabel(const PaintContext& context, const TSymbole& symbol, TPoint at,
                       const QString& text)
{
    // A copy, so the slant and the red never reach the symbol's own font.
    TPolice font = symbol.Champ[1].Police;
    font.Angle = 45;
    font.Color = clRed;
    paint(context, TTexte(symbol.Folio, at, text, {}, 0, font));
}

void paintSpecialSymbol(const PaintContext& context, const TSymbole& symbol)
{
    const TBroche* priorityPin = symbol.HasBrochePrioritaire();
    if (!symbol.IsSpecial() && !priorityPin)
        return;
    paint(context.withInk(Ink::Highlight), symbol);

    const TPoint corner = symbol.CalculerTaille().Min();
    const QString name = symbol.Nom() + ": ";
    // Without a special kind, the label stands at the pin's X, level with the symbol's Min()
    // corner.
    if (!symbol.IsSpecial()) {
        paintSlantedLabel(context, symbol, {priorityPin->Pos.X, corner.Y},
                          name + TexteBrochePrioritaire(symbol));
        return;
    }
    paintSlantedLabel(context, symbol, corner, name + TexteSpecialQH(symbol.Divers.Special));
    if (priorityPin) {
        // Moves the second label one and a half font heights along X, so the two slanted texts run
        // side by side. A height of 20 gives 30; the division drops fractions, so 15 gives 22.
        const TPoint nextLine{symbol.Champ[1].Police.Haut * 3 / 2, 0};
        paintSlantedLabel(context, symbol, corner + nextLine, TexteBrochePrioritaire(symbol));
    }
}

void paintPriorityPins(const PaintContext& context, const TSymbole& symbol)
{
    for (const TBroche& pin : symbol.LBr) {
        if (pin.IsPrioritaire())
            DessinerBrochePrioritaire(context, pin, symbol);
    }
}

void markEachSymbol(SchematicHost& host, void (*mark)(const PaintContext&, const TSymbole&))
{
    // The symbols and the active folio are read when the callback runs, so no symbol pointer is
    // kept. It holds the host by reference.
    host.extension<PassingMarks>().show([&host, mark](const PaintContext& context) {
        for (const TSymbole* symbol : host.document().ListS.onFolio(host.activeFolio()))
            mark(context, *symbol);
    });
}

} // namespace

void AfficherSymboleSpeciaux(SchematicHost& host)
{
    markEachSymbol(host, paintSpecialSymbol);
}

void showPriorityPins(SchematicHost& host)
{
    const int count = host.document().ListS.NbBrochePrioritaire(host.activeFolio());
    // With no pin to show, the function returns early and leaves any marks already shown as they
    // are.
    if (count == 0) {
        AfficherMessage(tr("Aucune broche prioritaire sur ce folio."));
        return;
    }
    host.AfficherTexteBarreEtat(tr("Nombre de broches prioritaires: %1").arg(count));
    markEachSymbol(host, paintPriorityPins);
}

} // namespace quimbel::zarvel
