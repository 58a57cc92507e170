/*
 * Shows the folios of a document copy beside the journal of the operation that produced it. The
 * constructor builds a side column and a picture area in a splitter, then fills both. Navigation
 * by buttons, keys, combo box, popup list or menu ends in showFolio, which keeps the combo box,
 * the picture and the caption on the same folio. The copy is held by reference and is only read or
 * written to a file here; a caller that changes it while the window is open calls the two
 * Actualiser methods.
 */
#include "core/editor/dialogs/preview/result_preview_dialog.h"

#include "core/editor/dialogs/preview/journal_summary.h"
#include "core/editor/dialogs/preview/preview_notices.h"
#include "core/editor/host/document_kind.h"
#include "core/editor/host/editor_host.h"
#include "core/editor/panels/folio_preview_panel.h"
#include "core/foundation/journal/journal.h"
#include "core/model/document/folio_text.h"
#include "core/widgets/application/theme.h"
#include "core/widgets/controls/paint_box.h"
#include "core/widgets/dialog/view_snapshot.h"
#include "core/widgets/journal/journal_browser.h"

#include <QFileInfo>
#include <QMenu>
#include <QShortcut>
#include <QSplitter>

namespace quimbel {
namespace {

constexpr auto sideWidthKey = "Splitter";
constexpr auto journalZoomKey = "WB";
constexpr int defaultSideWidth = 380;
constexpr double defaultJournalZoom = 0.7;
constexpr QSize resultPreviewSize(1200, 680);

} // namespace

QString modificationPreviewTitle(const FolioDocument& document)
{
    return tr("Aperçu complet %1 après modification").arg(document.words().of);
}

TParamApercuSchema173 modificationPreview(const FolioDocument& document, const QString& LabI5)
{
    return {.Caption = modificationPreviewTitle(document),
            .LabI5 = LabI5,
            .LabI0 = tr("Erreurs & Avertissements"),
            .LabT2 = tr("Après modification")};
}

TParamApercuSchema173 generationPreview(const FolioDocument& document, const QString& LabI5)
{
    // One title serves both the window and the heading of the side column. The fields left out
    // keep the defaults of the structure, among them the stage "Après génération" that saveCopy
    // puts into the file name.
    const QString title = tr("Aperçu complet %1 après génération").arg(document.words().of);
    return {.Caption = title, .PanApTitre = title, .LabI5 = LabI5};
}

TDlg173::TDlg173(QWidget* parent, const EditorHost& host, const FolioDocument& copy,
                 int FolioVisible, const TParamApercuSchema173& texts)
    : FormDialog(parent, "Dlg173", texts.Caption), host_(host), copy_(copy), stage_(texts.LabT2),
      fatalConsequence_(texts.fatalConsequence)
{
    setCloseOnly();
    splitter_ = form().add(new QSplitter);
    splitter_->setChildrenCollapsible(false);
    splitter_->setHandleWidth(theme::padding);
    splitter_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    const Form side(new QWidget(splitter_));
    side.heading(texts.PanApTitre).named("PanApTitre");
    for (const QStringList& lines : {texts.PanApNV, texts.PanApAV}) {
        if (!lines.isEmpty())
            side.banner(lines.join('\n'));
    }
    addNavigation(side.row());
    // Group titles take a single ampersand as a keyboard mnemonic, so it is doubled to be seen:
    // "Erreurs & Avertissements" is passed as "Erreurs && Avertissements".
    summary_ = side.group(QString(texts.LabI0).replace('&', "&&")).add(new JournalSummary);
    addResult(side.group(texts.LabT2), texts);
    addJournal(side);
    addPicture(new QWidget(splitter_));

    const int sideWidth = state().LireEntier(sideWidthKey, defaultSideWidth);
    // Only the picture, at index 1, has a stretch factor, so it takes the extra width when the
    // window grows.
    splitter_->setStretchFactor(1, 1);
    // With the default side width of 380, the picture gets 1200 - 380 = 820.
    splitter_->setSizes({sideWidth, resultPreviewSize.width() - sideWidth});
    resize(resultPreviewSize);
    if (texts.maximized)
        setWindowState(Qt::WindowMaximized);
    rememberState({.controls = false});
    // These two calls come last because they use the journal, the summary, the notices, the combo
    // box and the preview, which the add methods above create.
    ActualiserInformationUtilisateur();
    // A folio number that the copy does not have falls back to the first folio.
    showFolio(copy.FolioValide(FolioVisible) ? FolioVisible : 0);
}

void TDlg173::addNavigation(const Form& row)
{
    row.iconButton("SB1", "go-first", tr("Premier folio"), [this] { showFolio(0); });
    row.iconButton("SB2", "go-previous", tr("Folio précédent"),
                   [this] { FolioSuivantPrecedent(false); });
    folios_ =
        row.combo("CBoxFolio", {}, folioTexts(copy_)).tip(tr("Cliquer pour changer de folio "));
    // The box takes its width from the column instead of its longest entry, so a long folio name
    // does not widen the side.
    folios_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    folios_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Control(folios_).onChange([this] { showFolio(folios_->currentIndex()); });
    row.iconButton("SB3", "go-next", tr("Folio suivant"), [this] { FolioSuivantPrecedent(true); });
    row.iconButton("SB4", "go-last", tr("Dernier folio"),
                   [this] { showFolio(copy_.folioCount() - 1); });

    for (const Qt::Key key : {Qt::Key_PageUp, Qt::Key_Left, Qt::Key_Down})
        new QShortcut(key, this, this, [this] { FolioSuivantPrecedent(false); });
    for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_Right, Qt::Key_Up})
        new QShortcut(key, this, this, [this] { FolioSuivantPrecedent(true); });
}

