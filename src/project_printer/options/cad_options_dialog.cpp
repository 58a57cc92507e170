/*
 * Builds the pages on which the CAD export options are edited, all working on the one CADOption
 * member. The schematic and the cabinet share the same page-building code, which picks the part of
 * the options, the form description and the control-name suffix by folio kind. The file format
 * page comes after the kind pages, so the schematic's reset button looks up files_ only when
 * clicked. A separate image check runs over the loaded documents and reports to the journal.
 */
#include "project_printer/options/cad_options_dialog.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/checks/linked_files.h"
#include "core/widgets/controls/page_control.h"
#include "project_printer/output/project_cad_options.h"
#include "project_printer/window/project_state.h"

#include <QFileInfo>

namespace quimbel::tessup {
namespace {

using enum TNatureFolio;

/// In a project's run a file's name says whose folio it holds: "[ Type ]" is "Schéma" or
/// "Armoire".
QStringList projectFileNames()
{
    return {tr("Nom du projet + [ Type ] + \" Folio \" + Numéro du folio"),
            tr("Nom du schéma + [ Type ] + \" Folio \" + Numéro du folio"),
            tr("[ Type ] + \" Folio \" + Numéro du folio"),
            tr("[ Type ] + Numéro + Nom du folio"),
            tr("[ Type ] + Numéro du folio"),
            tr("[ Type ] + Nom du folio"),
            tr("[ Type ] + Nom du schéma")};
}

// Both kinds get pages from the same builders, so their controls would otherwise carry the same
// names. A kind other than nfSchema gets the cabinet's suffix.
QString kindSuffix(TNatureFolio nature)
{
    return nature == nfSchema ? QStringLiteral("ZV") : QStringLiteral("MK");
}

} // namespace

TDlg161::TDlg161(QWidget* parent, ProjectState& state)
    : FormDialog(parent, "Dlg161", tr("Exportation DXF ( et autres formats )")), state_(state)
{
    setHelpTopic("Dlg161_ExportationDXF");
    // Must precede the pages, which are built from the values in CADOption.
    LireOptionCADZVP(CADOption, CheminFichierIni(SettingsFile::Options));
    addSettingsPage(addPage(tr("Paramètres")), CADOption, true, [this] { checkImages(); });
    addKindPages(nfSchema);
    addKindPages(nfArmoire);
    addFilesPage(addPage(tr("Fichiers DXF/DWG")));
    const QString text = tr("Avancé");
    addTextPage(addPage(text), CADOption, text);
    // Only the window's placement is remembered; the option values come from the settings file
    // read above.
    rememberState({.controls = false, .placement = true});
}

// Adds a layer page and a content page for one kind. Any nature other than nfSchema is treated as
// the cabinet.
void TDlg161::addKindPages(TNatureFolio nature)
{
    const bool schema = nature == nfSchema;
    const CadOptionForm& form = schema ? schematicCadOptionForm() : cabinetCadOptionForm();
    // A reference, so the page builders are handed the part of CADOption that option() returns and
    // not a local copy.
    TCADDocumentOption& own = schema ? CADOption.Schema : CADOption.Armoire;
    const Form layers = addPage(schema ? tr("Schéma [ Calque ]") : tr("Armoire [ Calque ]"));
    addLayerPage(layers, own, form);
    suffixControlNames(layers, kindSuffix(nature));

    const QString title = schema ? tr("Schéma [ Avancé ]") : tr("Armoire [ Avancé ]");
    const Form content = addPage(title);
    const Form columns = content.row();
    const Form inclusions = columns.column();
    const Form groupings = columns.column();
    const KindContentControls controls = addKindContent(inclusions, groupings, own, form);
    content.stretch();
    // Captures by value because the click comes long after this function's locals are gone.
    // Refusing the confirmation leaves everything as it was.
    content.row().button(schema ? "BitBtn5" : "BitBtn6", tr("Défaut"), [=, this] {
        if (!confirmPageReset(title))
            return;
        resetKindContent(controls);
        // The file formats are common to both kinds, and only the schematic's button resets them;
        // the cabinet's leaves naming and binary alone.
        if (schema && files_) {
            files_->naming.set(TCompositionNom::ProjectKindFolio);
            files_->binary.set(false);
        }
    });
    suffixControlNames(content, kindSuffix(nature));
}

void TDlg161::addFilesPage(const Form& page)
{
    // The default naming given here is the one the schematic's reset puts back, so the two must
    // change together.
    files_ = addFileFormats(page, page, CADOption, projectFileNames(),
                            int(TCompositionNom::ProjectKindFolio));
    page.stretch();
}

// Checks the pictures of each loaded document and logs them under a subtitle of its own. The
// journal is emptied first, so it holds this check alone.
void TDlg161::checkImages()
{
    Journal& log = journal();
    log.EffacerTout();
    log.SetEnTete(TSoft::ZVP, state_.Fusion.FileName, tr("Vérification de la présence des images"));
    // Ties a document to its title word and to the project's flag for unsaved changes, so one loop
    // serves both kinds.
    struct Checked {
        FolioDocument* document;
        QString word;
        bool* changed;
    };
    const Checked documents[] = {{state_.Sch.get(), tr("Schéma: "), &state_.SchemaSale},
                                 {state_.Arm.get(), tr("Armoire: "), &state_.ArmoireSale}};
    for (const Checked& checked : documents) {
        // A project may hold just one of the two documents.
        if (!checked.document)
            continue;
        log.SousTitre(checked.word + QFileInfo(checked.document->FileName).fileName(),
                      tr("Vérification des images"));
        // A picture found beside the document is linked to it there: the document has changed.
        const QStringList before = ListeImage(*checked.document);
        VerifierFichierImage(*checked.document,
                             {.ShowListe = true, .Avertissement = false, .Titre = false});
        // The flag is only raised, never lowered: a document already marked as changed stays so
        // when its image list comes out the same.
        if (ListeImage(*checked.document) != before)
            *checked.changed = true;
    }
    log.TerminerFin(true);
}

} // namespace quimbel::tessup
