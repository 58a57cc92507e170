#include "core/widgets/form/control_traits.h"

#include "core/widgets/application/failure.h"
#include "core/widgets/application/theme.h"
#include "core/widgets/controls/field.h"
#include "core/widgets/form/binding.h"
#include "core/widgets/form/control_value.h"
#include "core/widgets/messages/message_box.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>

namespace quimbel {
namespace {

constexpr auto transientProperty = "transient";
constexpr auto reportLabelProperty = "reportLabel";
constexpr auto unreportedProperty = "unreported";
constexpr auto plainTipProperty = "plainToolTip";

/// Runs a callback whenever its parent is enabled, disabled, shown or hidden.
class StateWatch : public QObject {
public:
    StateWatch(QWidget* control, Callback changed) : QObject(control), changed_(std::move(changed))
    {
        control->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::EnabledChange || type == QEvent::ShowToParent ||
            type == QEvent::HideToParent)
            changed_();
        return false;
    }

private:
    Callback changed_;
};

struct CaptionLink : QObject {
    using QObject::QObject;
    QPointer<QLabel> label;
};

struct EnablingConditions : QObject {
    using QObject::QObject;
    std::vector<std::function<bool()>> all;

    void apply() const
    {
        const bool met = std::ranges::all_of(all, [](const auto& holds) { return holds(); });
        static_cast<QWidget*>(parent())->setEnabled(met);
    }
};

template <typename Attachment>
Attachment* attachmentOf(const QWidget* control)
{
    for (QObject* child : control->children()) {
        if (auto* attachment = dynamic_cast<Attachment*>(child))
            return attachment;
    }
    return nullptr;
}

template <typename... Kinds>
bool watchAs(QWidget* control, const Callback& changed)
{
    const auto watch = [&](auto* typed) {
        if (typed)
            watchControl(typed, changed);
        return typed != nullptr;
    };
    return (watch(qobject_cast<Kinds*>(control)) || ...);
}

/// Watches a control, or else what it contains.
void watchValues(QWidget* control, const Callback& changed)
{
    if (watchAs<Field, QAbstractButton, QComboBox, QLineEdit, QPlainTextEdit, QListWidget>(control,
                                                                                           changed))
        return;
    watchAs<QGroupBox>(control, changed);
    for (QWidget* inner : control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!inner->isWindow() && inner->objectName() != "pageTree")
            watchValues(inner, changed);
    }
}

QString withColon(const QString& caption)
{
    const QString text = caption.trimmed();
    return text.isEmpty() || text.endsWith(':') || text.endsWith('?') ? text : text + ':';
}

} // namespace

QLabel* makeCaption(QWidget* control, const QString& text)
{
    auto* label = new QLabel(withColon(text), control->parentWidget());
    label->setTextFormat(Qt::PlainText);
    label->setBuddy(control);
    (new CaptionLink(control))->label = label;

    const auto follow = [control, label = QPointer(label)] {
        if (!label)
            return;
        label->setEnabled(!control->testAttribute(Qt::WA_ForceDisabled));
        if (control->testAttribute(Qt::WA_WState_ExplicitShowHide))
            label->setHidden(control->isHidden());
    };
    new StateWatch(control, follow);
    follow();
    return label;
}

QLabel* captionOf(const QWidget* control)
{
    const auto* link = attachmentOf<CaptionLink>(control);
    return link ? link->label.data() : nullptr;
}

void setCaption(QWidget* control, const QString& text)
{
    if (QLabel* label = captionOf(control))
        label->setText(withColon(text));
}

QString withoutMnemonic(const QString& caption)
{
    return QString(caption).replace("&&", "\n").remove('&').replace('\n', '&');
}

void setPlainToolTip(QWidget* control, const QString& text)
{
    control->setProperty(plainTipProperty, text);
    const QString lines = withLineFeeds(text);
    control->setToolTip(lines.contains('<')
                            ? "<p style='white-space:pre'>" + lines.toHtmlEscaped() + "</p>"
                            : lines);
}

void setTone(QLabel* label, Tone tone)
{
    // In the order of Tone.
    static constexpr QRgb inks[] = {theme::text,    theme::mutedText, theme::text,
                                    theme::success, theme::warning,   theme::error};
    QPalette palette = label->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, QColor(inks[int(tone)]));
    label->setPalette(palette);

    QFont font = label->font();
    font.setBold(tone == Tone::heading || tone == Tone::error);
    label->setFont(font);
}

void enableIf(std::function<bool()> condition, const std::vector<QWidget*>& watched,
              const std::vector<QWidget*>& controls)
{
    for (QWidget* control : controls) {
        auto* conditions = attachmentOf<EnablingConditions>(control);
        if (!conditions)
            conditions = new EnablingConditions(control);
        conditions->all.push_back(condition);

        const auto apply = [conditions = QPointer(conditions)] {
            if (conditions)
                conditions->apply();
        };
        for (QWidget* source : watched) {
            watchValues(source, apply);
            new StateWatch(source, apply);
        }
        apply();
    }
}

bool isOn(const QWidget* toggle)
{
    return toggle->property("checked").toBool();
}

bool isAvailable(const QWidget* control)
{
    return control->isEnabled();
}

void onAnyChange(QWidget* root, std::function<void()> changed)
{
    watchValues(root, guarded(std::move(changed)));
}

void setTransient(QWidget* control)
{
    control->setProperty(transientProperty, true);
}

bool isTransient(const QWidget* control)
{
    return control->property(transientProperty).toBool();
}

void setReportLabel(QWidget* control, const QString& label)
{
    control->setProperty(reportLabelProperty, label);
}

QString reportLabel(const QWidget* control)
{
    if (const QVariant given = control->property(reportLabelProperty); given.isValid())
        return given.toString();
    if (const QLabel* caption = captionOf(control)) {
        const QString text = withoutMnemonic(caption->text());
        return (text.endsWith(':') ? text.chopped(1) : text).trimmed();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return withoutMnemonic(button->text());
    if (const auto* group = qobject_cast<const QGroupBox*>(control))
        return withoutMnemonic(group->title());
    return control->property(plainTipProperty).toString();
}

void setUnreported(QWidget* control)
{
    control->setProperty(unreportedProperty, true);
}

bool isUnreported(const QWidget* control)
{
    return control->property(unreportedProperty).toBool();
}

} // namespace quimbel