void TDlg173::addResult(const Form& group, const TParamApercuSchema173& texts)
{
    const Form line = group.row();
    line.label(tr("Nombre total de folio: %1").arg(copy_.folioCount())).named("LabI4");
    line.stretch();
    line.button(
        "BtnSch", tr("Sauver sous..."), [this] { saveCopy(); }, "document-save-as");
    group.note(texts.LabI5).named("LabI5");
}

void TDlg173::addJournal(const Form& column)
{
    const Form buttons = column.row();
    // The row of buttons is created first so that it stands above the journal, but the journal
    // must exist before the check box and the zoom buttons are wired to it.
    journal_ = column.add(new JournalBrowser, "WB");
    journal_->setZoom(state().LireReel(journalZoomKey, defaultJournalZoom));

    buttons.button("BitBtn3", tr("Journal"), [] { journal().Afficher(); });
    connect(buttons.check("CBJournal", tr("Afficher içi"), true).get(), &QCheckBox::toggled,
            journal_, &QWidget::setVisible);
    buttons.stretch();
    // The zoom steps are factors, so one step out and one in do not quite cancel: 0.7 becomes
    // 0.665, then 0.69825.
    buttons.iconButton("BtnPolMoins", "zoom-out", tr("Zoom -"),
                       [this] { journal_->setZoom(journal_->zoom() * 0.95); });
    buttons.iconButton("BtnPolPlus", "zoom-in", tr("Zoom +"),
                       [this] { journal_->setZoom(journal_->zoom() * 1.05); });
}

void TDlg173::addPicture(QWidget* area)
{
    preview_ = Form(area).add(new FolioPreview(host_), "SBP");
    // The notices are children of the picture itself, which makes them float over it, so the
    // preview has to be created first. The callback is what their "Fermer" button runs, and it
    // closes the whole dialog.
    notices_ = new PreviewNotices(preview_->picture(), [this] { reject(); });
    connect(preview_, &FolioPreview::clicked, this, &TDlg173::chooseFolio);
    preview_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(preview_, &QWidget::customContextMenuRequested, this, &TDlg173::showMenu);
}

void TDlg173::ActualiserApercu()
{
    preview_->refresh();
}

// The journal page, the summary and the notices are refreshed together so that they tell of the
// same operation. The picture is left alone; ActualiserApercu redraws that.
void TDlg173::ActualiserInformationUtilisateur()
{
    journal_->showJournalPage();
    summary_->AfficherBilan();
    notices_->showJournalCounts(fatalConsequence_);
}

