#include "core/editor/online/library_folders_dialog.h"

#include "core/editor/online/library_slot.h"
#include "core/editor/online/web_links.h"
#include "core/foundation/desktop/standard_folders.h"
#include "core/foundation/error.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/files/symbol_libraries.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/text/translate.h"
#include "core/model/library/library_configuration.h"
#include "core/widgets/dialog/file_chooser.h"

#include <QDir>
#include <QListWidget>

namespace quimbel {

namespace {

const char* const configurationMask = "*.ZVLIB";

std::array<QString*, 5> configuredFolders()
{
    TOptionDossier& options = OptionDossier;
    return {&options.ZV_Librairie, &options.ZV_RepSym1, &options.ZV_RepSym2, &options.ZV_RepSym3,
            &options.ZV_RepSym4};
}

QString& folderSetting(std::size_t index)
{
    return *configuredFolders()[index + 1];
}

std::array<QString, 4> initialFolders()
{
    TOptionDossier defaults = OptionDossierDefaut();
    InitialiserOptionDossier(defaults, TSoft::ZV);
    return {defaults.ZV_RepSym1, defaults.ZV_RepSym2, defaults.ZV_RepSym3, defaults.ZV_RepSym4};
}

QString asFolder(const QString& path)
{
    return path.endsWith('/') ? path : path + '/';
}

QPushButton* linkButton(QPushButton* button)
{
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet("text-align: left; padding: 0 2px;");
    return button;
}

} // namespace

TDlgConfigLib::TDlgConfigLib(QWidget* parent)
    : FormDialog(parent, "DlgConfigLib", tr("Configuration rapide des librairies"))
{
    setHelpTopic("Dlg_ConfigRapideLibrairie");
    for (std::size_t index = 0; index < old_.size(); ++index)
        old_[index] = *configuredFolders()[index];
    rootValid_ = QDir(OptionDossier.ZV_Librairie).exists();

    Form root = addGroup(tr("Dossier racine des librairies"));
    Form rootRow = root.row();
    rootLabel_ = linkButton(rootRow.button("LabRepLibrairie", {}, [this] { browseRoot(); }));
    rootRow.stretch();
    rootRow.button(
        "BitBtn5", tr("Parcourir..."), [this] { browseRoot(); }, "document-open-folder");
    rootRow.button(
        "BitBtn4", tr("Défaut"), [this] { restoreDefaults(); }, "edit-undo");

    Form columns = form().row();
    buildLibraryList(columns.column());
    buildSlots(columns.column());
    buildConfigurationFiles(addGroup(tr("Configurations")));
    addButton(
        "BtnVid", tr("Vidéo : Librairie"),
        [] { OuvrirVideoTutoriel(libraryVideoTopic, libraryVideoPart); }, "media-playback-start");

    if (!rootValid_) {
        AfficherMessage(OptionDossier.ZV_Librairie +
                        tr(": Dossier racine des librairies invalide.\r\rLa configuration rapide "
                           "des librairie est impossible.\r\r( Utiliser le bouton Parcourir pour "
                           "sélectionner un dossier racine valide\rou le bouton Defaut pour "
                           "retrouver la configuration initialle. )"));
    }
    ListerLibrairies();
    ActualiserAffichage();
    listConfigurationFiles();
    includeRoot_->setChecked(OptionDossier.InclureDossierRacine);
}

void TDlgConfigLib::buildLibraryList(Form form)
{
    Form list = form.group(tr("Librairies disponibles"));
    libraries_ = list.list("LBLib");
    libraries_->setDragEnabled(true);
    libraries_->setDragDropMode(QAbstractItemView::DragOnly);
    connect(libraries_, &QListWidget::itemPressed, this, [this] { selectLibrary(); });
    connect(libraries_, &QListWidget::currentRowChanged, this, [this] { selectLibrary(); });
    selected_ = list.label("[ - ]").named("LabClic");
    selected_->setWordWrap(true);
}

void TDlgConfigLib::buildSlots(Form form)
{
    Form folders = form.group(tr("Dossiers symboles"));
    dragHint_ = folders.label(tr("Glisser / Déposer sur un ")).named("LabHint1");
    dragHint2_ = folders.label(tr("des rectangles D1 à D4")).named("LabHint2");
    for (std::size_t index = 0; index < slots_.size(); ++index) {
        const int number = int(index) + 1;
        slots_[index] = folders.add(
            new LibrarySlot([this] { return rootValid_; }, [this, index] { dropOn(int(index)); }),
            QString("PanD%1").arg(number), QString("D%1").arg(number));
        folderLabels_[index] = linkButton(folders.button(QString("LabD%1").arg(number), {},
                                                         [this, index] { browseFolder(index); }));
    }
}

void TDlgConfigLib::buildConfigurationFiles(Form form)
{
    Form columns = form.row();
    Form listColumn = columns.column();
    filesFolder_ = listColumn.label().named("LabFLB");
    files_ = listColumn.list("FLB", tr("Configurations disponibles"));
    Form actions = columns.column();
    activeLabel_ = actions.info("LabZVLIB", tr("Config. active"), tr("- Aucune -"));
    Form listed = actions.row();
    listed.button(
        "BtnOuvrir1", tr("Ouvrir"), [this] { openSelected(); }, "document-open");
    listed.button(
        "BtnSauver1", tr("Sauver"), [this] { saveActive(); }, "document-save");
    listed.button(
        "BtnSuppr1", tr("Supprimer"), [this] { deleteSelected(); }, "edit-delete");
    Form other = actions.row(tr("Autre dossier"));
    other.button(
        "BtnOuvrir2", tr("Ouvrir..."), [this] { openOther(); }, "document-open");
    other.button(
        "BtnSauver2", tr("Sauver sous..."), [this] { saveAs(); }, "document-save-as");
    includeRoot_ = actions
                       .check("CBRacine", tr("Inclure aussi le dossier racine dans la "
                                             "configuration"))
                       .transient();
    actions.stretch();
}

void TDlgConfigLib::ListerLibrairies()
{
    libraries_->clear();
    libraries_->setSortingEnabled(false);
    const QDir root(OptionDossier.ZV_Librairie);
    QStringList names;
    for (const QString& entry : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (entry.startsWith("sym_", Qt::CaseInsensitive))
            names << entry.mid(4);
    }
    if (names.isEmpty()) {
        libraries_->addItems({tr("Aucun dossier de type sym_XXXXXX"), tr("dans le dossier: "),
                              OptionDossier.ZV_Librairie});
        return;
    }
    libraries_->addItems(names);
    libraries_->setSortingEnabled(true);
    libraries_->sortItems();
}

void TDlgConfigLib::ActualiserAffichage()
{
    rootLabel_->setText(rootValid_ ? OptionDossier.ZV_Librairie
                                   : OptionDossier.ZV_Librairie +
                                         tr(": Dossier racine des librairies invalide"));
    rootLabel_->setStyleSheet(rootValid_ ? "text-align: left; padding: 0 2px;"
                                         : "text-align: left; padding: 0 2px; color: red; "
                                           "font-weight: bold;");
    dragHint_->setVisible(rootValid_);
    dragHint2_->setVisible(rootValid_);
    for (std::size_t index = 0; index < slots_.size(); ++index)
        showSlot(index);
}

void TDlgConfigLib::showSlot(std::size_t index)
{
    const QString& folder = folderSetting(index);
    folderLabels_[index]->setText(folder);
    using State = LibrarySlot::State;
    LibrarySlot* slot = slots_[index];
    if (!rootValid_) {
        slot->showState(State::InvalidRoot, tr(" Dossier racine des librairies invalide"));
    } else if (folder.isEmpty()) {
        slot->showState(State::Unset, tr(" Dossier non configuré / non défini"));
    } else if (const auto name = NomLibrairieAffiche(OptionDossier.ZV_Librairie, folder)) {
        slot->showState(State::Library, "   " + *name);
    } else {
        slot->showState(State::Elsewhere, tr(" Dossier valide, mais situé ailleurs"));
    }
}

void TDlgConfigLib::selectLibrary()
{
    if (!rootValid_)
        return;
    const QListWidgetItem* item = libraries_->currentItem();
    current_ = item ? OptionDossier.ZV_Librairie + "sym_" + item->text() + "/" : QString();
    selected_->setText(current_.isEmpty() ? QString("[ - ]") : current_);
    if (firstDrag_) {
        firstDrag_ = false;
        for (QLabel* hint : {dragHint_, dragHint2_}) {
            QFont font = hint->font();
            font.setBold(true);
            font.setItalic(true);
            hint->setFont(font);
        }
    }
}

void TDlgConfigLib::dropOn(int slot)
{
    if (!rootValid_ || current_.isEmpty())
        return;
    folderSetting(std::size_t(slot)) = current_;
    ActualiserAffichage();
    dragHint_->hide();
    dragHint2_->hide();
}

void TDlgConfigLib::setRoot(const QString& root)
{
    OptionDossier.ZV_Librairie = asFolder(root);
    rootValid_ = QDir(OptionDossier.ZV_Librairie).exists();
    ListerLibrairies();
    ActualiserAffichage();
}

void TDlgConfigLib::browseRoot()
{
    if (const auto folder = SelectionnerDir(this, OptionDossier.ZV_Librairie))
        setRoot(*folder);
}

void TDlgConfigLib::browseFolder(std::size_t index)
{
    if (const auto folder = SelectionnerDir(this, folderSetting(index))) {
        folderSetting(index) = asFolder(folder->toLower());
        ActualiserAffichage();
    }
}

void TDlgConfigLib::restoreDefaults()
{
    const QString root = DossierDocumentsPublicsSuite();
    setRoot(root);
    const std::array<const char*, 4> names = {"sym_electrotech/", "sym_electrotech1/",
                                              "sym_electronique/", "sym_armoire/"};
    for (std::size_t index = 0; index < names.size(); ++index)
        folderSetting(index) = OptionDossier.ZV_Librairie + names[index];
    ActualiserAffichage();
}

void TDlgConfigLib::listConfigurationFiles()
{
    const QString folder = OptionDossier.ZV_RepExt;
    filesFolder_->setText("( " + CheminCourtDossier(folder) + " )");
    filesFolder_->setToolTip(folder);
    files_->clear();
    files_->addItems(QDir(folder).entryList({configurationMask}, QDir::Files, QDir::Name));
}

QString TDlgConfigLib::selectedFile() const
{
    const QListWidgetItem* item = files_->currentItem();
    return item ? QDir(OptionDossier.ZV_RepExt).filePath(item->text()) : QString();
}

void TDlgConfigLib::load(const QString& path)
{
    activeFile_ = path;
    activeLabel_->setText(QFileInfo(path).fileName());
    const LibraryConfiguration read =
        LireConfigLib(path, initialFolders(), includeRoot_->isChecked());
    for (std::size_t index = 0; index < read.folders.size(); ++index)
        folderSetting(index) = read.folders[index];
    if (read.root) {
        if (!read.root->isEmpty() && QDir(*read.root).exists())
            setRoot(*read.root);
        else if (!read.root->isEmpty())
            AfficherMessage(*read.root + tr(": \rDossier racine des librairies invalide"));
        else
            AfficherMessage(tr("Cette configuration ne contient pas de dossier racine."));
    }
    ActualiserAffichage();
}

void TDlgConfigLib::openSelected()
{
    const QString path = selectedFile();
    if (path.isEmpty()) {
        AfficherMessage(tr("Il faut sélectionner un fichier"));
        return;
    }
    load(path);
}

void TDlgConfigLib::openOther()
{
    const auto path =
        chooseFileToOpen(this, {.filter = tr("Configuration des librairies D1 à D4 ZVLIB|*.zvlib"),
                                .folder = OptionDossier.ZV_RepExt,
                                .defaultSuffix = "ZVLIB"});
    if (path)
        load(*path);
}

void TDlgConfigLib::save(const QString& path)
{
    LibraryConfiguration configuration;
    for (std::size_t index = 0; index < configuration.folders.size(); ++index)
        configuration.folders[index] = folderSetting(index);
    if (includeRoot_->isChecked())
        configuration.root = OptionDossier.ZV_Librairie;
    try {
        EcrireConfigLib(path, configuration);
    } catch (const Error& failure) {
        AfficherMessage(QString::fromStdString(failure.what()), MessageKind::Error);
    }
}

void TDlgConfigLib::saveActive()
{
    if (activeFile_.isEmpty()) {
        AfficherMessage(tr("Aucune configuration active"));
        return;
    }
    if (!QFileInfo::exists(activeFile_)) {
        AfficherMessage(activeFile_ + tr(": Ce fichier est introuvable"));
        return;
    }
    save(activeFile_);
}

void TDlgConfigLib::saveAs()
{
    const auto path =
        chooseFileToSave(this, {.filter = tr("Configuration des librairies D1 à D4 ZVLIB|*.zvlib"),
                                .folder = OptionDossier.ZV_RepExt,
                                .defaultSuffix = "ZVLIB"});
    if (!path)
        return;
    save(*path);
    listConfigurationFiles();
}

void TDlgConfigLib::deleteSelected()
{
    const QString path = selectedFile();
    if (path.isEmpty()) {
        AfficherMessage(tr("Il faut sélectionner un fichier"));
        return;
    }
    if (!confirm(path + tr(": \r\rCe fichier Configuration va être définitivement supprimé.\r\r"
                           "Poursuivre  ?"),
                 MessageKind::Warning))
        return;
    QFile::remove(path);
    listConfigurationFiles();
}

void TDlgConfigLib::apply()
{
    OptionDossier.InclureDossierRacine = includeRoot_->isChecked();
    for (QString* field : configuredFolders())
        EcrireCleDossierCommun(field);
    EcrireCleDossierCommun(&OptionDossier.InclureDossierRacine);
}

void TDlgConfigLib::reject()
{
    for (std::size_t index = 0; index < old_.size(); ++index)
        *configuredFolders()[index] = old_[index];
    FormDialog::reject();
}

} // namespace quimbel
