/*
 * Finds the net of the wire under the pointer, highlights it and writes what it connects to the
 * journal. AfficherReseau() starts the journal page, lets warnOfObliqueWires() add its list, then
 * searches and reports. The warning can also be asked for alone, in which case it starts a page of
 * its own.
 */
#include "schematic_editor/keys/net_report.h"

#include "core/editor/marks/highlights.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/interaction/progress.h"
#include "core/foundation/journal/journal.h"
#include "core/model/wiring/nets/net_journal.h"
#include "core/model/wiring/nets/net_search.h"
#include "core/model/wiring/rules/preliminary_checks.h"
#include "schematic_editor/picking/schematic_picker.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel::zarvel {

namespace {

// Kept as an extension of the host, so the memory of the warning lasts from one call to the next.
struct ObliqueWireWarning : Extension {
    bool UserAuCourant_FilOblique = false;
};

void highlightNet(SchematicHost& host, const Net& net)
{
    auto& highlights = host.extension<Highlights>();
    highlights.addAll(net.objects());
    for (const TFilBus* wire : net.wires()) {
        // Junctions are tested only on the wire's own folio, since the same coordinates occur on
        // other folios.
        const auto onWire = [wire](const TJonction& junction) { return junction.IsSurFil(*wire); };
        highlights.addAll(host.document().ListJ.onFolio(wire->Folio, onWire));
    }
}

} // namespace

void warnOfObliqueWires(SchematicHost& host, bool inReport)
{
    // A reference, so that setting it below changes the extension itself.
    bool& warned = host.extension<ObliqueWireWarning>().UserAuCourant_FilOblique;
    if (warned)
        return;
    const TSchema& schema = host.document();
    const QStringList wires = VerifierSiFilOblique(schema, schema.ListFo.SetFolioTous());
    // The flag stays false here: a slanted wire drawn later still brings the warning.
    if (wires.empty())
        return;

    warned = true;
    const QString count = tr("Nombre de conducteurs concernés: %1").arg(wires.size());
    AfficherMessage(tr("Le schéma comporte des conducteurs obliques\r"
                       "( ni horizontaux, ni verticaux, ni à 45° ).\r"
                       "Ces conducteurs sont déconseillés car ils peuvent empêcher\r"
                       "le suivi des potentiels et donc provoquer un mauvais\r"
                       "fonctionnement de l'opération en cours.\r\r%1\r\r"
                       "Utiliser le Journal pour avoir la liste de ces conducteurs\r"
                       "et/ou le menu Optimisation / Vérification des règles électriques.\r\r"
                       "IMPORTANT: Ce message ne sera plus affiché à l'avenir, pour ce schéma.")
                        .arg(count));

    Journal& out = journal();
    // Within a report, clearing would wipe the heading the caller has just written.
    if (!inReport) {
        out.EffacerTout();
        out.SetEnTete(LogicielActif(), schema.FileName, tr("Contrôle du schéma"));
    }
    out.SousTitre(tr("Liste des conducteurs obliques (ni horizontaux, ni verticaux, ni à 45°)"),
                  count);
    out.Texte(wires);
    out.LigneVide();
    out.Terminer();
}

void AfficherReseau(SchematicHost& host, const PointerEvent& pointer, bool showProgress)
{
    // The wire is sought before the journal is cleared, so a key pressed over empty space keeps
    // the previous report.
    const TFilBus* wire = SchematicPicker(host, pointer).ChercherFil().object;
    if (!wire)
        return;

    const TSchema& schema = host.document();
    const QString operation = tr("Recherche d'un réseau ( équipotentiel )");
    journal().EffacerTout();
    journal().SetEnTete(LogicielActif(), schema.FileName, operation);
    warnOfObliqueWires(host, true);

    // Declared outside the if, so that the progress display lasts until the function ends.
    std::optional<Progress> progress;
    if (showProgress)
        progress.emplace(operation);
    // Restarted after the warning, so that neither the slanted wire check nor its message counts
    // in the duration. The time includes highlighting and reporting as well as the search.
    restartChronometer();
    const NetSearch search(schema, host.options().LiaisonParNumero);
    const Net net = search.netOf(*wire);
    highlightNet(host, net);
    reportNetConnections(schema, net, search.ChercherBrocheSurLesFil(net.wires()));

    const QString duration = tr("Durée du calcul: %1").arg(elapsedTimeText());
    journal().SousTitre(operation, tr("Durée du calcul"));
    journal().Texte(duration);
    journal().Terminer();
    host.AfficherTexteBarreEtat(duration);
}

} // namespace quimbel::zarvel
