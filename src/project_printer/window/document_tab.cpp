/*
 * Runs the tab of one document, schematic or cabinet according to nature_: its file, its folio
 * list and its preview. The documents and lists live in the shared ProjectState; the tab changes
 * them and calls hooks_.listsChanged so that the window can follow. open and reread both go
 * through load, which swaps the document, then update the project's lists, and then showLoaded
 * fills the widgets. FolioActif_ is the line that the label, the preview and the page warning
 * refer to.
 */
#include "project_printer/window/document_tab.h"

#include "core/foundation/error.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"
#include "core/model/cabinet/file/cabinet_file.h"
#include "core/model/schematic/file/schematic_file.h"
#include "core/widgets/controls/paint_box.h"
#include "core/widgets/dialog/file_chooser.h"
#include "core/widgets/form/form.h"
#include "project_printer/project/document_checks.h"
#include "project_printer/project/document_reread.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

namespace quimbel::tessup {
namespace {

constexpr int warningOrange = 43775;

// Gives the folder with native separators and a closing one: on Linux "/plans/a.kvs" gives
// "/plans/".
QString folderOf(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absolutePath()) + QDir::separator();
}

} // namespace

DocumentTab::DocumentTab(const Form& page, TNatureFolio nature, ProjectState& state,
                         DocumentTabHooks hooks)
    : nature_(nature), state_(state), hooks_(std::move(hooks))
{
    const Form columns = page.row();
    const Form left = columns.column();
    buildFilePanel(left);
    buildFolioList(left);
    const Form right = columns.column();
    folioLabel_ = right.label().named("LabFolio" + natureSuffix(nature));
    warning_ = right.banner({}).named("PanAvertissement" + natureSuffix(nature));
    warning_->setStyleSheet(
        QString("background: %1; color: black;").arg(TColor{warningOrange}.toQColor().name()));
    warning_->hide();
    missing_ = right.group(tr("Fichier absent"));
    missingLines_ = Form(missing_).label().named("LabAbsent" + natureSuffix(nature));
    missing_->hide();
    preview_ = right.add(new FolioPreview(
        [this](QPainter& painter, const QRect& area, const Sheet& sheet) {
            // The choices are asked for at each painting, so a redraw is enough to show a changed
            // choice.
            paintTabPreview(painter, area, sheet, hooks_.choices());
        },
        {.caption = false, .minimumSize = {300, 240}}));
    preview_->setObjectName("Apercu" + natureSuffix(nature));
    preview_->picture()->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives relative to the picture; the popup hook gets it in screen coordinates.
    // The lambda holds `this`, so the tab must live as long as the picture can send the signal.
    QObject::connect(
        preview_->picture(), &QWidget::customContextMenuRequested,
        [this](const QPoint& at) { hooks_.popup(preview_->picture()->mapToGlobal(at)); });
    // Comes last because it writes to the labels, the list and the preview created above.
    clear();
}

void DocumentTab::buildFilePanel(const Form& form)
{
    const Form file = form.group(tr("Fichier"));
    folder_ = file.label().named("LabDossier" + natureSuffix(nature_));
    fileName_ = file.label().named("LabFichier" + natureSuffix(nature_));
    // A long path wraps rather than widening the tab.
    for (QLabel* label : {folder_, fileName_}) {
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        label->setWordWrap(true);
    }
    const Form buttons = file.row();
    buttons.button(
        "BtnOuvrir" + natureSuffix(nature_), tr("Ouvrir"), [this] { open(); }, "document-open");
    buttons.button(
        "BtnRelire" + natureSuffix(nature_),
        nature_ == TNatureFolio::nfSchema ? tr("Relire le schéma") : tr("Relire l'armoire"),
        [this] { reread(); }, "view-refresh");
    buttons.stretch();
}

