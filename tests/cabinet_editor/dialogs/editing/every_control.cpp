/*
 * Changes the controls of a dialog as a user might, and counts the changes so that a test can tell
 * that it really touched something. The entry point walks through the child widgets, skips those
 * that cannot be reached and passes the rest to a dispatcher that picks a change by widget type.
 * The helpers report false when they leave a control alone.
 */
#include "every_control.h"

#include "core/widgets/color/color_panel.h"
#include "core/widgets/controls/number_field.h"
#include "core/widgets/font/font_field.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

namespace quimbel::test {
namespace {

bool isReachable(const QWidget* control)
{
    // isHidden() is true just for a widget hidden itself, so controls on a tab page that is not in
    // front still count as reachable.
    return control->isEnabled() && !control->isHidden();
}

bool changeNumber(TSaisieNombre& field)
{
    const NumberOptions& options = field.options();
    // Takes the minimum unless the field is already there: with a range of 0 to 10, 7 becomes 0
    // and 0 becomes 10.
    const double other = field.ValeurR() == options.min ? options.max : options.min;
    field.setValeurR(other);
    return true;
}

bool changeText(QLineEdit& edit)
{
    // The line edit inside a number field is skipped, as that field is changed and counted as a
    // whole.
    if (edit.isReadOnly() || dynamic_cast<TSaisieNombre*>(edit.parentWidget()))
        return false;
    edit.setFocus();
    QTest::keyClicks(&edit, "Q");
    return true;
}

bool changeCombo(QComboBox& combo)
{
    if (combo.count() < 2)
        return false;
    // Wraps around: with three entries, index 2 goes to 0. A combo with nothing selected goes from
    // -1 to 0.
    combo.setCurrentIndex((combo.currentIndex() + 1) % combo.count());
    return true;
}

bool tickFirstItem(QListWidget& list)
{
    QListWidgetItem* first = list.item(0);
    if (!first || !(first->flags() & Qt::ItemIsUserCheckable))
        return false;
    first->setCheckState(first->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    return true;
}

bool change(QWidget& control)
{
    if (auto* field = dynamic_cast<TSaisieNombre*>(&control))
        return changeNumber(*field);
    if (auto* box = dynamic_cast<QCheckBox*>(&control)) {
        box->click();
        return true;
    }
    if (auto* radio = dynamic_cast<QRadioButton*>(&control)) {
        // Clicking a radio button that is already checked changes nothing, so it is not counted.
        if (radio->isChecked())
            return false;
        radio->click();
        return true;
    }
    if (auto* edit = dynamic_cast<QLineEdit*>(&control))
        return changeText(*edit);
    if (auto* memo = dynamic_cast<QPlainTextEdit*>(&control)) {
        memo->appendPlainText("Q");
        return !memo->isReadOnly();
    }
    // An editable combo is left to its inner line edit, which the walk meets as a child of its
    // own.
    if (auto* combo = dynamic_cast<QComboBox*>(&control))
        return combo->isEditable() ? false : changeCombo(*combo);
    if (auto* list = dynamic_cast<QListWidget*>(&control))
        return tickFirstItem(*list);
    if (auto* colour = dynamic_cast<TColorPanel*>(&control)) {
        colour->setColor(colour->Color() == clBlack ? clRed : clBlack);
        return true;
    }
    if (auto* font = dynamic_cast<TSaisiePolice*>(&control)) {
        font->ModifierTaille(100);
        return true;
    }
    return false;
}

} // namespace

int changeEveryControl(QWidget& dialog)
{
    int changed = 0;
    for (QWidget* control : dialog.findChildren<QWidget*>()) {
        // Reachability is tested at each control's turn, because an earlier change may have
        // enabled or disabled it.
        if (isReachable(control) && change(*control))
            ++changed;
    }
    return changed;
}

} // namespace quimbel::test
