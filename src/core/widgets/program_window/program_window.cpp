/*
 * Builds a window with the program's own area above one row of buttons, and keeps its placement
 * between runs. The constructor makes the row and then hands it the actions; a click looks its
 * action up at that moment, so `setActions` can replace them while the window is open. The first
 * show restores the saved placement, and closing stores it again when settings are being saved,
 * both under the objectName.
 */
#include "core/widgets/program_window/program_window.h"

#include "core/foundation/desktop/help.h"
#include "core/foundation/journal/journal.h"
#include "core/widgets/dialog/dialog_state.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QPushButton>

namespace quimbel {

namespace {

/// Runs the action the button had when clicked, so that `setActions` may change it later.
void call(const std::function<void()>& action)
{
    if (action)
        action();
}

} // namespace

ProgramWindow::ProgramWindow(const QString& name, ProgramWindowActions actions, QWidget* parent)
    : QWidget(parent), content_(new QWidget(this))
{
    setObjectName(name);
    setWindowTitle(name);
    // Closing only hides the window, so an instance held on the stack or in a member stays valid.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(content_, 1);
    auto* row = new QWidget(this);
    layout->addWidget(row);
    buildButtonRow(row);
    // Comes after the row is built, because `setActions` enables buttons that must exist by then.
    setActions(std::move(actions));
}

ProgramWindow::~ProgramWindow() = default;

void ProgramWindow::buildButtonRow(QWidget* row)
{
    const Form bar = Form(row).row();
    // Taken before the stretch, so the program's own buttons stay at the left and the standard
    // ones at the right.
    ownButtons_ = bar.row();
    bar.stretch();
    bar.button(
        "BtnJournal", tr("Journal"), [] { journal().AfficherALaFin(); }, "text-x-generic");
    bar.button(
        "BtnAide", tr("Aide"), [this] { AfficherAide(helpTopic_); }, "help-contents");
    about_ = bar.button(
        "BtnAPropos", tr("A propos"), [this] { call(actions_.about); }, "help-about");
    options_ = bar.button(
        "BtnOptions", tr("Options"), [this] { call(actions_.options); }, "preferences-system");
    video_ = bar.button(
        "BtnVideo", tr("Vidéo"), [this] { call(actions_.video); }, "media-playback-start");
    bar.button(
        "BtnFermer", tr("Fermer"), [this] { close(); }, "window-close");
}

void ProgramWindow::setActions(ProgramWindowActions actions)
{
    actions_ = std::move(actions);
    about_->setEnabled(bool(actions_.about));
    options_->setEnabled(bool(actions_.options));
    video_->setEnabled(bool(actions_.video));
}

void ProgramWindow::showEvent(QShowEvent* event)
{
    // Later shows leave the window where the user moved it.
    if (!placed_) {
        placed_ = true;
        DialogState(objectName()).RestaurerPlacementFenetre(this);
    }
    QWidget::showEvent(event);
}

void ProgramWindow::closeEvent(QCloseEvent* event)
{
    savePlacement();
    QWidget::closeEvent(event);
}

void ProgramWindow::savePlacement() const
{
    if (!SauvegardeReglagesActive)
        return;
    DialogState state(objectName());
    state.SauverPlacementFenetre(this);
}

} // namespace quimbel
