/*
 * Carries the CAD commands of the main window: editing the options and running an export. Both go
 * through the same settings file, so GenererCAD works with what editCadOptions last stored there.
 * A run passes a chain of checks, first those that need no journal, then those made after the
 * report has begun, and the export starts once they have all passed.
 */
#include "core/editor/online/busy_cursor.h"
#include "core/foundation/desktop/launch.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/foundation/text/translate.h"
#include "project_printer/options/cad_options_dialog.h"
#include "project_printer/output/output_checks.h"
#include "project_printer/output/project_cad_options.h"
#include "project_printer/window/main_window.h"

#include <QFileInfo>

namespace quimbel::tessup {
namespace {

using enum TNatureFolio;

QString operationText()
{
    return tr("Exportation au format DXF, DWG et autres formats");
}

QString settingsFile()
{
    return CheminFichierIni(SettingsFile::Options);
}

/// The check of one document's layer names; false after the warning that lists the wrong ones.
bool acceptLayerNames(const QString& kind, const QString& path, bool valid,
                      const QStringList& report)
{
    if (valid)
        return true;
    AfficherMessage(kind + ": " + path + "\r" + operationText() + ": " + "\r" +
                    tr("Certains noms de calque sont incorrects ( ou vides )") + "." + "\r\r" +
                    tr("Liste des folios et/ou des noms de calques incorrects") + ": " + "\r" +
                    report.join("\r"));
    return false;
}

// Sorts the merged order into one folio set per document, then checks each open document against
// its own set. The schematic comes first, and a refusal there ends the check before the cabinet is
// looked at.
bool layerNamesValid(const ProjectState& state, const MergedOrder& order, const TCADOption& option)
{
    TSetFolio schematic;
    TSetFolio cabinet;
    // `natures` and `sheets` run in parallel. With a schematic sheet of index 2 at place 0 and a
    // cabinet sheet of index 0 at place 1, the sets become {2} and {0}.
    for (std::size_t place = 0; place < order.sheets.size(); ++place)
        (order.natures[place] == nfSchema ? schematic : cabinet).add(order.sheets[place].index);
    if (state.Sch) {
        QStringList report;
        const bool valid = ValiderNomsCalquesSchema(*state.Sch, schematic, option, report);
        if (!acceptLayerNames(tr("Schéma"), state.Sch->FileName, valid, report))
            return false;
    }
    if (state.Arm) {
        QStringList report;
        const bool valid = ValiderNomsCalquesArmoire(*state.Arm, cabinet, option, report);
        if (!acceptLayerNames(tr("Armoire"), state.Arm->FileName, valid, report))
            return false;
    }
    return true;
}

} // namespace

void TChild::editCadOptions()
{
    TDlg161 dialog(this, state_);
    if (!dialog.run())
        return;
    try {
        EcrireOptionCADZVP(dialog.option(), settingsFile());
    } catch (const Error& error) {
        AfficherMessage(error.message(), MessageKind::Error);
    }
}

void TChild::GenererCAD(CadRunFormat format, const QString& caption)
{
    if (!ProjetValide())
        return;
    if (state_.Fusion.LFusion.empty()) {
        AfficherMessage(emptyFileOrder());
        return;
    }
    const std::optional<QString> folder = dossierCible(cad_->folderTyped());
    if (!folder)
        return;
    TCADOption option;
    LireOptionCADZVP(option, settingsFile());
    // Tested on the options as stored, before keepOnlyFormat changes them, and before the journal
    // begins, so this refusal has no report to close.
    if (format == CadRunFormat::Pdf && writesOneFile(option)) {
        AfficherMessage(
            tr("Un fichier PDF ne peut contenir plusieurs calques\rsur une même page."));
        return;
    }
    const BusyCursor busy;
    // The order is taken once, so the report, the layer check and the export all work on the same
    // sheets.
    const MergedOrder order = mergedOrder(state_);
    const CadRun run{
        .folder = *folder,
        .formatLabel = caption + " " + ": " + cadFormatWord(format),
        .projectFile = state_.Fusion.FileName,
        .windowCaption = windowTitle(),
        .painting = [this](TNatureFolio nature) { return printStyleOf(nature).painting; }};
    // From here on the report is open, and each way out has to end it: Terminer when a check stops
    // the run, TerminerFin after the export.
    beginCadReport(order, run);
    if (!ObjetsHorsFolioCAD(state_)) {
        journal().Terminer();
        return;
    }
    // Narrows the local copy of the options to the format asked for; the settings file is not
    // written.
    keepOnlyFormat(option, format);
    if (!layerNamesValid(state_, order, option)) {
        journal().Terminer();
        return;
    }
    const CadRunOutcome outcome = runCadExport(order, state_, option, run);
    // Only a file that this run wrote, never an older one of the same name.
    if (option.OuvrirFichierApres && QFileInfo(outcome.firstFile).isFile())
        OuvrirFichier(outcome.firstFile);
    journal().TerminerFin(true);
    if (outcome.failed)
        MessageBilanJournal(operationText());
}

} // namespace quimbel::tessup
