#include "support/widgets/layout_check.h"

#include <QAbstractScrollArea>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include <gtest/gtest.h>

namespace quimbel::test {

namespace {

/// A pixel of rounding, as a frame drawn on the window's edge.
constexpr int tolerance = 1;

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

/// How deep `widthTree` goes: a page's rows, groups, their rows and controls.
constexpr int deepestShownNesting = 7;

/// The least width that each visible control asks for, indented by nesting, to find what widens
/// a form. Scroll bars and viewports are left out.
void appendWidthTree(const QWidget& control, int depth, QString& tree)
{
    if (depth > deepestShownNesting || !control.isVisibleTo(control.window()) ||
        qobject_cast<const QScrollBar*>(&control) ||
        control.objectName().startsWith("qt_scrollarea"))
        return;
    const int least = control.minimumSizeHint().expandedTo(control.minimumSize()).width();
    const QString name = control.objectName().isEmpty() ? QString() : control.objectName() + ' ';
    tree += QString("\n%1%2(%3) %4 px")
                .arg(QString(depth * 2, ' '), name, control.metaObject()->className())
                .arg(least);
    for (const QObject* child : control.children())
        if (const auto* widget = qobject_cast<const QWidget*>(child))
            appendWidthTree(*widget, depth + 1, tree);
}

/// Set QUIMBEL_WIDTH_TREE to see, under a form that scrolls sideways, what each control needs.
QString widthTree(const QWidget& form)
{
    QString tree;
    if (qEnvironmentVariableIsSet("QUIMBEL_WIDTH_TREE"))
        appendWidthTree(form, 0, tree);
    return tree;
}

void expectNoSidewaysScroll(const QScrollArea& area, const QWidget& window, const QString& where)
{
    if (!area.isVisibleTo(&window) || !area.widget())
        return;
    const QWidget& form = *area.widget();
    const int needed = form.minimumSizeHint().expandedTo(form.minimumSize()).width();
    const int shown = area.viewport()->width();
    EXPECT_LE(needed, shown) << "the form of " << qPrintable(nameOfControl(area)) << " needs "
                             << needed << " px where its window gives it " << shown
                             << " px: it scrolls sideways by " << needed - shown << " px, in the "
                             << qPrintable(where) << qPrintable(widthTree(form));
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