void DocumentTab::buildFolioList(const Form& form)
{
    const Form group = form.group(tr("Folios"));
    count_ = group.label().named("LabNombre" + natureSuffix(nature_));
    folios_ = group.list("LBFolio" + natureSuffix(nature_));
    folios_->setToolTip(tr("Liste des folios"));
    folios_->setMouseTracking(true);
    folios_->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(folios_, &QListWidget::currentRowChanged, [this](int line) {
        // Qt reports row -1 when the list loses its current row, as on emptying; that is not a
        // choice of the user and FolioActif_ keeps its value.
        if (line >= 0)
            chooseFolio(line);
    });
    QObject::connect(folios_, &QWidget::customContextMenuRequested,
                     [this](const QPoint& at) { hooks_.popup(folios_->mapToGlobal(at)); });
    const Form boxes = group.row();
    const QStringList captions = {tr("Index"), tr("Numéro"), tr("Nom"), tr("Format")};
    for (int box = 0; box < 4; ++box) {
        // The first three boxes start checked and the format starts unchecked; their object names
        // end in 1 to 4. composition() depends on this order.
        display_.at(box) = boxes.check("CBFolio" + natureSuffix(nature_) + QString::number(box + 1),
                                       captions.at(box), box < 3);
        QCheckBox* check = display_.at(box);
        // `clicked` answers to the user and not to setChecked, so displayBoxChanged can check a
        // box again without being called a second time.
        QObject::connect(check, &QCheckBox::clicked, [this, check] { displayBoxChanged(check); });
    }
}

TCompositionNomFolio DocumentTab::composition() const
{
    return {display_[0]->isChecked(), display_[1]->isChecked(), display_[2]->isChecked(),
            display_[3]->isChecked()};
}

// Applies a new choice of name parts to the folio list and to the side list of the project. At
// least one box has to stay checked, or the folios would have no text to show.
void DocumentTab::displayBoxChanged(QCheckBox* box)
{
    if (std::ranges::none_of(display_, &QCheckBox::isChecked)) {
        // The box just clicked was the last one checked; restoring it brings back the previous
        // composition, so nothing needs refilling.
        box->setChecked(true);
        AfficherMessage(tr("Il faut sélectionner au minimum une case."));
        return;
    }
    // Without a document there is nothing to rename. The boxes are read again when one is opened.
    if (!state_.document(nature_))
        return;
    fillFolioList();
    TListFolioFusion& side = state_.Fusion.sideList(nature_);
    side.CompositionNomFolio = composition();
    side.ActualiserNomFolio();
    hooks_.listsChanged();
    chooseFolio(FolioActif_);
}

// Replaces the document in the state and tells whether a new one is in place. The old one is
// dropped first and does not come back on failure: after false, the state holds no document of
// this nature. Recording the path and LectureOK is left to the caller.
bool DocumentTab::load(const QString& path)
{
    if (nature_ == TNatureFolio::nfSchema) {
        // OExport is cleared before the schematic it was loaded from is destroyed.
        state_.OExport.clear();
        state_.Sch.reset();
    } else
        state_.Arm.reset();
    // The links are renewed here as well as at the end, since the ways out below leave without a
    // document.
    state_.relink();
    if (!QFileInfo(path).isFile())
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor on each way out, whether the read succeeds, fails or throws something
    // other than Error.
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    try {
        if (nature_ == TNatureFolio::nfSchema)
            state_.Sch = std::make_unique<TSchema>(readSchematic(path));
        else
            state_.Arm = std::make_unique<TArmoire>(readCabinet(path));
    } catch (const Error& failure) {
        AfficherBoiteMessage(failure.message(), MessageKind::Error);
        return false;
    }
    // Both branches are cast to the base class because the conditional operator needs one common
    // type.
    FolioDocument& read = nature_ == TNatureFolio::nfSchema
                              ? static_cast<FolioDocument&>(*state_.Sch)
                              : static_cast<FolioDocument&>(*state_.Arm);
    checkLoadedDocument(read, nature_);
    if (nature_ == TNatureFolio::nfSchema)
        state_.OExport.load(*state_.Sch);
    state_.relink();
    return true;
}

void DocumentTab::open()
{
    const bool schematic = nature_ == TNatureFolio::nfSchema;
    const auto path =
        chooseFileToOpen(folios_->window(), {.filter = schematic ? tr("Schéma Zarvel KVS|*.kvs")
                                                                 : tr("Vue armoire MKVU|*.mkvu"),
                                             .fileName = state_.Fusion.fichier(nature_).Fichier,
                                             .defaultSuffix = schematic ? "kvs" : "mkvu"});
    if (!path)
        return;
    TFichierFusion& file = state_.Fusion.fichier(nature_);
    // The path is stored after a successful load, so a failed one keeps the former path, with
    // LectureOK false.
    if (!load(*path)) {
        file.LectureOK = false;
        return;
    }
    state_.ProjetSale = true;
    file.LectureOK = true;
    file.Fichier = *path;
    TListFolioFusion& side = state_.Fusion.sideList(nature_);
    // The composition goes into the list before the list is set up from the document, so that the
    // choice of the boxes is already there.
    side.CompositionNomFolio = composition();
    side.InitDepuisDocument(*state_.document(nature_), nature_);
    showLoaded();
    hooks_.listsChanged();
}

