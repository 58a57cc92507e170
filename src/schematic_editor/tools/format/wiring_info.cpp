/*
 * Describes the wiring object under the pointer for the information tool and, for most kinds,
 * supplies what the format painter needs to copy its look. Each handler asks the picker for one
 * kind of object and returns an empty result when there is none. Where a format can be copied,
 * withFormat receives the picked object as the model, a text about its format and a function that
 * applies a model to a target. Junctions and terminal strips are described without a format.
 */
#include "schematic_editor/tools/format/wiring_info.h"

#include "core/foundation/style/style_text.h"
#include "core/model/schematic/schematic_texts.h"
#include "schematic_editor/tools/schematic_cursors.h"
#include "schematic_editor/tools/wiring/equipotential.h"

namespace quimbel::zarvel {

namespace {

// Copies the font alone, so a painted number or folio reference keeps its own text and position.
template <typename T>
void copyFont(T& target, const T& model)
{
    target.Police = model.Police;
}

} // namespace

std::optional<ObjectInfo> junctionInfo(const SchematicPick& pick)
{
    const auto junction = pick.picker.ChercherJonction();
    if (!junction)
        return {};
    return ObjectInfo{SchematicCursor::JONCTION, tr("Jonction"),
                      junction->TexteInfo(activeFolioText(pick.host))};
}

std::optional<ObjectInfo> numberInfo(const SchematicPick& pick)
{
    const auto number = pick.picker.ChercherNumero();
    if (!number)
        return {};
    const QString description = number->TexteInfo(activeFolioText(pick.host), 0);
    return ObjectInfo{SchematicCursor::NUMERO, tr("Numéro"), description}.withFormat(
        pick.host, *number, TexteInfoPolice(number->Police), copyFont<TNumero>);
}

std::optional<ObjectInfo> folioReferenceInfo(const SchematicPick& pick)
{
    const auto reference = pick.picker.ChercherRenvoiFolio();
    if (!reference)
        return {};
    const QString description = TexteInfo_RenvoiFolio(pick.host.document(), *reference);
    return ObjectInfo{SchematicCursor::RENVOIF, tr("Renvoi de folio"), description}.withFormat(
        pick.host, *reference, TexteInfoPolice(reference->Police), copyFont<TRenvoiFolio>);
}

std::optional<ObjectInfo> wireInfo(const SchematicPick& pick)
{
    const auto wire = pick.picker.ChercherFil();
    if (!wire)
        return {};
    // The type of a wire belongs to its whole net, so painting one wire retypes the others too.
    // The net is searched from the target when the function runs, not from the wire picked here.
    // If the user declines the confirmation, the net keeps its type.
    const auto retypeNet = [&host = pick.host](TFilBus& target, const TFilBus& model) {
        const Equipotentiel net = ChercherEquipotentiel(host, target);
        // The format painter calls this inside its edit, which the whole net then belongs to.
        if (confirmIfOnSeveralFolios(net))
            changeTypeOfNet(host.documentWithoutUndo(), net, model);
    };
    const QString description = wire->TexteInfo(activeFolioText(pick.host));
    return ObjectInfo{SchematicCursor::FIL, tr("Conducteur"), description}.withFormat(
        pick.host, *wire, wire->TexteInfo_MEF(), retypeNet);
}

std::optional<ObjectInfo> cableInfo(const SchematicPick& pick)
{
    const auto cable = pick.picker.ChercherCable();
    if (!cable)
        return {};
    const QString description = cable->TexteInfo(activeFolioText(pick.host));
    // Unlike a wire, a cable takes the format by itself, with no search of a net. The member
    // function is called on the target, with the model as its argument.
    return ObjectInfo{SchematicCursor::CABLE, tr("Câble"), description}.withFormat(
        pick.host, *cable, cable->TexteInfo_MEF(), &TFilBus::AssignCarac);
}

std::optional<ObjectInfo> cableEntryInfo(const SchematicPick& pick)
{
    const auto entry = pick.picker.ChercherEntreeCable();
    if (!entry)
        return {};
    const QString description = entry->TexteInfo(activeFolioText(pick.host), 1);
    // The size is the one property painted; colour and width are not copied here.
    return ObjectInfo{SchematicCursor::ENTREBUS, tr("Entrée de câble"), description}.withFormat(
        pick.host, *entry, entry->TexteInfo_MEF(),
        [](TEntreCable& target, const TEntreCable& model) { target.setTaille(model.Taille); });
}

std::optional<ObjectInfo> cableDefinitionInfo(const SchematicPick& pick)
{
    const auto cable = pick.picker.ChercherDefCable(true);
    if (!cable)
        return {};
    // TexteInfo_MEF is static here, so the format text does not depend on which definition was
    // picked.
    return ObjectInfo{SchematicCursor::CABLE_DEF, tr("Câble ( définition )"),
                      TexteInfo_DefCable(*cable)}
        .withFormat(pick.host, *cable, TDefCable::TexteInfo_MEF(), &TDefCable::AssignCarac);
}

std::optional<ObjectInfo> stripInfo(const SchematicPick& pick)
{
    const auto strip = pick.picker.ChercherBornier();
    if (!strip)
        return {};
    return ObjectInfo{SchematicCursor::BORNIER, tr("Bornier"), strip->TexteInfo()};
}

} // namespace quimbel::zarvel
