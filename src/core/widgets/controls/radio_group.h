#pragma once

#include "core/widgets/controls/field.h"
#include "core/widgets/form/choice.h"

class QButtonGroup;
class QRadioButton;

namespace quimbel {

/// Radio buttons that choose one value of an enum or a number.
class RadioGroup : public Field {
    Q_OBJECT

public:
    RadioGroup(const Choices& choices, Qt::Orientation orientation, QWidget* parent = nullptr);

    int value() const;
    /// A value that no button stands for changes nothing.
    void setValue(int value);

    int index() const;
    void setIndex(int index);
    /// No button checked: a stored value that none stands for is shown so, and read back as it was.
    void clear();

    /// The button that stands for a value, or null.
    template <typename Value>
    QRadioButton* button(Value value) const
    {
        return buttonAt(indexOf(static_cast<int>(value)));
    }
    QRadioButton* buttonAt(int index) const;

private:
    int indexOf(int value) const;

    QButtonGroup* buttons_;
    QList<int> values_;
};

inline void writeControl(RadioGroup* group, int value)
{
    group->setValue(value);
}

inline void readControl(const RadioGroup* group, int& value)
{
    if (group->index() >= 0)
        value = group->value();
}

inline void readControl(const RadioGroup* group, bool& value)
{
    value = group->value() != 0;
}

} // namespace quimbel