// Reads the same file again and fits the project to it. Unlike open, which sets up the side list
// afresh, it goes through reconcileDocument, which gets the whole project because folios of this
// document may also stand in the merged order.
void DocumentTab::reread()
{
    TFichierFusion& file = state_.Fusion.fichier(nature_);
    // The file is looked for before load is called, because load drops the open document first;
    // with the file gone, the document stays as it is.
    if (!QFileInfo(file.Fichier).isFile() || !load(file.Fichier))
        return;
    state_.ProjetSale = true;
    file.LectureOK = true;
    TListFolioFusion& side = state_.Fusion.sideList(nature_);
    side.CompositionNomFolio = composition();
    const RereadReport report =
        reconcileDocument(state_.Fusion, *state_.document(nature_), nature_);
    showLoaded();
    hooks_.listsChanged();
    AfficherMessage(rereadMessage(report, nature_), MessageKind::Information);
}

void DocumentTab::showFile(const QString& path)
{
    folder_->setText(tr("Dossier: ") + folderOf(path));
    fileName_->setText(tr("Fichier: ") + QFileInfo(path).fileName());
}

void DocumentTab::showLoaded()
{
    missing_->hide();
    showFile(state_.Fusion.fichier(nature_).Fichier);
    fillFolioList();
    // The chosen line carries over from the previous document. If it was 5 and the new document
    // has 3 folios, chooseFolio finds 5 >= 3 and shows the folio as not defined.
    chooseFolio(FolioActif_);
}

// Fills and shows the panel for an absent file; it stays until showLoaded or clear hides it.
void DocumentTab::showMissing(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    missingLines_->setText(tr("Erreur: Fichier non trouvé: ") + name + '\n' + tr("Fichier: ") +
                           name + '\n' + tr("Dossier: ") + folderOf(path));
    missing_->show();
}

// Empties the widgets alone; the document in the state and FolioActif_ are not touched.
void DocumentTab::clear()
{
    folder_->clear();
    fileName_->clear();
    count_->clear();
    folios_->clear();
    folioLabel_->clear();
    warning_->hide();
    missing_->hide();
    preview_->showMessage({});
}

void DocumentTab::fillFolioList()
{
    // Emptying and refilling would otherwise send currentRowChanged and choose a folio midway.
    // Callers therefore call chooseFolio themselves afterwards.
    const QSignalBlocker quiet(folios_);
    folios_->clear();
    const FolioDocument* document = state_.document(nature_);
    if (!document)
        return;
    const TCompositionNomFolio parts = composition();
    for (int folio = 0; folio < document->folioCount(); ++folio)
        folios_->addItem(document->folio(folio).TexteInfo(parts));
    count_->setText("[ " + QString::number(document->folioCount()) + " ]");
}

void DocumentTab::chooseFolio(int line)
{
    FolioActif_ = line;
    const FolioDocument* document = state_.document(nature_);
    // The line is checked against the list, as the label takes its text from there. The list must
    // be filled before this is called.
    if (!document || line < 0 || line >= folios_->count()) {
        folioLabel_->setText(tr("Folio: [Non défini]"));
        preview_->showMessage({});
        return;
    }
    folioLabel_->setText(tr("Folio: ") + folios_->item(line)->text());
    preview_->showSheet({document, line});
    redraw();
}

// Repaints the preview and checks the sheet again, since both the document and the respectPage
// choice may have changed since the last time.
void DocumentTab::redraw()
{
    const FolioDocument* document = state_.document(nature_);
    if (!document || !document->FolioValide(FolioActif_)) {
        preview_->refresh();
        return;
    }
    preview_->refresh();
    showPageWarning(checkSheet({document, FolioActif_}, hooks_.choices().respectPage));
}

void DocumentTab::showPageWarning(const PageCheck& check)
{
    const QString text = check.warning();
    warning_->setText(text);
    // An empty warning hides the banner, so a sheet that passes takes away the message of the one
    // before.
    warning_->setVisible(!text.isEmpty());
}

} // namespace quimbel::tessup
