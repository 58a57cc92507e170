/*
 * Makes a tool button that clicks again and again while held, each click running the given step.
 */
#include "symbol_editor/dialogs/objects/step_button.h"

#include "core/widgets/application/failure.h"

#include <QToolButton>

namespace quimbel::plenor {

namespace {
constexpr int repeatMilliseconds = 100;
} // namespace

QToolButton* repeatingButton(const QString& text, std::function<void()> step)
{
    auto* button = new QToolButton;
    button->setText(text);
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(repeatMilliseconds);
    button->setAutoRepeatInterval(repeatMilliseconds);
    QObject::connect(button, &QToolButton::clicked, button, guarded(std::move(step)));
    // It has no parent yet: the caller must put it in a layout or delete it.
    return button;
}

} // namespace quimbel::plenor
