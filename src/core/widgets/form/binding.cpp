/*
 * Hangs load, store and validation callbacks on controls as child objects, so they vanish with
 * their control. Each operation then walks the widget tree below a root, gathers the attachments
 * of the kind it needs and runs them in that order.
 */
#include "core/widgets/form/binding.h"

#include "core/foundation/interaction/messages.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>

namespace quimbel {
namespace {

struct Binding : QObject {
    using QObject::QObject;
    std::function<void()> load;
    std::function<void()> store;
    std::function<Restore()> keep;
};

struct Rule : QObject {
    using QObject::QObject;
    std::function<QString()> fault;
};

// Uses `dynamic_cast` because these types lack `Q_OBJECT`, which `qobject_cast` requires.
template <typename Attachment>
std::vector<Attachment*> attachments(QWidget* root)
{
    std::vector<Attachment*> found;
    for (const QWidget* control : controlsOf(root)) {
        for (QObject* child : control->children()) {
            if (auto* attachment = dynamic_cast<Attachment*>(child))
                found.push_back(attachment);
        }
    }
    return found;
}

// Visits a widget before its children, so a container's rules come before those of its contents.
void collectControls(QWidget* widget, std::vector<QWidget*>& controls)
{
    controls.push_back(widget);
    for (QObject* child : widget->children()) {
        auto* inner = qobject_cast<QWidget*>(child);
        if (inner && !inner->isWindow())
            collectControls(inner, controls);
    }
}

} // namespace

void addBinding(QWidget* control, std::function<void()> load, std::function<void()> store,
                std::function<Restore()> keep)
{
    auto* binding = new Binding(control);
    binding->load = std::move(load);
    binding->store = std::move(store);
    binding->keep = std::move(keep);
    binding->load();
}

void addRule(QWidget* control, std::function<QString()> rule)
{
    (new Rule(control))->fault = std::move(rule);
}

void loadControls(QWidget* root)
{
    for (const Binding* binding : attachments<Binding>(root))
        binding->load();
}

void storeControls(QWidget* root)
{
    for (const Binding* binding : attachments<Binding>(root))
        binding->store();
}

std::vector<Restore> keepVariables(QWidget* root)
{
    std::vector<Restore> kept;
    // Several bindings may share a variable, as check boxes for single bits do. Each copy then
    // holds the same value, so restoring it repeatedly does no harm.
    for (const Binding* binding : attachments<Binding>(root))
        kept.push_back(binding->keep());
    return kept;
}

void restoreVariables(const std::vector<Restore>& kept)
{
    for (const Restore& restore : kept)
        restore();
}

bool validateControls(QWidget* root)
{
    for (const Rule* rule : attachments<Rule>(root)) {
        auto* control = static_cast<QWidget*>(rule->parent());
        // The user could not correct a control that is disabled or withdrawn, so its rules do not
        // count.
        if (!control->isEnabled() || isWithdrawn(control))
            continue;
        if (const QString fault = rule->fault(); !fault.isEmpty()) {
            // Comes before the message, so that the control is in view while the user reads it.
            revealControl(control);
            AfficherMessage(fault);
            return false;
        }
    }
    return true;
}

void revealControl(QWidget* control)
{
    // Climbs to the window, so nested pages are all brought to the front.
    for (QWidget* inner = control; !inner->isWindow(); inner = inner->parentWidget()) {
        QWidget* outer = inner->parentWidget();
        if (auto* area = qobject_cast<QScrollArea*>(outer))
            area->ensureWidgetVisible(control);
        if (auto* stack = qobject_cast<QStackedWidget*>(outer)) {
            // A tab widget keeps its pages in an inner stack; going through the tab widget keeps
            // the tab bar in step.
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
                tabs->setCurrentWidget(inner);
            else
                stack->setCurrentWidget(inner);
        }
    }
    control->setFocus(Qt::TabFocusReason); // As a Tab would, this selects the text.
}

std::vector<QWidget*> controlsOf(QWidget* root)
{
    std::vector<QWidget*> controls;
    collectControls(root, controls);
    return controls;
}

bool isWithdrawn(const QWidget* control)
{
    for (; !control->isWindow(); control = control->parentWidget()) {
        // A stack hides the pages that are not in front, so hidden pages are passed over. The
        // attribute singles out an explicit hide, since a child not yet shown also counts as
        // hidden.
        const bool isPage = qobject_cast<QStackedWidget*>(control->parentWidget());
        if (!isPage && control->isHidden() &&
            control->testAttribute(Qt::WA_WState_ExplicitShowHide))
            return true;
    }
    return false;
}

} // namespace quimbel
