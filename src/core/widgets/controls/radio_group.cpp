/*
 * Builds one radio button for each choice and translates between the checked button and its value.
 * A button's id in buttons_ is also its position in values_, so both are filled in the same loop
 * and must stay in step.
 */
#include "core/widgets/controls/radio_group.h"

#include "core/widgets/application/theme.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QRadioButton>

namespace quimbel {

RadioGroup::RadioGroup(const Choices& choices, Qt::Orientation orientation, QWidget* parent)
    : Field(parent), buttons_(new QButtonGroup(this))
{
    const bool across = orientation == Qt::Horizontal;
    auto* layout = new QBoxLayout(across ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    layout->setContentsMargins({});
    layout->setSpacing(across ? 2 * theme::spacing : theme::spacing);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    for (const Choice& choice : choices.items) {
        const int position = int(values_.size());
        auto* button = new QRadioButton(choice.text);
        button->setObjectName(choice.name);
        buttons_->addButton(button, position);
        layout->addWidget(button);
        // A choice without a value takes its position: none, 5, none gives 0, 5, 2.
        values_.append(choice.value.value_or(position));
    }
    // Checked before the connection is made, so that construction emits no changed.
    setIndex(0);
    connect(buttons_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            emit changed();
    });
}

int RadioGroup::value() const
{
    // With no button checked the index is -1, for which QList::value returns 0.
    return values_.value(index());
}

void RadioGroup::setValue(int value)
{
    setIndex(indexOf(value));
}

int RadioGroup::index() const
{
    return buttons_->checkedId();
}

void RadioGroup::setIndex(int index)
{
    if (QRadioButton* button = buttonAt(index))
        button->setChecked(true);
}

void RadioGroup::clear()
{
    // An exclusive group does not let its checked button be unchecked.
    buttons_->setExclusive(false);
    for (QAbstractButton* button : buttons_->buttons())
        button->setChecked(false);
    buttons_->setExclusive(true);
}

QRadioButton* RadioGroup::buttonAt(int index) const
{
    return static_cast<QRadioButton*>(buttons_->button(index));
}

int RadioGroup::indexOf(int value) const
{
    return int(values_.indexOf(value));
}

} // namespace quimbel
