/*
 * Brings schematics into windows, whether new, chosen in a dialog, taken from the recent files or
 * named on the command line. Existing files pass through open(), which checks the path and the
 * lock, loads the file and hands it to show(). New documents go to show() directly. Loading leaves
 * a journal report open, to which show() adds the result for the linked workbook, so the report is
 * ended only after it.
 */
#include "schematic_editor/files/schematic_files.h"

#include "core/editor/files/document_saver.h"
#include "core/editor/files/file_commands.h"
#include "core/editor/files/new_file_dialog.h"
#include "core/editor/view/paint_settings_of.h"
#include "core/foundation/files/file_checks.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/files/lock_file.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/program/command_line.h"
#include "core/foundation/settings/folder_options.h"
#include "core/model/document/field_text.h"
#include "core/model/schematic/file/schematic_file.h"
#include "core/widgets/application/failure.h"
#include "core/widgets/dialog/file_chooser.h"
#include "core/widgets/printer/printer.h"
#include "schematic_editor/files/linked_workbook.h"
#include "schematic_editor/files/schematic_loading.h"
#include "schematic_editor/files/schematic_mail.h"
#include "schematic_editor/frame/main_frame.h"
#include "schematic_editor/window/schematic_window.h"

namespace quimbel::zarvel {

namespace {

NewFileChoices newSchematicChoices()
{
    // The folder and the display options are read at each call, so a dialog opened later follows
    // options changed meanwhile.
    return {.heading = tr("Nouveau schéma à partir"),
            .model = {tr("Modèle Zarvel KVM"), "kvm", OptionDossier.ZV_RepMod},
            .makeBlank =
                [](const QString& name, const QString& number, FrameModel frame) {
                    auto schema = std::make_unique<TSchema>();
                    schema->ListFo.push_back(TFolioZV(name, number, 0, frame));
                    // The document is a TSchema behind the base pointer, which is what lets
                    // MenuFichierNouveau() cast it back.
                    return std::unique_ptr<FolioDocument>(std::move(schema));
                },
            .preview = {.settings = paintSettingsOf(OptionsCourantes)},
            .shown = {.Numero = OptionsCourantes.Afficher.Numero_Texte}};
}

} // namespace

SchematicFiles::SchematicFiles(TMDI& frame)
    : frame_(frame), recent_(OptionsCourantes), lastFolder_(OptionDossier.ZV_RepSch)
{
    QObject::connect(&recent_, &RecentDocuments::fileChosen, [this](auto& path) { open(path); });
    // A recent folder opens the file dialog there, while a recent file is opened without one.
    QObject::connect(&recent_, &RecentDocuments::folderChosen,
                     [this](const QString& folder) { MenuFichierOuvrir(folder); });
}

void SchematicFiles::show(TSchema schema, bool isNew, bool isModel)
{
    TChild& window =
        frame_.addSchematic(std::make_unique<TSchema>(std::move(schema)), {isNew, isModel});
    recent_.followSaves(window);
    // The window must already own the document, from which the extension reads the link.
    window.extension<LinkedWorkbook>().open();
}

void SchematicFiles::MenuFichierNouveau()
{
    TDlg119 dialog(&frame_, newSchematicChoices());
    if (!dialog.run())
        return;

    const std::optional<QString> model = dialog.modelFile();
    TSchema schema = model ? ChargerSchema(*model, OptionsCourantes)
                           : std::move(dynamic_cast<TSchema&>(*dialog.blankDocument()));
    // Replaces the name of the model file, so that the new document does not pass for the model
    // itself. Each kind has its own counter, used before it is raised: the first names end in 0,
    // the next in 1.
    schema.FileName =
        dialog.makesModel() ? tr("Modèle %1").arg(CtrModele++) : tr("Schéma %1").arg(CtrFichier++);
    ActualiserTexteChamp_DateDeCreation(schema);
    ActualiserTexteChamp(schema);
    show(std::move(schema), true, dialog.makesModel());
    // Only ChargerSchema() begins a report, so a blank document has none to end.
    if (model)
        endJournalReport();
}

void SchematicFiles::MenuFichierOuvrir(const QString& folder)
{
    const QStringList paths =
        chooseFilesToOpen(&frame_, {.filter = tr("Schéma Zarvel KVS|*.kvs|Modèle Zarvel KVM|*.kvm|"
                                                 "Fichier sauvegarde BAK|*.bak"),
                                    .folder = folder.isEmpty() ? lastFolder_ : folder,
                                    .defaultSuffix = "kvs"});
    for (const QString& path : paths) {
        // Remembered before the file is tried, so even one that fails to open moves the dialog's
        // next starting folder.
        lastFolder_ = folderOf(path);
        // An unknown type gives a message and the loop goes on. A .bak file is let through
        // although its type may be unknown.
        if (TypeDuFichier(path) == TTypeDuFichier::tfErreur && !ExtensionEgale(path, ".bak"))
            AfficherMessage(tr("Format de fichier inconnu"));
        else if (!open(path))
            return;
    }
}

bool SchematicFiles::userAgreesToOpen(const QString& path) const
{
    QStringList shown;
    for (const EditorWindow* window : frame_.windows())
        shown.push_back(window->fileName());
    if (FichierDejaOuvert(shown, path))
        return false;
    // The lock matters only for schematics and only when the option is on, so models and backup
    // files skip that test.
    const bool takesLock = OptionsCourantes.VerifierOuvertureSimultane &&
                           TypeDuFichier(path) == TTypeDuFichier::tfSchema;
    return !takesLock || VerifierFichierDejaOuvert(path);
}

bool SchematicFiles::open(const QString& path, std::optional<int> folio)
{
    if (!VerifierFichierExiste(path) || !userAgreesToOpen(path))
        return false;

    const bool opened = attempt([&] {
        TSchema schema = ChargerSchema(path, OptionsCourantes);
        // A folio number that the schematic does not have is ignored, and the file's own active
        // folio stays.
        if (folio && schema.FolioValide(*folio))
            schema.setActiveFolio(*folio);
        show(std::move(schema), false, TypeDuFichier(path) == TTypeDuFichier::tfModele);
        endJournalReport();
    });
    if (!opened)
        SupprimerFichierVerrou(path);
    else if (TypeDuFichier(path) == TTypeDuFichier::tfSchema)
        recent_.AjouterDernierFichier(path);
    return true;
}

void SchematicFiles::openCommandLine(const QStringList& arguments)
{
    if (const auto path = DocumentLigneCommande(arguments, schematicFileExtension.toString())) {
        bool isNumber = false;
        const int folio = ParametreEntreChevrons(arguments).toInt(&isNumber);
        // Without a number between the brackets toInt() clears isNumber, and the file opens at its
        // own folio. With "<3>" the value passed is 3.
        open(*path, isNumber ? std::optional(folio) : std::nullopt);
    }
}

void bindFileCommands(const Binder& bind, TMDI& frame)
{
    // The handlers keep a reference to the frame, which must outlive the bindings.
    bind.always(Cmd::New, [&frame] { frame.files().MenuFichierNouveau(); });
    bind.always(Cmd::Open, [&frame] { frame.files().MenuFichierOuvrir(); });
    bind.always(Cmd::Quit, [&frame] { frame.close(); });

    bindSavingCommands(bind, frame,
                       {Cmd::Save, Cmd::SaveAs, Cmd::SaveAll, Cmd::Close, Cmd::CloseAll});
    bind.onWindow(Cmd::SendByMail,
                  [](FolioWindow& window) { MenuEnvoyerMail(dynamic_cast<TChild&>(window)); });
    bind.onWindow(Cmd::PrinterSetup, [&frame](FolioWindow&) { ConfigurerImprimante(&frame); });
}

} // namespace quimbel::zarvel
