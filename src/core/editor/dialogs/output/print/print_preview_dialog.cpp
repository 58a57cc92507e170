/*
 * Shows one folio over the whole window and lets the user leaf through the chosen ones, while the
 * print dialog that owns it keeps the current folio and does the painting. step() asks the owner
 * to move, then refresh() reads back which folio is current, sets the title and repaints. Keys
 * reach step() directly, whereas mouse clicks on the picture arrive through the event filter: left
 * closes, right opens the menu.
 */
#include "core/editor/dialogs/output/print/print_preview_dialog.h"

#include "core/editor/dialogs/output/print/print_dialog.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/folio_text.h"
#include "core/widgets/controls/paint_box.h"
#include "core/widgets/dialog/view_snapshot.h"
#include "core/widgets/printer/printer.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QMenu>

namespace quimbel {
namespace {

constexpr int endNoticeMs = 2000;
constexpr int endNoticeTop = 20;

} // namespace

TDlg147::TDlg147(TDlg114& owner, bool ShowPanInfoNB) : QDialog(&owner), owner_(owner)
{
    setObjectName("Dlg147");
    resize(owner.size());
    const Form form(this);
    addColorNotice(form.row(), ShowPanInfoNB);

    // Runs at each repaint, by which time picture_ and grey_ are both set, so it follows the
    // present state of the grey box.
    const auto paint = [this](QPainter& painter) {
        owner_.DessinerSurScrollBoxPaint(painter, picture_->area(), grey_->isChecked());
    };
    picture_ = form.add(new TScrollBoxPaint(paint), "SBP");
    // Without focus the picture can't take the arrow keys for scrolling, and they reach
    // keyPressEvent().
    picture_->setFocusPolicy(Qt::NoFocus);
    // A scroll area gets its mouse events on the viewport, so the filter has to sit there.
    picture_->viewport()->installEventFilter(this);

    // The notice's panel is a child of the window but not part of the form's layout. It floats
    // over the picture, and step() must size and place it.
    endNotice_ = Form(new QWidget(this)).banner({}).named("PanInfo");
    endNotice_->setWordWrap(false);
    QWidget* panel = endNotice_->parentWidget();
    panel->hide();
    noticeTimer_.setSingleShot(true);
    noticeTimer_.callOnTimeout(panel, &QWidget::hide);
    refresh();
}

// The row is built even when it isn't to be shown, because painting reads grey_ in either case.
void TDlg147::addColorNotice(const Form& row, bool shown)
{
    row.banner(NomImprimanteActive() + ": " +
               tr("Impression couleur demandée, mais imprimante Noir & Blanc"))
        ->setWordWrap(false);
    grey_ = row.check("CBPrintNB", tr("Afficher l'aperçu en niveau de gris")).onChange([this] {
        refresh();
    });
    QCheckBox* hidden =
        row.check("CBShow", tr("Masquer ce message")).onChange([row] { row.widget()->hide(); });
    // The arrow keys turn the pages.
    for (QCheckBox* box : {grey_, hidden})
        box->setFocusPolicy(Qt::NoFocus);
    row.widget()->setVisible(shown);
}

void TDlg147::refresh()
{
    const auto [document, index] = owner_.previewed();
    setWindowTitle(tr("Aperçu avant impression: %1/%2 : %3")
                       .arg(TexteFolio(*document, index, TCodeFormatFolio::f_space),
                            QString::number(document->folioCount()),
                            TexteFolioPublic(*document, index)));
    picture_->update();
}

// When the owner finds no further folio, the current one stays and a notice appears for a while.
void TDlg147::step(bool forward)
{
    if (owner_.SetFolioActif(forward))
        return refresh();

    endNotice_->setText(forward ? tr("Pas de folio suivant:") + '\n' +
                                      tr("Le dernier folio à imprimer est affiché.")
                                : tr("Pas de folio précédent:") + '\n' +
                                      tr("Le premier folio à imprimer est affiché."));
    QWidget* panel = endNotice_->parentWidget();
    // The new text may need another width, so the panel is resized before it is centred: in a
    // window 800 wide, a panel of 300 goes to x = 250.
    panel->adjustSize();
    panel->move((width() - panel->width()) / 2, endNoticeTop);
    panel->show();
    panel->raise();
    // Starting a running timer restarts it, so the notice stays for the full 2000 ms after the
    // latest attempt.
    noticeTimer_.start(endNoticeMs);
}

void TDlg147::showMenu(QPoint position)
{
    QMenu menu(this);
    menu.addAction(tr("Folio précédent"), [this] { step(false); });
    menu.addAction(tr("Folio suivant"), [this] { step(true); });
    menu.addSeparator();
    menu.addAction(tr("Ordre d'impression"), guarded([this] { owner_.editPrintOrder(this); }));
    menu.addAction(tr("Sauver l'image sous..."), guarded([this] {
                       EnregistrerVueEnPNG(*picture_->viewport(), tr("Aperçu avant impression"));
                   }));
    menu.addSeparator();
    menu.addAction(tr("Fermer"), [this] { reject(); });
    menu.exec(position);
    // exec() returns once the menu has closed, so a changed print order shows in the picture at
    // once.
    refresh();
}

void TDlg147::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_Left:
    case Qt::Key_Down:
        return step(false);
    case Qt::Key_PageDown:
    case Qt::Key_Right:
    case Qt::Key_Up:
        return step(true);
    default:
        // The base class handles the remaining keys, among them Escape, which closes the dialog.
        return QDialog::keyPressEvent(event);
    }
}

bool TDlg147::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonRelease || watched != picture_->viewport())
        return QDialog::eventFilter(watched, event);

    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton)
        reject();
    else if (mouse->button() == Qt::RightButton)
        showMenu(mouse->globalPosition().toPoint());
    // Every button release on the picture ends here, including those of buttons that do nothing.
    return true;
}

} // namespace quimbel
