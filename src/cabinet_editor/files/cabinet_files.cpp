/*
 * Creates and opens cabinet documents, whether the request comes from the menu, the recent files,
 * the command line or a received argument list. Each route ends in show(), which hands the cabinet
 * to a new window of the frame and lets the recent list follow its saves; new cabinets mostly pass
 * through showNew() first, which refreshes their field texts. Loading runs inside attempt(), so
 * that a failure ends that one operation. An equipment list becomes a new cabinet, or is merged
 * into the open one that bears its name. OptionsCourantes and OptionDossier are shared state, and
 * some of these paths write to the former.
 */
#include "cabinet_editor/files/cabinet_files.h"

#include "cabinet_editor/equipment_list/equipment_list_window.h"
#include "cabinet_editor/files/cabinet_loading.h"
#include "cabinet_editor/frame/main_frame.h"
#include "core/editor/files/document_saver.h"
#include "core/editor/files/file_commands.h"
#include "core/editor/files/new_file_dialog.h"
#include "core/editor/view/paint_settings_of.h"
#include "core/foundation/files/file_checks.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/files/lock_file.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/program/command_line.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/text/translate.h"
#include "core/model/cabinet/file/cabinet_file.h"
#include "core/model/document/field_text.h"
#include "core/render/cabinet/cabinet_inks.h"
#include "core/widgets/application/failure.h"
#include "core/widgets/dialog/file_chooser.h"
#include "core/widgets/printer/printer.h"

#include <QAction>
#include <QFileInfo>
#include <QPrinter>

