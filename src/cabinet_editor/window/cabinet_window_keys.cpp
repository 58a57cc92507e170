/*
 * Holds the window's keyboard handling and its display scale. A typed character passes through a
 * chain that stops at the first taker, and the display scale is one field that the pointer text,
 * the ruler menu and the ruler factor all read.
 */
#include "cabinet_editor/keys/cabinet_keys.h"
#include "cabinet_editor/window/cabinet_window.h"
#include "cabinet_editor/window/display_scale.h"

namespace quimbel::mokran {

namespace {

/// Keys of the other editors that mean nothing in a cabinet.
bool isForeignCharacter(QChar character)
{
    return character.toUpper() == u'D';
}

} // namespace

bool TChild::characterTyped(QChar character, const PointerEvent& pointer)
{
    // Commands go first, so a character bound to one never reaches the tests below.
    if (const std::optional<Cmd> command = commandOfCharacter(character)) {
        emit commandRequested(static_cast<int>(*command));
        return true;
    }
    // Refused here, D in either case reaches neither the cabinet's keys nor the base window's.
    if (isForeignCharacter(character))
        return false;
    return runCabinetCharacter(*this, character, pointer) ||
           FolioWindow::characterTyped(character, pointer);
}

PointerPosition TChild::describePointer(TPoint point) const
{
    return describeCabinetPointer(*this, point, Unite(), EchelleAffichage_);
}

void TChild::addRulerMenuItems(QMenu& menu)
{
    addDisplayScaleItems(menu, EchelleAffichage_,
                         [this](TEchelleAffichage scale) { ChangerEchelleAffichage(scale); });
}

double TChild::rulerLengthFactor() const
{
    return EchelleAffichage_ == TEchelleAffichage::eaEchelleF ? Arm->EchelleFolio(activeFolio())
                                                              : 1;
}

void TChild::ChangerEchelleAffichage(TEchelleAffichage scale)
{
    // Stored before the signal, because whoever answers it by asking for rulerLengthFactor() must
    // get the new scale.
    EchelleAffichage_ = scale;
    emit unitChanged(); // The rulers read lengths at the new scale.
    Rafraichir();
}

} // namespace quimbel::mokran
