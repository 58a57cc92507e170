/*
 * Takes a project through its life in the main window: new, opened, saved, closed, and checked
 * before it is worked on. The methods share state_, which owns the open documents and holds the
 * flags for unsaved work. Nouveau() and Ouvrir() first ask about unsaved changes and stop there on
 * a cancel; after that the old project is closed before the state and the tabs are filled again.
 * Errors thrown while a project is read, or while project or documents are written, are caught
 * here, shown in a box and reported as false.
 */
#include "core/foundation/error.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/text/translate.h"
#include "core/model/cabinet/file/cabinet_file.h"
#include "core/model/schematic/file/schematic_file.h"
#include "core/widgets/controls/page_control.h"
#include "core/widgets/dialog/file_chooser.h"
#include "project_printer/preview/folio_hint.h"
#include "project_printer/window/main_window.h"

#include <QDir>
#include <QFileInfo>
#include <QRadioButton>

namespace quimbel::tessup {
namespace {

using enum TNatureFolio;

const QString projectFilter = QObject::tr("Projet Tessup ZVP|*.zvp");

// True means that the user has been told and the caller should stop.
bool warnIfMissing(const QString& path)
{
    if (QFileInfo(path).isFile())
        return false;
    AfficherMessage('"' + path + "\"\r\r" + QObject::tr("Ce fichier est introuvable"));
    return true;
}

} // namespace

// Tells the caller whether it may go on and drop the current project. It concerns the project file
// only; changes to the schematic and the cabinet are offered separately in closeProject().
bool TChild::SaveProjectPrompt()
{
    if (!state_.ProjetSale)
        return true;
    const Answer answer =
        AfficherMessage('"' + state_.Fusion.FileName + "\"\r\r" +
                            tr("Ce fichier a été modifié, mais pas sauvé.\r\rSauver ce fichier ?"),
                        MessageKind::Confirmation, Buttons::YesNoCancel);
    if (answer == Answer::Cancel)
        return false;
    if (answer == Answer::Yes) {
        Sauver();
        // Sauver() returns nothing, so the flag tells how it went: saveTo() clears it only after a
        // successful write. A cancelled file dialog or a failed write leaves it set, and the
        // caller then stops.
        return !state_.ProjetSale;
    }
    // The user gave up the changes, so a further call must not ask about them again.
    state_.ProjetSale = false;
    return true;
}

void TChild::closeProject()
{
    if (offerAtClose_->isChecked() && !state_.SLModification.empty()) {
        QString text = tr("Le schéma et/ou l'armoire ont été modifiés\rlors des précédentes "
                          "opérations dans Tessup.\r\r");
        if (state_.Sch)
            text += tr("Schéma: ") + state_.Fusion.FichierSch.Fichier + '\r';
        if (state_.Arm)
            text += tr("Armoire: ") + state_.Fusion.FichierArm.Fichier + '\r';
        text += '\r' + tr("Liste des modifications réalisées") + ": \r";
        for (const QString& line : state_.SLModification)
            text += " - " + line + '\r';
        text += '\r' + tr("Voulez vous sauver le schéma et/ou l'armoire") + " ?\r( " +
                tr("Dans la négative, les modifications réalisées sur le schéma et/ou l'armoire "
                   "seront perdues.") +
                " )";
        if (confirm(text))
            saveDocuments();
    }
    hint_->forget();
    state_.OExport.clear();
    // These pointers are the sole owners of the documents, so whatever raw pointer was taken
    // through document() or open() is dead from here on.
    state_.Sch.reset();
    state_.Arm.reset();
    state_.Fusion.FreeClearListe();
    schematic_->clear();
    cabinet_->clear();
    merge_->clear();
    refillTitleBlockChoice();
}

// Writes the schematic first, then the cabinet, each to the path held in the project. If the
// cabinet fails, the schematic is already written and its flag cleared, while ArmoireSale and the
// list of changes remain.
bool TChild::saveDocuments()
{
    try {
        if (state_.Sch) {
            writeSchematic(*state_.Sch, state_.Fusion.FichierSch.Fichier);
            state_.SchemaSale = false;
        }
        if (state_.Arm) {
            writeCabinet(*state_.Arm, state_.Fusion.FichierArm.Fichier);
            state_.ArmoireSale = false;
        }
        // Reached only when neither write has thrown, so the list still stands after a partial
        // save.
        state_.SLModification.clear();
        return true;
    } catch (const Error& failure) {
        AfficherBoiteMessage(failure.message(), MessageKind::Error);
        return false;
    }
}

void TChild::newProjectState()
{
    state_.Fusion.Init();
    state_.ProjetNouveau = true;
    state_.ProjetSale = false;
    state_.SchemaSale = false;
    state_.ArmoireSale = false;
    // The counter starts at 1 and is raised before use, so the first call names its project with
    // 2. Opening a file does not touch it.
    ++state_.ProjetCtr;
    state_.Fusion.FileName = provisionalName(state_.ProjetCtr);
}

void TChild::Nouveau()
{
    if (!SaveProjectPrompt())
        return;
    closeProject();
    newProjectState();
    tabs_->setCurrentIndex(0);
}

void TChild::Ouvrir()
{
    if (!SaveProjectPrompt())
        return;
    const auto path = chooseFileToOpen(
        this,
        {.filter = projectFilter, .folder = OptionDossier.ZVP_Projet, .defaultSuffix = "zvp"});
    // Checked before the path is added to the recent projects, so that a missing file does not
    // enter that list.
    if (!path || warnIfMissing(*path))
        return;
    AjouterProjetRecent(options_, *path);
    OuvrirProjet(*path);
}

// Does not ask about unsaved project changes; a caller such as Ouvrir() has to run
// SaveProjectPrompt() beforehand. False means that the file was missing or unreadable and that the
// project open until now is untouched.
bool TChild::OuvrirProjet(const QString& path)
{
    if (warnIfMissing(path))
        return false;
    // The file is read into a separate object, and the current project is closed only once that
    // has worked.
    TFusion read;
    read.FileName = path;
    try {
        read.LireFichier();
    } catch (const Error& failure) {
        AfficherBoiteMessage(failure.message(), MessageKind::Error);
        return false;
    }
    closeProject();
    // Has to be set before openDocuments(), which resolves relative document paths against the
    // folder of this file.
    state_.Fusion.FileName = path;
    state_.Fusion.FichierSch = read.FichierSch;
    state_.Fusion.FichierArm = read.FichierArm;
    for (const TNatureFolio nature : {nfSchema, nfArmoire}) {
        TListFolioFusion& from = read.sideList(nature);
        // Taking the first entry each time and appending it keeps the order and empties the
        // source: A, B, C arrive as A, B, C.
        while (!from.empty())
            state_.Fusion.sideList(nature).append(from.take(0));
    }
    while (!read.LFusion.empty())
        state_.Fusion.LFusion.append(read.LFusion.take(0));
    openDocuments();
    state_.ProjetNouveau = false;
    state_.ProjetSale = false;
    // Cleared only now, since closeProject() above still needs the old list for its question.
    state_.SLModification.clear();
    setCaption();
    return true;
}

void TChild::openDocuments()
{
    openDocument(*schematic_);
    openDocument(*cabinet_);
    // Comes after both documents are loaded, because it hands the pointers of both to the
    // project's folios.
    state_.relink();
    merge_->refill();
    refillTitleBlockChoice();
}

// Finds the document of one tab, loads it and shows the outcome. The path is settled in steps: a
// relative one is joined to the project folder, then, if no file is there, one of the same name
// beside the project is offered. With the project in /p and sub/x stored, /p/sub/x is tried first
// and /p/x offered next.
void TChild::openDocument(DocumentTab& tab)
{
    const bool schematic = tab.nature() == nfSchema;
    // A reference into the project, so a path corrected below is also the one written at the next
    // save.
    TFichierFusion& file = state_.Fusion.fichier(tab.nature());
    const QString name = QFileInfo(file.Fichier).fileName();
    const QString projectFolder = QFileInfo(state_.Fusion.FileName).absolutePath();
    // A shipped project names its documents from its own folder.
    if (!file.Fichier.isEmpty() && QFileInfo(file.Fichier).isRelative())
        file.Fichier = QDir(projectFolder).filePath(file.Fichier);
    if (!file.Fichier.isEmpty() && !QFileInfo(file.Fichier).isFile()) {
        const QString beside = QDir(projectFolder).filePath(name);
        if (QFileInfo(beside).isFile() &&
            confirm(name + ": \r\r" + tr("Ce fichier est introuvable dans le dossier") + ": \r" +
                    QFileInfo(file.Fichier).absolutePath() + "\r\r" +
                    tr("Mais est présent dans le dossier du projet") + ": \r" + projectFolder +
                    "\r\r" +
                    (schematic ? tr("Voulez vous utiliser ce schéma ?")
                               : tr("Voulez vous utiliser cette armoire ?"))))
            file.Fichier = beside;
    }
    // An empty path never reaches load(); it counts as not read and gets its own message further
    // down.
    file.LectureOK = !file.Fichier.isEmpty() && tab.load(file.Fichier);
    if (file.LectureOK) {
        tab.showLoaded();
        return;
    }
    const QString impossible = schematic ? tr("L'ouverture du schéma est donc impossible.")
                                         : tr("L'ouverture de l'armoire est donc impossible.");
    if (file.Fichier.isEmpty()) {
        AfficherMessage(state_.Fusion.FileName + ": \r\r" +
                            (schematic ? tr("Ce projet ne contient pas de schéma.")
                                       : tr("Ce projet ne contient pas d'armoire.")),
                        MessageKind::Information);
        return;
    }
    tab.showMissing(file.Fichier);
    const QString folder = QFileInfo(file.Fichier).absolutePath();
    if (QFileInfo(folder).isDir())
        AfficherMessage(name + ": \r\r" + tr("Ce fichier est introuvable dans le dossier") +
                        ": \r" + folder + "\r\r" + impossible);
    else
        AfficherMessage(folder + ": \r\r" + tr("Ce dossier n'existe pas.") + "\r\r" + impossible);
}

bool TChild::saveTo(const QString& path)
{
    // EcrireFichier() takes no path, so the name has to be changed before the write; the old one
    // is kept to put back if the write throws.
    const QString previous = state_.Fusion.FileName;
    state_.Fusion.FileName = path;
    try {
        state_.Fusion.EcrireFichier();
    } catch (const Error& failure) {
        state_.Fusion.FileName = previous;
        AfficherBoiteMessage(failure.message(), MessageKind::Error);
        return false;
    }
    state_.ProjetSale = false;
    return true;
}

void TChild::Sauver()
{
    if (state_.Fusion.FichierSch.Fichier.isEmpty() && state_.Fusion.FichierArm.Fichier.isEmpty()) {
        AfficherMessage(tr("Un projet doit contenir au minimum un schéma ou une armoire."));
        return;
    }
    // A new project has only a provisional name and no file yet, so the user must choose one.
    if (state_.ProjetNouveau) {
        SauverSous();
        return;
    }
    saveTo(state_.Fusion.FileName);
}

void TChild::SauverSous()
{
    if (state_.Fusion.FichierSch.Fichier.isEmpty() && state_.Fusion.FichierArm.Fichier.isEmpty()) {
        AfficherMessage(tr("Un projet doit contenir au minimum un schéma ou une armoire."));
        return;
    }
    const auto path = chooseFileToSave(this, {.filter = projectFilter,
                                              .folder = OptionDossier.ZVP_Projet,
                                              .fileName = state_.Fusion.FileName,
                                              .defaultSuffix = "zvp"});
    if (!path)
        return;
    // An unchanged project may fail to be written too: the result, not the flag, tells.
    if (!saveTo(*path))
        return;
    // Only after a successful write does the project count as having a file, so that Sauver() can
    // write to it directly from then on.
    state_.ProjetNouveau = false;
    setCaption();
    AjouterProjetRecent(options_, *path);
}

bool TChild::ProjetValide() const
{
    // Both documents are required here, although Sauver() accepts a project with just one. The
    // schematic is tested first, and the first failure gives the only message.
    for (const TNatureFolio nature : {nfSchema, nfArmoire}) {
        const TFichierFusion& file =
            nature == nfSchema ? state_.Fusion.FichierSch : state_.Fusion.FichierArm;
        if (file.LectureOK && state_.document(nature))
            continue;
        AfficherMessage((nature == nfSchema ? tr("Ce projet n'est pas valide ( Schéma ): ")
                                            : tr("Ce projet n'est pas valide ( Armoire ): ")) +
                        "\r\r" + tr("Fichier non trouvé: \r") + file.Fichier + "\r\r" +
                        tr("Action impossible") + ".");
        return false;
    }
    return true;
}

} // namespace quimbel::tessup