namespace quimbel::mokran {

namespace {

const QString schematicModelExtension = ".kvm";
const QString backupExtension = ".bak";

/// A new cabinet's first folio: its plate takes the options' colour.
TArmoire blankCabinet(const QString& name, const QString& number, FrameModel frame)
{
    TArmoire cabinet;
    cabinet.ListFo.push_back(
        TFolioMK(name, number, 0, frame, OptionsCourantes.Couleur[CabinetInk::plate]));
    return cabinet;
}

NewFileChoices newCabinetChoices()
{
    return {.heading = tr("Nouvelle armoire à partir"),
            .model = {tr("Modèle de Vue armoire MKMO"), "mkmo", OptionDossier.MK_RepMod},
            .makeBlank =
                [](const QString& name, const QString& number, FrameModel frame) {
                    // The dialog knows its document by the base type alone; MenuFichierNouveau()
                    // casts it back to TArmoire, so this function has to go on making one.
                    return std::unique_ptr<FolioDocument>(
                        std::make_unique<TArmoire>(blankCabinet(name, number, frame)));
                },
            .preview = {.settings = paintSettingsOf(OptionsCourantes)},
            .previewNeedsPrinter = true,
            .landscapeFirst = activePrinter().pageLayout().orientation() == QPageLayout::Landscape,
            .pageShape = true};
}

/// The folio that a cabinet made from an equipment list starts with, when no template is used.
TArmoire AjouterFolioVierge()
{
    TArmoire cabinet = blankCabinet(tr("Folio 1"), "01", twoBands);
    TFolio& folio = cabinet.folio(0);
    folio.InitIndiceRevision_User();
    folio.CalculerDimTravail();
    folio.CalculerCadreRepere();
    return cabinet;
}

/// The template that a received list starts from, if any: the one that the list names, else the
/// one of the options; and where it came from, for the journal. The list is read whole here, so a
/// damaged one stops before any window opens.
struct TransferTemplate {
    std::optional<QString> path;
    TSourceMkmo source = TSourceMkmo::tswNone;
};

TransferTemplate transferTemplate(const QString& listPath)
{
    TListMkli list;
    list.LireFichier(listPath);
    TSourceMkmo source = TSourceMkmo::tswNone;
    if (!list.FichierModeleMKMO.isEmpty()) {
        const QString named = cabinetModelPath(list.FichierModeleMKMO);
        if (QFileInfo::exists(named)) {
            // The template found also replaces the one in the options, so a later list that names
            // none starts from it when UseModele is on.
            OptionsCourantes.Mkli.Transfert.Modele = named;
            return {named, TSourceMkmo::tswDepuisZV_OK};
        }
        // The failure stays recorded as the source even if the options' template is used in the
        // end; tswOptionMK is set further down just when the list named no template.
        source = TSourceMkmo::tswDepuisZV_Erreur;
    }
    const TOptionTransfert& option = OptionsCourantes.Mkli.Transfert;
    if (!option.UseModele)
        return {std::nullopt, source};
    if (source == TSourceMkmo::tswNone)
        source = TSourceMkmo::tswOptionMK;
    if (QFileInfo::exists(option.Modele))
        return {option.Modele, source};
    AfficherMessage(tr("Option : Mkli / Transfert depuis Zarvel / Utiliser un modèle: \r%1\r\r"
                       "Ce modèle est introuvable.\r\rUn folio vierge est donc utilisé.")
                        .arg(option.Modele));
    return {std::nullopt, source};
}

QString asCabinetName(const QString& path)
{
    // A path that already has the cabinet extension comes back unchanged. newFromEquipmentList()
    // uses the result both to name a new cabinet and to find the one made earlier from the same
    // list.
    return ExtensionEgale(path, cabinetFileExtension.toString())
               ? path
               : SansExtension(path) + cabinetFileExtension.toString();
}

} // namespace

CabinetFiles::CabinetFiles(TMDI& frame)
    : frame_(frame), recent_(OptionsCourantes), lastFolder_(OptionDossier.MK_RepArm)
{
    // The lambdas capture this without a context object. That holds because recent_, the sender,
    // is a member and is destroyed together with this object.
    QObject::connect(&recent_, &RecentDocuments::fileChosen, [this](auto& path) { open(path); });
    QObject::connect(&recent_, &RecentDocuments::folderChosen,
                     [this](const QString& folder) { MenuFichierOuvrir(folder); });
}

TChild& CabinetFiles::show(TArmoire cabinet, DocumentOrigin origin)
{
    // The frame takes ownership of the cabinet; what remains here is a reference to its window.
    TChild& window = frame_.addCabinet(std::make_unique<TArmoire>(std::move(cabinet)), origin);
    recent_.followSaves(window);
    return window;
}

QString CabinetFiles::newCabinetName()
{
    // The number is used up when the name is made, so a document that then fails to load leaves a
    // gap in the numbering.
    return tr("Armoire %1").arg(CtrFichier++);
}

void CabinetFiles::showNew(TArmoire cabinet)
{
    ActualiserTexteChamp_DateDeCreation(cabinet);
    ActualiserTexteChamp(cabinet);
    // Read before the cabinet is moved into its window, after which it can no longer be asked. A
    // scale of 1 is taken as not yet set, and brings up the reminder.
    const bool atFullScale = cabinet.EchelleFolio1() == 1;
    show(std::move(cabinet), {.isNew = true});
    if (atFullScale)
        RappelFacteurEchelle();
}

void CabinetFiles::RappelFacteurEchelle()
{
    if (!OptionsCourantes.FERappelerEtChoisir)
        return;
    const Reply reply = AfficherMessageNePlusPrevenir(
        tr("Rappel : il faut régler le facteur d'échelle avant de placer les\r"
           "les symboles vues armoire, les rails...\r"
           "( Chaque folio ayant son facteur d'échelle )\r\r"
           "Pour régler ce facteur d'échelle :\r"
           "Menu Fichier / Préférence : Onglet Echelle\r\r"
           "Voulez vous ouvrir ce dialogue maintenant ?"),
        MessageKind::Information, Buttons::YesNo);
    // The tick counts whatever the answer: Yes with the tick opens the preferences now and
    // silences later reminders.
    if (reply.ticked)
        OptionsCourantes.FERappelerEtChoisir = false;
    // Goes through the menu's own action, so the dialog opens just as from the menu, and not at
    // all while that command is disabled.
    QAction& preferences = frame_.commands().action(Cmd::CabinetPreferences);
    if (reply.answer == Answer::Yes && preferences.isEnabled())
        preferences.trigger();
}

void CabinetFiles::MenuFichierNouveau()
{
    TDlg119 dialog(&frame_, newCabinetChoices());
    if (!dialog.run())
        return;

    const bool isTemplate = dialog.makesModel();
    const QString name = isTemplate ? tr("Modèle %1").arg(CtrModele++) : newCabinetName();
    attempt([&] {
        const std::optional<QString> model = dialog.modelFile();
        // Without a template file, the cabinet is moved out of the dialog's document, which must
        // not be used afterwards. The reference cast would throw if that document were not a
        // TArmoire.
        TArmoire cabinet = model ? ChargerArmoire(*model, OptionsCourantes)
                                 : std::move(dynamic_cast<TArmoire&>(*dialog.blankDocument()));
        cabinet.FileName = name;
        if (model)
            endJournalReport();
        // A new template does not go through showNew(), so its field texts are not refreshed, and
        // the reminder is offered whatever its scale.
        if (isTemplate) {
            show(std::move(cabinet), {.isNew = true, .type = TTypeDuFichier::tfModeleMKMO});
            RappelFacteurEchelle();
            return;
        }
        // Made from a file, it differs from a blank one: closing it asks.
        const bool fromFile = model.has_value();
        showNew(std::move(cabinet));
        // Relies on the window just shown being the frame's active one.
        if (fromFile)
            frame_.activeChild()->history().setModified(true);
    });
}

void CabinetFiles::MenuFichierOuvrir(const QString& folder)
{
    // Cabinets and their templates are looked for where the last one was opened, schematic
    // models in the cabinet templates' folder.
    const QString opening = folder.isEmpty() ? lastFolder_ : folder;
    const QStringList paths = chooseFilesToOpen(
        &frame_, {.filter = tr("Vue armoire MKVU|*.mkvu|Modèle de Vue armoire MKMO|*.mkmo|"
                               "Modèle Zarvel KVM|*.kvm|Fichier sauvegarde BAK|*.bak"),
                  .folder = opening,
                  .defaultSuffix = "mkvu",
                  .filterFolders = {opening, opening, OptionDossier.MK_RepMod}});
    for (const QString& path : paths) {
        // Remembered before the file is opened, so the folder is kept even if the opening is
        // refused or fails.
        lastFolder_ = folderOf(path);
        if (ExtensionEgale(path, cabinetFileExtension.toString())) {
            // Refusing one cabinet, or a missing one, drops the rest of the selection. A cabinet
            // that fails while loading does not, since open() returns true for it.
            if (!open(path))
                return;
        } else if (ExtensionEgale(path, cabinetTemplateExtension.toString()) ||
                   ExtensionEgale(path, backupExtension)) {
            openTemplate(path);
        } else if (ExtensionEgale(path, schematicModelExtension)) {
            openSchematicModel(path);
        } else {
            AfficherMessage(tr("Format de fichier inconnu"));
        }
    }
}

bool CabinetFiles::isOpenHere(const QString& path) const
{
    QStringList shown;
    for (const EditorWindow* window : frame_.windows())
        shown.push_back(window->fileName());
    // Asks whether to go on when it is.
    return FichierDejaOuvert(shown, path);
}

bool CabinetFiles::userAgreesToOpen(const QString& path, OpeningChecks checks) const
{
    const auto lockAllows = [&] {
        return !OptionsCourantes.VerifierOuvertureSimultane || VerifierFichierDejaOuvert(path);
    };
    // The second check runs just when the first one passes, so the order decides which question
    // the user meets first, and a refusal spares them the other.
    switch (checks) {
    case OpeningChecks::AlreadyOpenThenLock:
        return !isOpenHere(path) && lockAllows();
    case OpeningChecks::LockThenAlreadyOpen:
        return lockAllows() && !isOpenHere(path);
    case OpeningChecks::LockOnly:
        return lockAllows();
    }
    return false;
}

bool CabinetFiles::open(const QString& path, OpeningChecks checks, std::optional<int> folio)
{
    // These two are the sole cases that return false; a failure further down still returns true,
    // which lets a multiple opening carry on.
    if (!VerifierFichierExiste(path) || !userAgreesToOpen(path, checks))
        return false;

    const bool opened = attempt([&] {
        TArmoire cabinet = ChargerArmoire(path, OptionsCourantes);
        // A folio number that the cabinet does not have is ignored, and the cabinet keeps the
        // active folio it was loaded with.
        if (folio && cabinet.FolioValide(*folio))
            cabinet.setActiveFolio(*folio);
        show(std::move(cabinet), {});
        endJournalReport();
    });
    // After a failure the path's lock file is removed and the path stays out of the recent list.
    if (!opened)
        SupprimerFichierVerrou(path);
    else
        recent_.AjouterDernierFichier(path);
    return true;
}

void CabinetFiles::openTemplate(const QString& path)
{
    if (!VerifierFichierExiste(path))
        return;
    // Templates are opened without the lock and already-open checks that open() makes, and are not
    // added to the recent list here.
    attempt([&] {
        show(ChargerArmoire(path, OptionsCourantes), {.type = TTypeDuFichier::tfModeleMKMO});
        endJournalReport();
    });
}

void CabinetFiles::openSchematicModel(const QString& path)
{
    AfficherMessage(tr("Mokran peut lire les modèles KVM de Zarvel,\r"
                       "mais ne pas oublier de sauver le modèle modifié\r"
                       "sous l'extension MKMO ( modèle Mokran ) et dans\r"
                       "le dossier modèle de Mokran, pour qu'il soit\r"
                       "disponible comme modèle Mokran."),
                    MessageKind::Information);
    if (!VerifierFichierExiste(path))
        return;
    attempt([&] {
        show(ChargerArmoire(path, OptionsCourantes), {.type = TTypeDuFichier::tfModeleKVM});
        endJournalReport();
    });
}

void CabinetFiles::newFromEquipmentList(const QString& path)
{
    // The cabinet already made from this list takes the newer one, merged as the user says.
    for (EditorWindow* window : frame_.windows()) {
        // The names are compared as exact strings, so another spelling of the same path counts as
        // a different cabinet and leads to a new one.
        if (window->fileName() == asCabinetName(path)) {
            frame_.activate(*window);
            attempt([&] { frame_.equipmentList().OuvrirFichierMKLI(path, true); });
            return;
        }
    }
    attempt([&] {
        const TransferTemplate model = transferTemplate(path);
        TArmoire cabinet =
            model.path ? ChargerArmoire(*model.path, OptionsCourantes) : AjouterFolioVierge();
        // Named after the list with the cabinet extension, whatever template it came from. This is
        // the name the loop above looks for when the same list arrives again.
        cabinet.FileName = asCabinetName(path);
        // What it has to place is the list's, whatever the template held.
        cabinet.ListMkli.clear();
        if (model.path)
            endJournalReport();
        showNew(std::move(cabinet));
        // The list is what the user came for: its window comes to the front of its dock.
        frame_.equipmentList().present();
        // The list is loaded last, once the cabinet has its window.
        frame_.equipmentList().OuvrirFichierMKLI(path, true, model.source);
    });
}

void CabinetFiles::openCommandLine(const QStringList& arguments)
{
    // A list takes precedence: if the arguments hold both a list and a cabinet, the cabinet is not
    // opened.
    if (const auto list = DocumentLigneCommande(arguments, equipmentListExtension.toString())) {
        newFromEquipmentList(*list);
    } else if (const auto path =
                   DocumentLigneCommande(arguments, cabinetFileExtension.toString())) {
        // toInt() clears the flag for empty or non-numeric text, and no folio is then passed on,
        // which differs from asking for folio 0.
        bool isNumber = false;
        const int folio = ParametreEntreChevrons(arguments).toInt(&isNumber);
        open(*path, OpeningChecks::LockOnly, isNumber ? std::optional(folio) : std::nullopt);
    }
}

void CabinetFiles::receive(const QStringList& arguments)
{
    // value(0) gives an empty string for an empty list, where indexing would be out of range.
    // Arguments after the first are ignored.
    const QString path = arguments.value(0);
    if (path.isEmpty() || !VerifierFichierExiste(path))
        return;
    if (ExtensionEgale(path, equipmentListExtension.toString()))
        newFromEquipmentList(path);
    else if (ExtensionEgale(path, cabinetFileExtension.toString()))
        open(path, OpeningChecks::LockThenAlreadyOpen);
    else
        AfficherMessage(tr("Format de fichier inconnu"));
}

void bindFileCommands(const Binder& bind, TMDI& frame)
{
    // The handlers keep a reference to the frame and fetch files() each time they run, so the
    // frame must outlive the bindings.
    bind.always(Cmd::New, [&frame] { frame.files().MenuFichierNouveau(); });
    bind.always(Cmd::Open, [&frame] { frame.files().MenuFichierOuvrir(); });
    bind.always(Cmd::Quit, [&frame] { frame.close(); });

    bindSavingCommands(bind, frame,
                       {Cmd::Save, Cmd::SaveAs, Cmd::SaveAll, Cmd::Close, Cmd::CloseAll});
    // Bound to a window, although the handler uses the frame alone, as the dialog's parent.
    bind.onWindow(Cmd::PrinterSetup, [&frame](FolioWindow&) { ConfigurerImprimante(&frame); });
}

} // namespace quimbel::mokran
