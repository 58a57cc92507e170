/*
 * Handles what a symbol does to its surroundings once it has landed. The first function finds the
 * wires beneath it, warns about numbers while those wires are still whole, then cuts them in the
 * schema it is given. The second counts the pins off the view's snap and shows a warning that the
 * user can switch off through the options. Neither opens an undo step, so the caller decides how
 * the cut is recorded.
 */
#include "schematic_editor/tools/placing/placement_checks.h"

#include "core/foundation/interaction/messages.h"
#include "core/model/symbol/operations/pins.h"
#include "core/model/wiring/nets/net_search.h"
#include "core/model/wiring/wires/symbol_wires.h"

namespace quimbel::zarvel {

namespace {

bool carryANumber(const TSchema& schema, const Wires& wires, bool linkByNumber)
{
    if (schema.ListN.empty())
        return false;
    const NetSearch nets(schema, linkByNumber);
    return std::ranges::any_of(wires, [&nets](const TFilBus* wire) {
        return !nets.ChercherNumeroDuReseau(*wire).isEmpty();
    });
}

QString snapAdvice(const TSymbole& symbol, const Viewport& view)
{
    const QString advice = tr("Solution : modifier le pas d'accrochage des objets sur la grille");
    const auto pitch =
        AccrochageBroche(symbol, view.inInches() ? TZoneUnite::zuAngloSax : TZoneUnite::zuMetrique);
    // Without a pitch to suggest, the advice stands alone, with no empty brackets after it.
    if (!pitch)
        return advice;
    return advice + " ( " + snapText(*pitch, view.inInches()) + " )";
}

} // namespace

void CouperFilsSousSymbole(TSchema& schema, const TSymbole& symbol, const TOption& options)
{
    const Wires under = ChercherFilSousSymbole(schema.ListF, symbol);
    if (under.empty())
        return;
    // The numbers are looked up before the cut, because the wires are held by pointer and the cut
    // works on the list they came from. Symbols for which IsBorne holds are cut in without the
    // warning.
    if (!symbol.IsBorne() && carryANumber(schema, under, options.LiaisonParNumero)) {
        AfficherMessage(tr("Attention, ce symbole coupe des conducteurs déjà numérotés.\r"
                           "Il faudra revoir la numérotation de ces conducteurs."));
    }
    CouperFilSousSymbole(schema.ListF, symbol);
}

void PlacerNewSymbole_VerifierPas(EditorHost& host, const TSymbole& symbol)
{
    bool& wanted = host.options().Symbole.VerifierPas;
    const Viewport& view = host.viewport();
    if (!wanted || NbBrocheNonAuPas(symbol, view.Accro()) == 0)
        return;
    const QString warning =
        tr("%1 ( %2 ): \r\r"
           "Attention : le pas d'accrochage des broches de ce symbole\r"
           "est différent de l'actuel pas d'accrochage des objets sur la grille ( %3 ).\r\r"
           "Le raccordement des conducteurs sur certaines broches sera impossible.\r\r"
           "( Pour voir les broches concernées: Dialogue Modifier le symbole.\r"
           "/ Onglet Broche / Vérifier la position )\r\r"
           "%4.\rou modifier le symbole avec Plenor.\r")
            .arg(symbol.Nom(), symbol.Divers.Fichier.Fichier, view.snapText(),
                 snapAdvice(symbol, view));
    // The tick is stored inverted: ticking the box makes the option false, and the test above then
    // returns before counting pins.
    wanted = !AfficherMessageNePlusPrevenir(warning).ticked;
}

} // namespace quimbel::zarvel
