/*
 * Runs the electrical check in stages that fill one list of marks and write to one journal report.
 * The report is opened first, because each stage writes to the journal as it goes. The general
 * analysis, the cross references and the potentials then follow in the order of their numbered
 * headings, and LancerVRE_Fin() closes the report.
 */
#include "core/model/wiring/rules/rules_check.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/model/schematic/cross_references/link_check.h"
#include "core/model/schematic/schematic.h"
#include "core/model/wiring/rules/general_analysis.h"

namespace quimbel {
namespace {

QString checkTitle()
{
    return tr("Vérification des règles électriques ( VRE )");
}

void listChoices(const TOptionVRE& options)
{
    Journal& out = journal();
    out.Titre(checkTitle(), tr("Liste des règles VRE incluses"));
    // Walks the rules by number, which holds as long as the enum has no gaps and ruleCount follows
    // its last value.
    for (int rule = 0; rule < ruleCount; ++rule) {
        if (options.includes(Rule(rule)))
            out.Texte(ruleCaption(Rule(rule)));
    }
    out.Titre(checkTitle(), tr("Liste des options"));
    if (options.OptVueArm1)
        out.Texte(tr("Une vue armoire minimum pour les symboles (esclaves) liés"));
    if (options.OptVueArm2)
        out.Texte(tr("Une vue armoire identique pour les symboles (esclaves) liés"));
    out.LigneVide();
}

} // namespace

TListVRE checkElectricalRules(const TSchema& schema, const TOptionVRE& options, bool linkByNumber)
{
    TListVRE marks;
    beginJournalReport(schema.FileName, checkTitle());
    LancerVRE_Autre(schema, options, marks);

    journal().Titre(checkTitle(),
                    tr("2 - Validité des références croisées ( Liaisons Maître/Esclave )"));
    // This stage runs whatever the options; no rule switches it off.
    LancerVRE_RefC(schema, &marks);

    // Without any rule on potentials, the heading is left out along with the analysis.
    if (options.includesPotentials()) {
        journal().Titre(checkTitle(), tr("3 - Analyse des potentiels du schéma"));
        LancerVRE_Potentiel_107p1_p3(schema, options, linkByNumber, marks);
    }
    LancerVRE_Fin();
    return marks;
}

void LancerVRE_Autre(const TSchema& schema, const TOptionVRE& options, TListVRE& marks)
{
    const QString operation = tr("Vérification des Règles Electriques");
    JournalDebutOperation(operation);
    journal().SousTitre(tr("Fichier: "), schema.FileName);
    listChoices(options);
    journal().Titre(operation, tr("1 - Analyse générale du schéma"));
    // The analysis object lives for this one run; its findings remain in the caller's marks.
    GeneralAnalysis(schema, options, marks).run();
    journal().LigneVide();
}

void LancerVRE_Fin()
{
    journal().LigneVide();
    JournalBilan();
    journal().TerminerFin(true);
}

} // namespace quimbel