void TDlg173::showFolio(int folio)
{
    // A combo box given the index it already has reports no change, so a choice made in the box
    // does not come round again.
    folios_->setCurrentIndex(folio);
    preview_->showFolio(copy_, folio);
    notices_->showCaption(TexteFolioPublic(copy_, folio));
}

void TDlg173::FolioSuivantPrecedent(bool next)
{
    // The step starts from the folio the preview shows, not from the combo box. Where FolioValide
    // refuses the neighbour, the folio stays and a short message says which end was reached.
    if (const int folio = preview_->folio() + (next ? 1 : -1); copy_.FolioValide(folio))
        showFolio(folio);
    else if (next)
        notices_->flash(tr("Pas de folio suivant:\nLe dernier folio est actuellement visible."));
    else
        notices_->flash(tr("Pas de folio précédent:\nLe premier folio est actuellement visible."));
}

void TDlg173::chooseFolio()
{
    constexpr QPoint underPointer(100, 50);
    auto* chooser = new QFrame(this, Qt::Popup);
    chooser->setObjectName("PanChangerFolio");
    // The popup closes itself on a click outside it and is then deleted, so a new one is built for
    // each request and no pointer to it is kept.
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    chooser->setFrameShape(QFrame::StyledPanel);
    QListWidget* list = Form(chooser).group(tr("Changer de folio")).list("LBFolio");
    list->addItems(folioTexts(copy_));
    // The current row is set before the signal is connected, so opening the list does not show the
    // folio again.
    list->setCurrentRow(preview_->folio());
    connect(list, &QListWidget::currentRowChanged, this, &TDlg173::showFolio);
    // A change of row shows the folio at once, with the list still open for the arrow keys. A
    // click closes the list, even on the row that was already current.
    connect(list, &QListWidget::itemClicked, chooser, &QWidget::close);
    // Opens 100 pixels left of the pointer and 50 above it, so that the pointer starts inside the
    // popup.
    chooser->move(QCursor::pos() - underPointer);
    chooser->show();
}

void TDlg173::showMenu()
{
    QMenu menu(this);
    menu.addAction(tr("Folio précédent"), this, [this] { FolioSuivantPrecedent(false); });
    menu.addAction(tr("Folio suivant"), this, [this] { FolioSuivantPrecedent(true); });
    menu.addSeparator();
    menu.addAction(tr("Sauver l'image sous..."), this, guarded([this] {
                       EnregistrerVueEnPNG(*preview_->picture()->viewport(), windowTitle());
                   }));
    menu.addAction(tr("Fermer"), this, &QDialog::reject);
    // The menu lives on the stack; exec returns only once it is closed, so it outlasts its
    // actions' use.
    menu.exec(QCursor::pos());
}

void TDlg173::saveCopy()
{
    const DocumentKind kind = host_.documentKind();
    const QFileInfo file(copy_.FileName);
    // The suffix of the copy's own name, compared without case, decides whether the model or the
    // document folder and filter are proposed.
    const bool isModel = file.suffix().compare(kind.model.suffix, Qt::CaseInsensitive) == 0;
    // The filter index follows the order of the filter string: document is 0, model is 1. Only the
    // last suffix is dropped from the name, so "Plan.v2.ext" at the stage "Après modification" is
    // proposed as "Plan.v2 ( Après modification )".
    const auto path =
        chooseFileToSave(this, {.filter = kind.document.filter() + '|' + kind.model.filter(),
                                .folder = (isModel ? kind.model : kind.document).folder,
                                .fileName = file.completeBaseName() + " ( " + stage_ + " )",
                                .filterIndex = isModel ? 1 : 0});
    if (path)
        kind.write(copy_, *path);
}

// Writes the two values that the constructor and addJournal read back under the same keys. The
// side column is the first widget of the splitter, hence the front size.
void TDlg173::saveState(DialogState& state)
{
    state.EcrireEntier(sideWidthKey, splitter_->sizes().front());
    state.EcrireReel(journalZoomKey, journal_->zoom());
}

} // namespace quimbel
