/*
 * Lists the drawings of a folder with check boxes, reads the one whose row becomes current, and
 * offers its layers and layouts for choosing. A new current row runs ChargerFichierCAD, which
 * fills both lists from drawing_, and then viewChanged tells the owner to look again. Check marks
 * and the current row are independent: checkedFiles() reads the former, selectedPath() the latter.
 * filling_ is raised while lists are refilled or layers are ticked in bulk, so that the signal
 * handlers do not take those changes for the user's.
 */
#include "macro_importer/import/drawing_files_page.h"

#include "core/formats/cad/cad_file.h"
#include "core/foundation/error.h"
#include "core/foundation/text/translate.h"
#include "core/model/drawing_import/drawing_files.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>

namespace quimbel::bravik {
namespace {

// The tags also end the object names of the step buttons, BtnLayout1 to BtnLayout4, so renumbering
// them renames the buttons.
constexpr int firstLayout = 1;
constexpr int previousLayout = 2;
constexpr int nextLayout = 3;
constexpr int lastLayout = 4;

// Each item whose state really changes emits itemChanged, so a caller that wants a single reaction
// raises filling_ around the call.
void checkAll(QListWidget* list, bool checked)
{
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

int countChecked(const QListWidget* list)
{
    int count = 0;
    for (int row = 0; row < list->count(); ++row)
        count += list->item(row)->checkState() == Qt::Checked ? 1 : 0;
    return count;
}

} // namespace

// The folder is held by reference: it must outlive the page, and chooseFolder() writes the new
// choice back into the caller's string. The three build methods come first because the last call
// ends in refreshCounts(), which uses the labels and lists of both files and layers.
DrawingFilesPage::DrawingFilesPage(const Form& page, QString& folder) : folder_(folder)
{
    buildFiles(page);
    buildLayers(page);
    buildLayouts(page);
    page.stretch();
    showFolder();
    ActualiserListeFichiersCAD();
}

void DrawingFilesPage::buildFiles(const Form& page)
{
    folderLabel_ = page.label().get();
    folderLabel_->setObjectName("LabDossierDXF");
    folderMissing_ = page.banner({}, Tone::error).get();
    folderMissing_->setObjectName("PanDossierDXF");
    files_ = page.list("CLBFichierCAD").get();
    files_->setMinimumHeight(160);
    const Form counts = page.row();
    fileCount_ = counts.label().get();
    fileCount_->setObjectName("LabelNbDXF");
    counts.stretch();
    counts.button("BtnTous", tr("Tous"), [this] {
        checkAll(files_, true);
        refreshCounts();
    });
    counts.button("BtnAucun", tr("Aucun"), [this] {
        checkAll(files_, false);
        refreshCounts();
    });
    const Form folder = page.row();
    folder.button("BtnParcourir", tr("Parcourir"), [this] { chooseFolder(); });
    folder.button("BtnRafraichir", tr("Rafraîchir"), [this] { ActualiserListeFichiersCAD(); });
    // The lambdas capture this while the connection lives as long as the list, so the page must
    // stay at its address for as long as the widgets can emit.
    QObject::connect(files_, &QListWidget::itemChanged, files_, [this] {
        if (!filling_)
            refreshCounts();
    });
    // The row is -1 when the list loses its current item, and then there is nothing to read.
    // viewChanged follows even when the file could not be read, so its handler must cope with a
    // null drawing().
    QObject::connect(files_, &QListWidget::currentRowChanged, files_, [this](int row) {
        if (filling_ || row < 0)
            return;
        ChargerFichierCAD();
        if (viewChanged)
            viewChanged();
    });
}

void DrawingFilesPage::buildLayers(const Form& page)
{
    const Form panel = page.group(tr("Calques"));
    layerPanel_ = panel.box().get();
    layerPanel_->setObjectName("PanCalque");
    layerCount_ = panel.label().get();
    layerCount_->setObjectName("LabLayer");
    layers_ = panel.list("CLBCalque").get();
    const Form buttons = panel.row();
    checkedLayerCount_ = buttons.label().get();
    checkedLayerCount_->setObjectName("LabelNbCalque");
    buttons.stretch();
    // Shared by the two buttons and the check boxes. The buttons copy it by value, because this
    // local is gone by the time they are clicked.
    const auto changedLayers = [this] {
        refreshCounts();
        if (viewChanged)
            viewChanged();
    };
    buttons.button("BtnCalqueAucun", tr("Aucun"), [this, changedLayers] {
        // Without the flag, unticking 40 layers would call viewChanged 40 times; with it,
        // changedLayers() reports the whole change once.
        filling_ = true;
        checkAll(layers_, false);
        filling_ = false;
        changedLayers();
    });
    buttons.button("BtnCalqueTous", tr("Tous"), [this, changedLayers] {
        filling_ = true;
        checkAll(layers_, true);
        filling_ = false;
        changedLayers();
    });
    QObject::connect(layers_, &QListWidget::itemChanged, layers_, [this, changedLayers] {
        if (!filling_)
            changedLayers();
    });
    // Stays hidden until RemplirListeCalques() finds layers to show.
    layerPanel_->hide();
}

void DrawingFilesPage::buildLayouts(const Form& page)
{
    const Form panel = page.group(tr("Présentations"));
    layoutPanel_ = panel.box().get();
    layoutPanel_->setObjectName("PanLayout");
    layoutCount_ = panel.label(tr("( Layouts )")).get();
    layoutCount_->setObjectName("LabLayout");
    layouts_ = panel.combo("CBoLayouts", {}).get();
    const Form steps = panel.row();
    const struct {
        int tag;
        const char* icon;
        const char* tip;
    } buttons[] = {
        {firstLayout, "go-first", "Première présentation"},
        {previousLayout, "go-previous", "Présentation précédente"},
        {nextLayout, "go-next", "Présentation suivante"},
        {lastLayout, "go-last", "Dernière présentation"},
    };
    for (const auto& button : buttons) {
        // Copied so that the lambda holds its own number, since the table is gone when a button is
        // clicked.
        const int tag = button.tag;
        steps.iconButton(QString("BtnLayout%1").arg(tag), button.icon, tr(button.tip),
                         [this, tag] { stepLayout(tag); });
    }
    QObject::connect(layouts_, &QComboBox::currentIndexChanged, layouts_, [this] {
        if (!filling_ && viewChanged)
            viewChanged();
    });
    layoutPanel_->hide();
}

// Moves within the list without wrapping round. With three layouts and the last one current, next
// needs 2 <= 1 and stays put. In an empty list the index is -1, next needs -1 <= -2, and last
// gives -1 again, so neither moves. A real change reaches viewChanged through the combo's own
// signal.
void DrawingFilesPage::stepLayout(int tag)
{
    const int count = layouts_->count();
    const int current = layouts_->currentIndex();
    int wanted = current;
    if (tag == firstLayout)
        wanted = 0;
    else if (tag == previousLayout && current >= 1)
        wanted = current - 1;
    else if (tag == nextLayout && current <= count - 2)
        wanted = current + 1;
    else if (tag == lastLayout)
        wanted = count - 1;
    if (wanted != current)
        layouts_->setCurrentIndex(wanted);
}

void DrawingFilesPage::chooseFolder()
{
    const QString chosen = QFileDialog::getExistingDirectory(files_, tr("Parcourir"), folder_);
    // An empty path means that the dialog was cancelled, and the folder in use stays.
    if (chosen.isEmpty())
        return;
    folder_ = QDir(chosen).absolutePath() + "/";
    showFolder();
    ActualiserListeFichiersCAD();
}

void DrawingFilesPage::showFolder()
{
    folderLabel_->setText(folder_);
    folderLabel_->setToolTip(folder_);
    // False for a missing path and for one that names a plain file; either turns the label red and
    // shows the banner.
    const bool exists = QFileInfo(folder_).isDir();
    folderLabel_->setStyleSheet(exists ? QString() : "color: red; font-weight: bold;");
    folderMissing_->setText(tr("Dossier introuvable: ") + "\n" + folder_);
    folderMissing_->setVisible(!exists);
}

// Rebuilds the list from the disk, which drops every check mark. The drawing already read and its
// layer and layout lists are left alone.
void DrawingFilesPage::ActualiserListeFichiersCAD()
{
    // Both clear() and the new items' check states emit signals that would otherwise count
    // half-filled lists or start a read.
    filling_ = true;
    files_->clear();
    for (const QString& name : listDrawingFiles(folder_)) {
        auto* item = new QListWidgetItem(name, files_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    filling_ = false;
    showFolder();
    refreshCounts();
}

QStringList DrawingFilesPage::checkedFiles() const
{
    QStringList paths;
    for (int row = 0; row < files_->count(); ++row) {
        if (files_->item(row)->checkState() == Qt::Checked)
            paths << QDir(folder_).filePath(files_->item(row)->text());
    }
    return paths;
}

QString DrawingFilesPage::selectedPath() const
{
    const QListWidgetItem* item = files_->currentItem();
    return item ? QDir(folder_).filePath(item->text()) : QString();
}

// Returns early, with the previous drawing kept, when no existing drawing file is selected. A
// failed read instead drops the drawing and reports through loadFailed before returning. On
// success the lists are filled under filling_, so viewChanged is not called from here; that is
// left to the caller.
bool DrawingFilesPage::ChargerFichierCAD()
{
    const QString path = selectedPath();
    if (path.isEmpty() || !QFileInfo(path).isFile() || !isDrawingFile(path))
        return false;
    try {
        drawing_ = cad::readDrawing(path);
    } catch (const Error& error) {
        drawing_.reset();
        if (loadFailed)
            loadFailed(error.message());
        return false;
    }
    loadedPath_ = path;
    filling_ = true;
    RemplirListeCalques();
    RemplirListeLayouts();
    filling_ = false;
    // The layers were added unticked; ticking them now shows the whole drawing at first and also
    // refreshes the counts.
    CocherCalques(true);
    return true;
}

// Needs drawing_ to hold a value, as does RemplirListeLayouts().
void DrawingFilesPage::RemplirListeCalques()
{
    layers_->clear();
    const QStringList names = drawing_->layerNames();
    for (const QString& name : names) {
        auto* item =
            new QListWidgetItem(layerLine(name, layerEntityCount(*drawing_, name)), layers_);
        // The visible line also carries the entity count, so the bare name is kept apart for
        // checkedLayers() to return.
        item->setData(Qt::UserRole, name);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    layerCount_->setText(tr("Nombre: ") + QString::number(names.size()));
    layerPanel_->setVisible(!names.isEmpty());
}

void DrawingFilesPage::RemplirListeLayouts()
{
    layouts_->clear();
    const int count = int(drawing_->layouts.size());
    for (const cad::Layout& layout : drawing_->layouts)
        layouts_->addItem(layout.name);
    layouts_->setCurrentIndex(0);
    layoutCount_->setText(tr("( Layouts: ") + QString::number(count) + " )");
    // A single layout leaves nothing to choose, so the panel is hidden for exactly one.
    layoutPanel_->setVisible(count != 1);
}

void DrawingFilesPage::CocherCalques(bool checked)
{
    filling_ = true;
    checkAll(layers_, checked);
    filling_ = false;
    refreshCounts();
}

// Recounts both lists from their check boxes: 3 ticked files out of 12 show as "3 / 12", and 5
// ticked layers as "[ 5 ]".
void DrawingFilesPage::refreshCounts()
{
    fileCount_->setText(QString::number(countChecked(files_)) + " / " +
                        QString::number(files_->count()));
    checkedLayerCount_->setText("[ " + QString::number(countChecked(layers_)) + " ]");
}

QStringList DrawingFilesPage::checkedLayers() const
{
    QStringList names;
    for (int row = 0; row < layers_->count(); ++row) {
        if (layers_->item(row)->checkState() == Qt::Checked)
            names << layers_->item(row)->data(Qt::UserRole).toString();
    }
    return names;
}

bool DrawingFilesPage::hasLayers() const
{
    return layers_->count() > 0;
}

int DrawingFilesPage::layout() const
{
    // The combo gives -1 when it is empty; callers get 0 instead and must still check it against
    // the number of layouts.
    return std::max(layouts_->currentIndex(), 0);
}

} // namespace quimbel::bravik
