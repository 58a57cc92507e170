/*
 * Extends the series formed by the last two noted pins. notePlacedPin shifts the pair and zeroes
 * the count; a zero count makes PlacerBrochesAuto derive the series anew, and later calls reuse
 * it.
 */
#include "symbol_editor/commands/pin_repeat.h"

#include "core/foundation/text/translate.h"
#include "symbol_editor/window/symbol_window.h"

namespace quimbel::plenor {

namespace {

constexpr int nameDoesNotCount = -1;

QString counted(const TRepeatBrN& series, int step)
{
    // With Ini 4 and Inc 2, step 3 gives 10 after the fixed part.
    return series.Fixe + QString::number(series.Ini + series.Inc * step);
}

} // namespace

void PinRepeat::notePlacedPin(const TBroche& pin)
{
    Bro2 = Bro1;
    Bro1 = pin;
    RepeatBr.Num.Ctr = 0;
}

void PlacerBrochesAuto(TChild& window)
{
    PinRepeat& state = window.pinRepeat();
    if (state.RepeatBr.Num.Ctr == 0) {
        const std::optional<TRepeatBr> found =
            state.Bro1 && state.Bro2 ? Repeter(*state.Bro2, *state.Bro1) : std::nullopt;
        if (!found) {
            window.AfficherMessageStatut(tr("Placement automatique impossible"));
            return;
        }
        state.RepeatBr = *found;
    }
    TRepeatBr& repeat = state.RepeatBr;
    // Each copy starts from Bro1, which this function leaves alone, so the offset is the whole
    // step count: with IncX 50, the third repeat lies 150 from Bro1.
    TBroche pin = *state.Bro1;
    const int step = ++repeat.Num.Ctr;
    pin.Deplacer({step * repeat.IncX, step * repeat.IncY});
    pin.Sens = repeat.Sens;
    pin.Long = repeat.Long;
    pin.Num = counted(repeat.Num, step);
    if (repeat.Nom.Ctr != nameDoesNotCount)
        pin.Nom = counted(repeat.Nom, ++repeat.Nom.Ctr);

    SymbolEdit edit(window, tr("Placer les broches"));
    edit.document().symbol().LBr.push_back(pin);
    edit.commit();
}

} // namespace quimbel::plenor
