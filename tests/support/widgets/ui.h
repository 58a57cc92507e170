#pragma once

#include "support/foundation/test_environment.h"
#include "support/widgets/modals.h"

#include <QTest>
#include <QWidget>

#include <gmock/gmock.h>

namespace quimbel::test {

/// Works a window as a user would, with mouse and key events, finding its controls by objectName.
/// "SN1/plus" names a control inside another. A control on a page behind is brought to the front;
/// using one that is missing, hidden or disabled fails the test.
///
///     MyDialog dialog(settings);
///     Ui ui(dialog);
///     ui.click("CB1").type("SN1", "12").gallery("my_dialog");
///     EXPECT_TRUE(ui.ok());
class Ui {
public:
    /// Shows the window, without blocking.
    explicit Ui(QWidget& window);

    template <typename Widget = QWidget>
    Widget& get(const QString& name) const
    {
        auto* typed = dynamic_cast<Widget*>(&find(name));
        if (!typed)
            throw std::runtime_error(name.toStdString() + " is of another kind");
        return *typed;
    }
    template <typename Widget = QWidget>
    Widget& window() const
    {
        return dynamic_cast<Widget&>(window_);
    }

    Ui& click(const QString& name, Qt::MouseButton button = Qt::LeftButton);
    /// Clicks a check box or checkable group if it is not already so.
    Ui& check(const QString& name, bool on = true);
    /// Replaces the contents of a text, number, path or editable combo field.
    Ui& type(const QString& name, const QString& text);
    Ui& press(const QString& name, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Picks an item of a combo box, list or radio group.
    Ui& choose(const QString& name, int index);
    Ui& choose(const QString& name, const QString& text);
    Ui& clickCell(const QString& name, int row, int column = 0);
    Ui& doubleClickCell(const QString& name, int row, int column = 0);
    Ui& wheel(const QString& name, int steps);

    /// Clicks OK; true when the dialog closed.
    bool ok();
    void cancel();

    /// What a label, button, text, number, path, font or combo field, or a list's selection reads.
    QString text(const QString& name) const;
    /// The items of a combo box or list.
    QStringList items(const QString& name) const;
    bool isChecked(const QString& name) const;
    bool isEnabled(const QString& name) const { return find(name).isEnabled(); }
    /// Also true on a page that is not in front.
    bool isShown(const QString& name) const;
    bool hasFocus(const QString& name) const;

    /// Leaves the window's picture in the gallery: `name`, or `name-1`, `name-2`... for its pages.
    /// Each fails the test where a control reaches past the window or a form scrolls sideways.
    Ui& gallery(const QString& name);

private:
    QWidget& find(const QString& name) const;
    QWidget& reach(const QString& name) const;

    QWidget& window_;
};

} // namespace quimbel::test
