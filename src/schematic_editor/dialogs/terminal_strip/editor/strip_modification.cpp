/*
 * Turns a pick that finds a terminal strip into a target whose action opens the strip editor.
 * Nothing opens during the search: ModifierBornier runs when the action is called, and the strip's
 * Pays decides between dialog, message and nothing.
 */
#include "schematic_editor/dialogs/terminal_strip/editor/strip_modification.h"

#include "schematic_editor/dialogs/terminal_strip/editor/strip_editor_dialog.h"
#include "schematic_editor/tools/schematic_cursors.h"

namespace quimbel::zarvel {

namespace {

void ModifierBornier(SchematicHost& host, const TBornier& strip, bool advancedFirst)
{
    switch (strip.Option.Pays) {
    case TPaysBornier::pbFR:
        TDlg140(host, strip, advancedFirst).run();
        return;
    case TPaysBornier::pbFROldSU:
        AfficherMessage(tr("Les anciens borniers \"suisses\" ( Zarvel < Version 2.2 ) ne peuvent "
                           "pas être modifiés.\rDepuis Zarvel 2.2 ( Nov 2018 ) les borniers "
                           "\"suisses\" n'existe plus."));
        return;
    case TPaysBornier::OldpbSU:
        return;
    }
}

} // namespace

std::optional<Target> modifyStrip(const SchematicPick& pick)
{
    const auto strip = pick.picker.ChercherBornier();
    if (!strip)
        return {};
    // Captures by copy, because the action is returned and outlives both locals.
    const auto act = [pick, strip] { ModifierBornier(pick.host, *strip, pick.event.isRight()); };
    return Target{SchematicCursor::BORNIER, {tr("Modifier le bornier")}, act};
}

} // namespace quimbel::zarvel
