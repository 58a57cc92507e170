/*
 * Writes the running number into the clicked pin, then counts on. `press` chooses the pin and the
 * next number; `renumber` makes the edit and decides whether it joins the previous undo step. The
 * detection filter is held by reference, so it must outlive the tool, and a change to it counts
 * from the next event.
 */
#include "symbol_editor/tools/pins/renumber_tool.h"

#include "core/editor/picking/symbol_picker.h"
#include "core/foundation/text/translate.h"
#include "symbol_editor/commands/symbol_modes.h"

namespace quimbel::plenor {

RenumberTool::RenumberTool(SymbolHost& host, const TDetection& filter, int start)
    : HostedTool(host, mBrocheNumeroter), filter_(filter), NbDepart(start), NbActuel(start)
{
}

MouseHelp RenumberTool::help() const
{
    return {tr("Renuméroter"), tr("Initialiser le numéro"), tr("Fin")};
}

Hit<TBroche> RenumberTool::pinAt(const PointerEvent& event) const
{
    if (!filter_.Broche_Dessin)
        return {};
    return SymbolPicker(host(), event, event.snapped)
        .BrocheSousPoint(host().viewport().Accro(), true);
}

void RenumberTool::press(const PointerEvent& event)
{
    // Without this, the empty hit would pass for a click beside a pin, with its message and reset.
    if (!filter_.Broche_Dessin)
        return;
    const Hit<TBroche> pin = pinAt(event);
    if (!pin) {
        host().AfficherMessageStatut(tr("il n'y a pas de broche ici"));
        if (event.isRight())
            NbActuel = NbDepart;
        return;
    }
    renumber(pin.index);
    // From 5, two left clicks give 5 and 6, then a right click gives 7 and goes back to 6.
    // Counting down does not go below 1.
    if (event.isLeft())
        ++NbActuel;
    else if (NbActuel >= 2)
        --NbActuel;
}

void RenumberTool::renumber(int index)
{
    SymbolEdit edit(host(), tr("Renuméroter une broche"));
    edit.document().symbol().LBr.at(std::size_t(index)).Num = QString::number(NbActuel);
    // Every number given since the tool started is part of one step, unless another came between.
    const std::pair now{host().history().stepsTaken(), host().history().undoCount()};
    if (now == step_) {
        edit.amendIfChanged();
        return;
    }
    edit.commitIfChanged();
    // A pin that already had the number adds no step; noting one here would let the next number
    // amend a step made by something else.
    if (host().history().stepsTaken() != now.first)
        step_ = {host().history().stepsTaken(), host().history().undoCount()};
}

void RenumberTool::move(const PointerEvent& event)
{
    host().setCursor(pinAt(event) ? Cursor::BROCHE : Cursor::Arrow);
}

} // namespace quimbel::plenor
