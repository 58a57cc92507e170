#include "core/widgets/dialog/form_dialog.h"

#include "core/foundation/desktop/help.h"
#include "core/widgets/application/theme.h"
#include "core/widgets/messages/message_box.h"

#include <QDialogButtonBox>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

namespace quimbel {
namespace {

constexpr int narrowestDialog = 360;
/// What a 1366 × 768 laptop leaves for a window's contents.
constexpr QSize smallestScreen(1340, 680);
constexpr QSize windowFrame(20, 50);

} // namespace

FormDialog::FormDialog(QWidget* parent, const QString& name, const QString& title)
    : QDialog(parent ? parent : frontWindow())
{
    setObjectName(name);
    setWindowTitle(title);

    auto* body = new QWidget(this);
    form_ = Form(body);
    body->layout()->setSpacing(theme::padding);

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons_->button(QDialogButtonBox::Ok);
    ok_->setObjectName("OK");
    ok_->setDefault(true);
    cancel_ = buttons_->button(QDialogButtonBox::Cancel);
    cancel_->setObjectName("Cancel");
    cancel_->setAutoDefault(false);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(QMargins() + theme::margin);
    layout->setSpacing(theme::margin);
    layout->addWidget(body, 1);
    layout->addWidget(buttons_);
}

void FormDialog::accept()
{
    keepOpen_ = false;
    bool applied = false;
    attempt([&] {
        if (!validateFields() || !validate())
            return;
        // What OK stores goes back when it cannot be applied, so that a later Cancel keeps
        // everything as the dialog found it.
        const std::vector<Restore> before = keepVariables(this);
        try {
            commit([this] {
                store();
                apply();
            });
        } catch (...) {
            restoreVariables(before);
            throw;
        }
        applied = true;
    });
    if (applied && !keepOpen_)
        QDialog::accept();
}

void FormDialog::done(int result)
{
    if (remembered_ && SauvegardeReglagesActive && (result == Accepted || !remembered_->onlyOnOk)) {
        attempt([this] {
            DialogState kept = state();
            saveState(kept);
            kept.save();
        });
    }
    QDialog::done(result);
}

void FormDialog::setVisible(bool visible)
{
    if (visible && !testAttribute(Qt::WA_WState_ExplicitShowHide)) {
        fitToScreen();
        focusFirstControl();
    }
    QDialog::setVisible(visible);
}

void FormDialog::fitToScreen()
{
    ensurePolished();
    layout()->activate();
    const QSize room = (screen()->availableSize() - windowFrame).expandedTo(smallestScreen);
    QSize wanted = testAttribute(Qt::WA_Resized) ? size() : sizeHint();
    wanted = wanted.expandedTo({narrowestDialog, 0}).expandedTo(minimumSizeHint());
    if (!testAttribute(Qt::WA_Resized) && hasHeightForWidth())
        wanted.setHeight(heightForWidth(wanted.width()));
    resize(wanted.boundedTo(room));
}

/// Also puts the controls in tab order: as they stand in the form, then the buttons.
void FormDialog::focusFirstControl()
{
    QWidget* previous = nullptr;
    for (QWidget* control : controlsOf(this)) {
        if (!(control->focusPolicy() & Qt::TabFocus) || control->focusProxy())
            continue;
        if (previous)
            setTabOrder(previous, control);
        previous = control;
        const bool navigates = control->objectName() == "pageTree" || control->inherits("QTabBar");
        if (!focusWidget() && !navigates && control->isEnabled() && control->isVisibleTo(this))
            control->setFocus(Qt::TabFocusReason);
    }
}

Form FormDialog::addPage(const QString& title, const QString& iconName)
{
    if (!pages_)
        pages_ = form_.pageTree("JPP");
    return pages_->page(title, iconName);
}

Form FormDialog::addTab(const QString& title)
{
    if (!pages_)
        pages_ = form_.tabs("JPP");
    return pages_->page(title);
}

void FormDialog::setHelpTopic(const QString& topic)
{
    helpTopic_ = topic;
    if (buttons_->button(QDialogButtonBox::Help))
        return;
    QPushButton* help = buttons_->addButton(QDialogButtonBox::Help);
    help->setObjectName("Help");
    help->setText(tr("&Aide"));
    help->setAutoDefault(false);
    connect(help, &QPushButton::clicked, this, guarded([this] { AfficherAide(helpTopic_); }));
    new QShortcut(Qt::Key_F1, this, help, &QPushButton::click);
}

QPushButton* FormDialog::addButton(const QString& name, const QString& text, Callback clicked,
                                   const QString& iconName)
{
    QPushButton* button = makeButton(text, std::move(clicked), iconName);
    button->setObjectName(name);
    buttons_->addButton(button, QDialogButtonBox::ResetRole);
    return button;
}

void FormDialog::setCloseOnly()
{
    buttons_->removeButton(ok_);
    ok_->setParent(this);
    ok_->setDefault(false);
    ok_->hide();
    cancel_->setText(tr("&Fermer"));
    cancel_->setDefault(true);
}

void FormDialog::rememberState(RememberOptions options)
{
    remembered_ = options;
    const DialogState kept = state();
    if (options.controls)
        kept.RestaurerEtatControles(this);
    if (options.placement)
        kept.RestaurerPlacementFenetre(this);
}

void FormDialog::saveState(DialogState& state)
{
    if (remembered_->controls)
        state.SauverEtatControles(this);
    if (remembered_->placement)
        state.SauverPlacementFenetre(this);
}

bool FormDialog::refuse(const QString& message, QWidget* control)
{
    if (control)
        revealControl(control);
    AfficherMessage(message);
    return false;
}

} // namespace quimbel
