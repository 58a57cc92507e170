/*
 * Copies the active folio's last cable entry one step further, the step being worked out from the
 * entry before it.
 */
#include "schematic_editor/keys/cable_entry_repeat.h"

namespace quimbel::zarvel {

void CableEntryRepeat::repeat()
{
    const auto entries = host_.document().ListE.onFolio(host_.activeFolio());
    if (entries.size() < 2)
        return;
    const TEntreCable& last = *entries.back();
    const std::optional<TRepeatEntreeCable> step = entries[entries.size() - 2]->Repeter(last);
    if (!step)
        return;

    TEntreCable next = last;
    next.Deplacer({step->IncX, step->IncY});
    next.Text = step->Fixe + QString::number(checkedAdd(step->Ini, step->IncV));

    Edit edit(host_, tr("Répétition entrée de câble"));
    edit.document().ListE.push_back(next);
    running_ ? edit.amend() : edit.commit();
    // Set last, so that a documentChanged() raised by the edit itself cannot end the run.
    running_ = true;
}

} // namespace quimbel::zarvel
