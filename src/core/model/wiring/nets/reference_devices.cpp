/*
 * Finds the device behind one side of a folio reference and writes its name on the opposite side.
 * The search first looks at pins on the wire's own folio, then follows the net to other folios and
 * measures distance from the point where the net arrives there. The public functions differ in
 * which references they take and in whether they convert and log them; all of them end in the same
 * naming step. One NetSearch serves a whole batch of references.
 */
#include "core/model/wiring/nets/reference_devices.h"

#include "core/foundation/journal/journal.h"
#include "core/model/schematic/schematic.h"
#include "core/model/schematic/schematic_texts.h"
#include "core/model/wiring/nets/net_search.h"

#include <set>

namespace quimbel {
namespace {

/// Where the net comes onto that folio, if by a reference.
std::optional<TPoint> arrivalOn(int folio, const Selection<const TRenvoiFolio>& references,
                                int side)
{
    // Sides are 1 and 2, so `3 - side` is the other one. All references are tried by the given
    // side before any is tried by the other.
    for (const int each : {side, 3 - side}) {
        for (const TRenvoiFolio* reference : references) {
            if (reference->folioOf(each) == folio)
                return reference->R[each].Pos;
        }
    }
    return std::nullopt;
}

/// The nearest pin on the side's own folio, else on the first folio that has one.
std::optional<TSymBro> devicePinBehind(const TRenvoiFolio& reference, int side, const TFilBus& wire,
                                       const NetSearch& nets)
{
    // Works on its own copy and takes the front, so the list must not be empty: both callers make
    // sure of it.
    const auto nearest = [](TListSymBro pins, TPoint from) {
        TrierSelonPrioriteEtDistance(pins, from);
        return pins.front();
    };
    const TListSymBro local =
        nets.ChercherBrocheSurLesFil(nets.wiresOnFolioBehind(wire, reference));
    if (!local.empty())
        return nearest(local, reference.R[side].Pos);

    const Net net = nets.graph().ChercherReseau(wire, {&reference});
    const TListSymBro pins = nets.ChercherBrocheSurLesFil(net.wires());
    const auto references = net.references();
    // Without a reference that has an end on the wire's own folio, the other folios are not
    // searched.
    if (!arrivalOn(wire.Folio, references, side))
        return std::nullopt;
    // The set is ordered, so the lowest folio number with both a pin and an arrival wins, whatever
    // the order of the pins.
    std::set<int> folios;
    for (const TSymBro& pin : pins)
        folios.insert(pin.SAu->Folio);
    for (const int other : folios) {
        if (const auto arrival = arrivalOn(other, references, side))
            return nearest(FiltrerSelonFolio(pins, other), *arrival);
    }
    return std::nullopt;
}

void nameDeviceBehind(const TSchema& schema, const NetSearch& nets, TRenvoiFolio& reference,
                      int side)
{
    // What lies behind side 1 is shown by side 2, and the reverse.
    ReferenceDevice::Name& name = reference.R[3 - side].TA.Text;
    const TFilBus* wire = schema.ListF.ChercherFilSurUnRenvoiF(reference, side);
    // A name entered by hand, or a side with no wire, keeps its text. A failed search, in
    // contrast, replaces the former name with a "not found" text.
    if (!name.IsAuto || !wire)
        return;

    if (const auto pin = devicePinBehind(reference, side, *wire, nets)) {
        name.Valeur = ComposerRefCroiseContact(pin->SAu->Nom(), pin->Bro->TexteInfo(1),
                                               schema.Dive0.AffRenvoiF_TA);
    } else {
        name.Valeur = side == 1 ? tr("Tenant non trouvé") : tr("Aboutissant non trouvé");
    }
}

} // namespace

void ChercherReseau_TenantAboutissant(const TSchema& schema, const NetSearch& nets,
                                      TRenvoiFolio& reference, bool fromSide1, bool fromSide2)
{
    if (fromSide1)
        nameDeviceBehind(schema, nets, reference, 1);
    if (fromSide2)
        nameDeviceBehind(schema, nets, reference, 2);
}

void refreshReferenceDevices(TSchema& schema, bool linkByNumber)
{
    // Selected before the search is built, so that a schematic with nothing to refresh does not
    // pay for it.
    const auto references = schema.ListR.select(std::mem_fn(&TRenvoiFolio::IsTypeTA_Actualisable));
    if (references.empty())
        return;
    const NetSearch nets(schema, linkByNumber);
    for (TRenvoiFolio* reference : references)
        ChercherReseau_TenantAboutissant(schema, nets, *reference);
}

void ModifierRenvoiFolio_TA(TSchema& schema, const ReferenceRefresh& refresh)
{
    const NetSearch nets(schema, refresh.linkByNumber);
    for (TRenvoiFolio& reference : schema.ListR) {
        // Forcing takes every reference, whatever `QueActualisable` says. With both flags false,
        // none is touched.
        if (!refresh.ForcerTypeEnTA &&
            !(refresh.QueActualisable && reference.IsTypeTA_Actualisable()))
            continue;
        // Converted before the first journal text, which therefore already describes an
        // origin/destination reference.
        if (reference.IsTypeStandard())
            reference.ForcerTypeEnTA(refresh.colour);
        journal().Texte(tr("Avant: %1").arg(TexteInfo_RenvoiFolio(schema, reference)));
        ChercherReseau_TenantAboutissant(schema, nets, reference);
        journal().Texte(tr("Après: %1").arg(TexteInfo_RenvoiFolio(schema, reference)));
    }
}

} // namespace quimbel
