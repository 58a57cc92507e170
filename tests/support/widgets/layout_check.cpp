#include "support/widgets/layout_check.h"

#include <QAbstractScrollArea>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>

namespace quimbel::test {

namespace {

/// A pixel of rounding, as a frame drawn on the window's edge.
constexpr int tolerance = 1;

/// Dialogs whose pages are still wider than the window that they open in, on the tests' screen of
/// 800 x 600, by at most so many pixels. They are to be mended, and taken off this list, not added
/// to it: a dialog that is not here, or one that grows, fails.
const std::map<QString, int> sidewaysScrollToMend = {
    {"Dlg103", 154}, {"Dlg104ZV", 262},  {"Dlg105ZV", 56},    {"Dlg109", 299},    {"Dlg114", 187},
    {"Dlg122", 76},  {"Dlg123", 131},    {"Dlg124", 32},      {"Dlg131ZV", 56},   {"Dlg141", 149},
    {"Dlg145", 104}, {"Dlg154ZVB", 222}, {"Dlg161ZV", 346},   {"Dlg166Sym", 108}, {"Dlg170ZV", 170},
    {"Dlg179", 132}, {"DlgOption", 285}, {"DlgPoliceZV", 92},
};

QString nameOfControl(const QWidget& control)
{
    QString name = control.objectName();
    for (const QWidget* above = control.parentWidget(); name.isEmpty() && above;
         above = above->parentWidget())
        if (!above->objectName().isEmpty())
            name = "a child of " + above->objectName();
    return QString("%1 (%2)").arg(name.isEmpty() ? "unnamed" : name,
                                  control.metaObject()->className());
}

QString nameOfWindow(const QWidget& window, const QString& picture)
{
    const QString title = window.windowTitle().isEmpty() ? "" : " \"" + window.windowTitle() + "\"";
    return QString("window %1%2, picture %3").arg(nameOfControl(window), title, picture);
}

/// Within a scrolled area the content moves under the viewport, which shows the rest; the area
/// lays its viewport and bars out itself.
bool isScrolledContent(const QWidget& control)
{
    const QWidget* parent = control.parentWidget();
    if (qobject_cast<const QAbstractScrollArea*>(parent))
        return true;
    const auto* area =
        parent ? qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()) : nullptr;
    return area && area->viewport() == parent;
}

QString overflow(const QRect& inner, const QRect& outer)
{
    QStringList sides;
    if (const int past = outer.left() - inner.left(); past > tolerance)
        sides << QString("%1 px past the left edge").arg(past);
    if (const int past = inner.right() - outer.right(); past > tolerance)
        sides << QString("%1 px past the right edge").arg(past);
    if (const int past = outer.top() - inner.top(); past > tolerance)
        sides << QString("%1 px past the top edge").arg(past);
    if (const int past = inner.bottom() - outer.bottom(); past > tolerance)
        sides << QString("%1 px past the bottom edge").arg(past);
    return sides.join(", ");
}

/// A control cut by the window, or by the group or page that holds it.
void expectInsideWindow(const QWidget& control, const QWidget& window, const QString& where)
{
    const QWidget* parent = control.parentWidget();
    if (!control.isVisibleTo(&window) || control.isWindow() || !parent ||
        isScrolledContent(control))
        return;
    const QString pastParent = overflow(control.geometry(), parent->rect());
    EXPECT_TRUE(pastParent.isEmpty())
        << qPrintable(nameOfControl(control)) << " is cut: it reaches " << qPrintable(pastParent)
        << " of " << qPrintable(nameOfControl(*parent)) << " (" << parent->width() << " x "
        << parent->height() << " px), in the " << qPrintable(where);
}

void expectNoSidewaysScroll(const QScrollArea& area, const QWidget& window, const QString& where)
{
    if (!area.isVisibleTo(&window) || !area.widget())
        return;
    const QWidget& form = *area.widget();
    const int needed = form.minimumSizeHint().expandedTo(form.minimumSize()).width();
    const int shown = area.viewport()->width();
    const auto known = sidewaysScrollToMend.find(window.objectName());
    const int allowed = known == sidewaysScrollToMend.end() ? 0 : known->second;
    EXPECT_LE(needed - shown, allowed)
        << "the form of " << qPrintable(nameOfControl(area)) << " needs " << needed
        << " px where its window gives it " << shown << " px: it scrolls sideways by "
        << needed - shown << " px, in the " << qPrintable(where);
}

} // namespace

void expectWholeLayout(const QWidget& window, const QString& picture)
{
    const QString where = nameOfWindow(window, picture);
    for (const QWidget* control : window.findChildren<QWidget*>())
        expectInsideWindow(*control, window, where);
    for (const QScrollArea* area : window.findChildren<QScrollArea*>())
        expectNoSidewaysScroll(*area, window, where);
}

} // namespace quimbel::test
