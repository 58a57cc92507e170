#pragma once

#include "core/widgets/application/failure.h"
#include "core/widgets/form/binding.h"
#include "core/widgets/form/control_traits.h"
#include "core/widgets/form/control_value.h"

#include <QWidget>

namespace quimbel {

/// A pointer to a control that a Form has just made, with chainable settings. It converts to the
/// plain pointer, so either can be kept as a member; `Control(pointer)` gets the settings back.
template <typename Widget>
class Control {
public:
    Control(Widget* widget = nullptr) : widget_(widget) {}

    operator Widget*() const { return widget_; }
    Widget* operator->() const { return widget_; }
    Widget* get() const { return widget_; }

    /// Shows a value: a bool, number, enum, text, colour or font, as suits the control.
    template <typename Value>
    Control set(const Value& value) const
    {
        if constexpr (std::is_enum_v<Value>)
            writeControl(widget_, static_cast<int>(value));
        else
            writeControl(widget_, value);
        return *this;
    }

    /// What the control shows; `fallback` when nothing valid is entered or chosen.
    template <typename Value>
    Value value(Value fallback = {}) const
    {
        if constexpr (std::is_enum_v<Value>) {
            return static_cast<Value>(value(static_cast<int>(fallback)));
        } else {
            readControl(widget_, fallback);
            return fallback;
        }
    }

    /// Shows the variable now and stores into it on OK. It must outlive the dialog's use.
    template <typename Value>
    Control bind(Value& variable) const
    {
        addBinding(
            widget_, [self = *this, &variable] { self.set(variable); },
            [self = *this, &variable] { variable = self.value(variable); }, keeper(variable));
        return *this;
    }

    /// For a radio button that stands for one value of a variable.
    template <typename Value>
    Control bind(Value& variable, std::type_identity_t<Value> own) const
    {
        const auto store = [button = widget_, &variable, own] {
            if (button->isChecked())
                variable = own;
        };
        addBinding(
            widget_, [self = *this, &variable, own] { self.set(variable == own); }, store,
            keeper(variable));
        return *this;
    }

    /// For a check box that stands for one bit of a variable.
    template <typename Bits, typename Mask>
    Control bindBit(Bits& variable, Mask mask) const
    {
        const int bit = static_cast<int>(mask);
        addBinding(
            widget_, [self = *this, &variable, bit] { self.set((int(variable) & bit) != 0); },
            [box = widget_, &variable, bit] {
                variable = Bits(box->isChecked() ? int(variable) | bit : int(variable) & ~bit);
            },
            keeper(variable));
        return *this;
    }

    /// Runs on every later change, by the user or the program; a failure becomes a message.
    Control onChange(Callback changed) const
    {
        watchControl(widget_, guarded(std::move(changed)));
        return *this;
    }

    /// OK refuses with the text that `fault` returns, unless that is empty.
    Control rule(std::function<QString()> fault) const
    {
        addRule(widget_, std::move(fault));
        return *this;
    }

    /// OK refuses an empty text with this message.
    Control required(const QString& message) const
    {
        return rule([self = *this, message] {
            return self.template value<QString>().isEmpty() ? message : QString();
        });
    }

    /// Enabled only while a check box, radio button or checkable group is on.
    Control enabledBy(QWidget* toggle) const
    {
        enableWhen(toggle, this->widget_);
        return *this;
    }

    Control enabled(bool on) const
    {
        widget_->setEnabled(on);
        return *this;
    }

    Control tip(const QString& text) const
    {
        setPlainToolTip(widget_, text);
        return *this;
    }

    Control named(const QString& name) const
    {
        widget_->setObjectName(name);
        return *this;
    }

    /// Left out of the dialog's remembered state.
    Control transient() const
    {
        setTransient(widget_);
        return *this;
    }

    /// Its wording in the journal's list of the user's choices, if not its caption.
    Control reportedAs(const QString& label) const
    {
        setReportLabel(widget_, label);
        return *this;
    }

    /// Left out of the journal's list of the user's choices.
    Control unreported() const
    {
        setUnreported(widget_);
        return *this;
    }

private:
    Widget* widget_;
};

} // namespace quimbel
