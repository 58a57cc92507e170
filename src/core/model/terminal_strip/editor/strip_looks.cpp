/*
 * Reads the looks of a strip's texts and puts them back on it. `RegenererBornier` keeps a fixed
 * order: position texts first, as the layout is made from them, then the layout, then fonts and
 * visibility on the result.
 */
#include "core/model/terminal_strip/editor/strip_looks.h"

#include "core/model/terminal_strip/editing/strip_editing.h"
#include "core/model/terminal_strip/editor/strip_journal.h"
#include "core/model/terminal_strip/layout/strip_layout.h"

namespace quimbel {

StripLooks looksOf(const TBornier& strip)
{
    StripLooks looks{.nameFont = strip.Nom.Police,
                     .numberFont = strip.Dim.Borne.Defaut.Police,
                     .positionFont = strip.Dim.Position.Defaut.Police};
    // An empty strip has no terminal to ask, so the defaults of `StripLooks` stand: numbers shown,
    // positions hidden.
    if (!strip.LBorne.empty()) {
        looks.showNumbers = strip.LBorne.front().Numero.Visible;
        looks.showPositions = strip.LBorne.front().Position.Visible;
    }
    return looks;
}

void AppliquerAspect(TBornier& strip, const StripLooks& looks)
{
    strip.Nom.Police = looks.nameFont;
    SetNumeroVisible(strip, looks.showNumbers);
    // The default must be set before the next call, which copies it to the terminals; the position
    // font below works likewise.
    strip.Dim.Borne.Defaut.Police = looks.numberFont;
    ModifierPoliceNumero(strip);
    SetPositionVisible(strip, looks.showPositions);
    strip.Dim.Position.Defaut.Police = looks.positionFont;
    ModifierPolicePosition(strip);
}

void RegenererBornier(const TSchema& schematic, TBornier& strip, const StripLooks& looks,
                      bool recomputePositions)
{
    if (recomputePositions)
        RecalculerPositions(schematic, strip);
    Regenerer(strip, looks.showNumbers, looks.showPositions);
    AppliquerAspect(strip, looks);
}

} // namespace quimbel
