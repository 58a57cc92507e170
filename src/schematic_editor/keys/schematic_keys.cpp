/*
 * Turns typed characters into actions on the schematic. commandOfCharacter() only looks up a frame
 * command, while runWiringCharacter() acts at once and tells whether the character was its own.
 * The latter treats 'u' first, then the keys whose case is ignored or merely varies the action,
 * and passes what is left to runEditingCharacter(), where case matters.
 */
#include "schematic_editor/keys/schematic_keys.h"

#include "core/editor/keys/key_tables.h"
#include "core/editor/keys/object_keys.h"
#include "core/editor/marks/highlights.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal.h"
#include "core/model/wiring/nets/reference_devices.h"
#include "schematic_editor/files/linked_workbook.h"
#include "schematic_editor/keys/cable_entry_repeat.h"
#include "schematic_editor/keys/net_report.h"
#include "schematic_editor/keys/special_marks.h"
#include "schematic_editor/picking/schematic_picker.h"
#include "schematic_editor/tools/wiring/junction_tool.h"

namespace quimbel::zarvel {

namespace {

// Gives a plain junction its first tee form, or moves an existing tee on to the next. Only the
// first case needs a wire, and exactly one: with two arriving, the message shows 2 and nothing is
// changed.
void ChangerTeJonction(SchematicHost& host, const PointerEvent& pointer)
{
    const Hit<TJonction> hit = SchematicPicker(host, pointer).ChercherJonction();
    if (!hit)
        return;

    const bool plain = hit->JTD == TJonctionTeDroite::jtdNone;
    const Wires arriving = host.document().ListF.endingAt(hit->Pos, hit->Folio);
    if (plain && arriving.size() != 1) {
        AfficherMessage(tr("Seul UN conducteur doit arriver sur le Té et la jonction.\r\r"
                           "( Nombre de conducteurs arrivant sur cette jonction: %1 )")
                            .arg(arriving.size()));
        return;
    }

    Edit edit(host, tr("Modifier la jonction"));
    TJonction& junction = edit.change(*hit);
    if (plain) {
        // Turns the wire round if needed so that it starts at the junction, because Sens() is read
        // next. A wire from (0,0) to (40,0) with the junction at (40,0) becomes (40,0) to (0,0).
        TFilBus& wire = edit.change(*arriving.front());
        if (wire.A1 != junction.Pos)
            std::swap(wire.A1, wire.A2);
        junction.InitialiserJTD(wire.Sens());
    }
    junction.ChangerJTD();
    edit.commit();
}

void refreshDeviceNames(SchematicHost& host)
{
    const QString operation = tr("Actualisation des renvois de folio T/A");
    host.AfficherTexteBarreEtat(operation);
    Edit edit(host, operation);
    refreshReferenceDevices(edit.document(), host.options().LiaisonParNumero);
    edit.commitIfChanged();
}

bool runEditingCharacter(SchematicHost& host, QChar character, const PointerEvent& pointer)
{
    // Tested before the right to edit, so a foreign character is returned as unhandled without
    // that check.
    if (!QStringView(u"jJrRU").contains(character))
        return false;
    // True although nothing is done: the key is recognized and must not be offered elsewhere.
    if (!mayEditByKey(host))
        return true;

    switch (character.unicode()) {
    case 'j':
        placeJunctionAt(host, pointer);
        break;
    case 'J':
        ChangerTeJonction(host, pointer);
        break;
    case 'U':
        refreshDeviceNames(host);
        break;
    // Only 'r' and 'R' get here, the test above having turned away the others.
    default:
        host.extension<CableEntryRepeat>().repeat();
    }
    return true;
}

} // namespace

std::optional<Cmd> commandOfCharacter(QChar character)
{
    static constexpr auto commands = std::to_array<CharacterKey<Cmd>>({
        {u',', Cmd::SearchSymbol},
        {u'?', Cmd::SearchSymbol},
        {u'C', Cmd::ClearRuleMarks},
        {u'F', Cmd::GoToFolio},
        {u'N', Cmd::PlaceSymbol},
        {u'Q', Cmd::ShowCrossReferences},
        {u'T', Cmd::SearchObject},
        {u'W', Cmd::CopySchematic},
    });
    // Either case matches, so 'f' goes to a folio just as 'F' does.
    return findCharacterKey(commands, character, KeyCase::either);
}

bool runWiringCharacter(SchematicHost& host, QChar character, const PointerEvent& pointer)
{
    // Must come before the switch, where toUpper() would merge it with 'U', which refreshes the
    // device names.
    if (character == u'u') {
        host.extension<LinkedWorkbook>().reload();
        return true;
    }
    switch (character.toUpper().unicode()) {
    case 'B':
        MenuEffacerSurbrillance(host);
        break;
    case 'P':
        journal().Afficher();
        break;
    case 'S':
        AfficherSymboleSpeciaux(host);
        break;
    case 'V':
        showPriorityPins(host);
        break;
    case 'X':
        // 'X' shows the progress, 'x' does the same search without it.
        AfficherReseau(host, pointer, character.isUpper());
        break;
    default:
        // Passes the character as typed, since 'j' and 'J' differ there.
        return runEditingCharacter(host, character, pointer);
    }
    return true;
}

} // namespace quimbel::zarvel
