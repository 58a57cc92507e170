/*
 * Edits the settings saved with a schematic: how folio references are written, the link to a
 * spreadsheet workbook and the folio numbering. The controls are bound to header_ and link_, two
 * copies taken from the document, and a change in the dialog runs showExamples(), which stores the
 * controls into the copies and redraws the samples. validate() judges the copies, partly against
 * the document's present link, and apply() writes them into the document. Moving from a permanent
 * link to one on demand also breaks the link, which needs the workbook one last time.
 */
#include "schematic_editor/dialogs/options/preferences_dialog.h"

#include "core/editor/dialogs/preferences/document_preferences.h"
#include "core/foundation/desktop/launch.h"
#include "core/foundation/files/file_checks.h"
#include "core/foundation/files/file_names.h"
#include "core/model/document/field_text.h"
#include "core/model/document/position_text.h"
#include "core/model/schematic/links/link_breaking.h"
#include "core/model/schematic/links/linked_cells.h"
#include "core/model/wiring/nets/reference_devices.h"
#include "schematic_editor/files/linked_workbook.h"

#include <QFileInfo>

namespace quimbel::zarvel {

namespace {

QString linkNatureText(TNatureLiaisonXLS nature)
{
    if (nature == TNatureLiaisonXLS::nxlsPermanente) {
        return tr(
            "Liaison XLS permanente: \nLe fichier tableau est lu à chaque ouverture du schéma,\n"
            "et les données y sont extraites, pour affichage.\n"
            "Un seul fichier tableau maître pour TOUS le schéma.");
    }
    if (nature == TNatureLiaisonXLS::nxlsSurDemande) {
        return tr("Liaison XLS sur demande: \nLe fichier tableau est uniquement lu et utilisé sur\n"
                  "action de l'utilisateur. Les liens XLS sont alors remplacées.\n"
                  "Un fichier tableau par défaut et/ou définis dans les liens XLS.");
    }
    return {};
}

} // namespace

// Copies the header and the link, so edits in the bound controls stay out of the document until
// apply().
TDlg120::TDlg120(SchematicHost& host)
    : SchematicDialog(host, "Dlg120", tr("Préférences du schéma")), header_(document().Dive0),
      link_(document().LiaisonXLS)
{
    setHelpTopic("Dlg120_Preferences");
    addReferences(addPage(tr("Renvoi de folio")));
    addWorkbookLink(addPage(tr("Liaison XLS")));
    const Form advanced = addPage(tr("Avancé"));
    using enum TGestionNumeroFolio;
    numbering_.emplace(advanced.group(tr("Gestion des numéro de folio")),
                       header_.GestionNumeroFolio, std::vector{gnfOrdre, gnfNumero, gnfNom});
    addDateRefreshers(host, advanced.group(tr("Champ Date de révision")));
    // Connected after the pages are built, because showExamples() uses labels from them and
    // dereferences numbering_; the direct call fills the samples before a first change.
    onAnyChange(this, [this] { showExamples(); });
    showExamples();
}

void TDlg120::addReferences(const Form& page)
{
    int& standard = header_.AffRenvoiF_Std.bits;
    const Form parts = page.group(tr("Position automatique: Composition"), 3);
    parts.check("Folio", tr("Numéro de folio")).bindBit(standard, rFo);
    parts.check("Colonne", tr("Colonne ")).bindBit(standard, rHo);
    parts.check("Ligne", tr("Ligne")).bindBit(standard, rVe);
    parts.check("Parentheses", tr("Parenthèses")).bindBit(standard, rPa);
    parts.check("SansEspace", tr("[Sans espace]")).bindBit(standard, rCo);
    standardExample_ = parts.heading({}).named("Exemple");

    const Form device = page.group(tr("Texte ( Type Tenant / Aboutissant )"), 3);
    device.check("Symbole", tr("Symbole")).bindBit(header_.AffRenvoiF_TA.bits, rSy);
    device.check("Broche", tr("Broche")).bindBit(header_.AffRenvoiF_TA.bits, rBo);
    deviceExample_ = device.heading({}).named("ExempleTA");

    page.group(tr("Flèche: Agrandir / Réduire par"))
        .number("Coef", tr("Coef."),
                {.min = TSchDiv0::minCoefRenvoiF,
                 .max = TSchDiv0::maxCoefRenvoiF,
                 .step = 0.1,
                 .decimals = 2,
                 .defaultValue = 1})
        .bind(header_.CoefRenvoiF);
    page.group(tr("Orientation texte"))
        .check("SelonFleche", tr("Selon la flèche"))
        .bindBit(header_.AffRenvoiF_Pol, 1);
}

void TDlg120::addWorkbookLink(const Form& page)
{
    using enum TNatureLiaisonXLS;
    page.note(tr("Extraction depuis un fichier tableau ( Fichier XLS, XLSX, ODS ou CSV )"));
    const auto active = page.check("CBActive", tr("Activer la liaison")).bind(link_.Active);
    const Form settings = page.indented();
    enableWhen(active, settings.widget());

    const Form file = settings.row(tr("Fichier"));
    file_ = file.text("Fichier", {}).bind(link_.FileName);
    file.button("Parcourir", tr("Parcourir..."), [this] { chooseWorkbook(); });
    // Given an initial state but no binding, because the box stands for one of two enum values;
    // showExamples() turns it back into Emplacement.
    besideSchematic_ = settings.check("DossierSchema", tr("Chercher dans le dossier du schéma"),
                                      link_.Emplacement == TEmplacementXLS::exlsSchema);
    path_ = settings.note({}).named("Chemin");
    settings
        .radios("Nature", tr("Nature"),
                {{nxlsPermanente, tr("Permanente")}, {nxlsSurDemande, tr("Sur demande")}},
                Qt::Horizontal)
        .bind(link_.Nature);
    natureText_ = settings.label({}, Tone::muted);
    const Form training = settings.row(tr("Formation"));
    training.check("Formatage", tr("Respecter le formatage du texte")).bind(link_.IsTextFormated);
    // Tutorial videos are not shipped: the button shows where one belongs.
    training.button("BtnVid", tr("Vidéo : Liaison XLS"), {}).enabled(false);
    training.stretch();

    const Form buttons = settings.row();
    buttons
        .button("Relire", tr("Relire le fichier"),
                [this] { host().extension<LinkedWorkbook>().reload(); })
        .enabled(link_.Nature == nxlsPermanente);
    buttons.button("Ouvrir", tr("Ouvrir le fichier"), [this] {
        if (VerifierFichierExiste(workbookPath()))
            OuvrirFichier(workbookPath());
    });
    buttons.stretch();
}

void TDlg120::showExamples()
{
    // Has to come first: the lines below read header_ and link_, which would otherwise lag behind
    // the controls.
    store();
    link_.Emplacement =
        besideSchematic_->isChecked() ? TEmplacementXLS::exlsSchema : TEmplacementXLS::exlsAutre;
    standardExample_->setText(ComposerRefCroise("01", "D", "2", header_.AffRenvoiF_Std));
    deviceExample_->setText(ComposerRefCroiseContact("KM12", "B2", header_.AffRenvoiF_TA));
    path_->setText("[ " + workbookPath() + " ]");
    // The error tone appears only for an active link whose file is not found; with the link off, a
    // missing file does not matter.
    setTone(path_, !link_.Active || QFileInfo(workbookPath()).isFile() ? Tone::muted : Tone::error);
    natureText_->setText(link_.Active ? linkNatureText(link_.Nature) : QString());
    numbering_->refresh();
}

QString TDlg120::schematicFolder() const
{
    return folderOf(document().FileName);
}

// With the box ticked, only the file name of the typed text counts: for a schematic in C:/plans/,
// D:/data/list.xlsx becomes C:/plans/list.xlsx. No separator is added, so the folder has to end
// with one. With the box clear, the text is used as typed.
QString TDlg120::workbookPath() const
{
    return besideSchematic_->isChecked() ? schematicFolder() + fileNameOf(file_->text())
                                         : file_->text();
}

void TDlg120::chooseWorkbook()
{
    const FileRequest request{.filter = tr("Tableur|*.xls;*.xlsx;*.ods;*.csv"),
                              .folder = schematicFolder()};
    // Cancelling leaves the box and the text alone. A file in the schematic's own folder is kept
    // as a bare name, which still resolves if both files are moved together.
    if (const auto path = chooseFileToOpen(this, request)) {
        const bool beside = folderOf(*path) == schematicFolder();
        besideSchematic_->setChecked(beside);
        file_->setText(beside ? fileNameOf(*path) : *path);
    }
}

// Returns the first fault found, or an empty string when the link is acceptable. The tests go from
// the settings to the disk, and an inactive link passes without any of them.
QString TDlg120::linkFault() const
{
    const bool permanent = LiaisonXLS_IsPermanente(link_);
    const QString folder = folderOf(link_.FileName);
    if (!link_.Active)
        return {};
    if (!LiaisonXLS_IsDefinie(link_))
        return tr("La nature de la liaison n'est pas définie.");
    if (permanent && link_.FileName.isEmpty())
        return tr("Le fichier tableau n'est pas indiqué.");
    // A bare file name has no folder and passes; only a typed path that names another folder
    // contradicts the ticked box.
    if (besideSchematic_->isChecked() && !folder.isEmpty() && folder != schematicFolder()) {
        return tr("L'emplacement du fichier lié est mal défini.\r\rChercher dans le dossier du "
                  "schéma: "
                  "Cette case est cochée, mais les 2 dossiers sont différents.\r\r"
                  "Dossier du fichier lié: %1\rDossier du schéma: %2")
            .arg(folder, schematicFolder());
    }
    // A link on demand may point to a missing file, unless the document's link is permanent now:
    // its data must then be read from the workbook before the link goes.
    if ((permanent || breaksLink()) && !QFileInfo(workbookPath()).isFile())
        return "\r\r" + workbookPath() + tr(": Ce fichier est introuvable.");
    return {};
}

// Compares the document's link with the edited copy, so the answer holds only until apply()
// overwrites the former.
bool TDlg120::breaksLink() const
{
    return LiaisonXLS_IsPermanente(document().LiaisonXLS) && LiaisonXLS_IsSurDemande(link_);
}

bool TDlg120::validate()
{
    // With neither symbol nor pin, these references would show nothing, so the user has to agree
    // to it.
    const TSetAffPosition device = header_.AffRenvoiF_TA;
    if (!device.contains(rSy) && !device.contains(rBo) &&
        !confirm(tr("Onglet Renvoi de folio: \r\rTexte: ( Type Tenant / Aboutissant ): \r"
                    "Aucune information ne sera donc visible pour\rles renvois de folio de ce "
                    "type.\r\rPoursuivre  ?"),
                 MessageKind::Warning))
        return false;
    if (const QString fault = linkFault(); !fault.isEmpty())
        return refuse(tr("Liaison XLS: ") + fault, file_);
    return !breaksLink() ||
           confirm(tr("La nature de la liaison XLS va être modifiée,\ret passera de Permanente à "
                      "Sur demande.\r\r"
                      "Les données du fichier tableau XLS vont donc être lues et intégrées\r"
                      "dans le schéma, et les liens XLS définitivement perdus.\r\rPoursuivre  ?"));
}

void TDlg120::apply(DocumentEdit& edit)
{
    TSchema& schema = edit.document();
    // Both comparisons need the document's old values, so they are made before the assignments
    // below; afterwards they would find no difference.
    const bool breaking = breaksLink();
    const bool devicesChanged = header_.AffRenvoiF_TA != schema.Dive0.AffRenvoiF_TA;
    schema.Dive0 = header_;
    // Switching the link off discards its file name and nature too, since a default link replaces
    // the whole copy.
    schema.LiaisonXLS = link_.Active ? link_ : TLiaisonXLS();
    if (breaking) {
        schema.LiaisonXLS.FileName = workbookPath();
        ModifierLiaisonXLS_SD(schema);
    }
    // Comes after the new header is stored, since it is given nothing but the schema to work from.
    ActualiserPositionObjet(schema);
    if (devicesChanged)
        refreshReferenceDevices(schema, host().options().LiaisonParNumero);
}

} // namespace quimbel::zarvel
