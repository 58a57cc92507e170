/*
 * Two layouts place a control with an optional caption: one stacks the pairs in a grid, the other
 * sets them in a line. Each append call adds the next pair. In the stack, a running count gives
 * the cell, and a captioned pair may then change the caption width of neighbouring groups. Both
 * layouts accept a rectangle of any size and use only the part their contents need, unless
 * something inside can expand.
 */
#include "core/widgets/form/form_layout.h"

#include "core/widgets/application/theme.h"

#include <QGroupBox>

namespace quimbel {
namespace {

/// A longer caption would push the controls of the neighbouring groups too far from their own.
constexpr int widestSharedCaption = 170;
constexpr int captionGap = 10;
constexpr int controlHeight = 26;

bool hasFixedWidth(const QWidget* control)
{
    // The Fixed and Maximum policies lack the grow flag. Such a control is aligned left at its own
    // width; without an alignment it would be given the whole cell.
    return !(control->sizePolicy().horizontalPolicy() & QSizePolicy::GrowFlag);
}

} // namespace

StackLayout::StackLayout(QWidget* parent, int columns) : QGridLayout(parent), columns_(columns)
{
    setContentsMargins({});
    setHorizontalSpacing(captionGap);
    setVerticalSpacing(theme::spacing);
    // Each logical column takes two grid columns, caption then control. Only the odd ones stretch,
    // so spare width goes to the controls.
    for (int column = 0; column < columns; ++column)
        setColumnStretch(2 * column + 1, 1);
}

void StackLayout::append(QWidget* caption, QWidget* control)
{
    // With two columns, the fourth control finds count_ at 3: row 1, grid column 2. columns_ must
    // be at least 1, as it divides here.
    const int row = count_ / columns_;
    const int column = 2 * (count_ % columns_);
    ++count_;

    const Qt::Alignment alignment = hasFixedWidth(control) ? Qt::AlignLeft : Qt::Alignment();
    if (!caption) {
        addWidget(control, row, column, 1, 2, alignment);
        return;
    }

    // Tall means able to expand downward, or a height hint above 2 * 26 - 10 = 42. The caption
    // then sits level with the first line instead of the middle.
    const bool isTall = control->sizePolicy().expandingDirections() & Qt::Vertical ||
                        control->sizeHint().height() > 2 * controlHeight - captionGap;
    if (isTall)
        caption->setContentsMargins(0, 2, 0, 0);
    addWidget(caption, row, column, isTall ? Qt::AlignTop : Qt::Alignment());
    addWidget(control, row, column + 1, alignment);
    alignWithSiblings();
}

QSize StackLayout::maximumSize() const
{
    return {QLAYOUTSIZE_MAX, QLAYOUTSIZE_MAX};
}

void StackLayout::setGeometry(const QRect& rect)
{
    // Cutting the height before the base class distributes it keeps the rows packed at the top;
    // otherwise spare height would be spread between them. Wrapped text needs its height computed
    // for the actual width.
    QRect used = rect;
    if (!(expandingDirections() & Qt::Vertical)) {
        const int needed = hasHeightForWidth() ? heightForWidth(rect.width()) : sizeHint().height();
        used.setHeight(std::min(rect.height(), needed));
    }
    QGridLayout::setGeometry(used);
}

int StackLayout::captionWidth() const
{
    int widest = 0;
    for (int row = 0; row < rowCount(); ++row) {
        // A control without a caption spans both grid columns, so the same item is found at 0 and
        // 1, and its width must not count as a caption's.
        const QLayoutItem* first = itemAtPosition(row, 0);
        if (first && first != itemAtPosition(row, 1))
            widest = std::max(widest, first->widget()->sizeHint().width());
    }
    return widest;
}

/// Groups that stand one above the other share the width of their captions.
void StackLayout::alignWithSiblings()
{
    // Runs after each captioned append, so the groups must already be children of a widget laid
    // out by a StackLayout; otherwise each keeps its own caption width.
    const QWidget* outer = parentWidget()->parentWidget();
    if (!outer || !qobject_cast<QGroupBox*>(parentWidget()) ||
        !dynamic_cast<StackLayout*>(outer->layout()))
        return;

    std::vector<StackLayout*> siblings;
    int shared = 0;
    for (const auto* group : outer->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly)) {
        auto* stack = dynamic_cast<StackLayout*>(group->layout());
        const int width = stack ? stack->captionWidth() : 0;
        // With captions of 80, 120 and 200, the first two groups get 120 and the third is left
        // out.
        if (width > 0 && width <= widestSharedCaption) {
            siblings.push_back(stack);
            shared = std::max(shared, width);
        }
    }
    for (StackLayout* sibling : siblings)
        sibling->setColumnMinimumWidth(0, shared);
}

RowLayout::RowLayout(QWidget* parent) : QHBoxLayout(parent)
{
    setContentsMargins({});
    setSpacing(captionGap);
}

void RowLayout::append(QWidget* caption, QWidget* control)
{
    if (caption)
        addWidget(caption);
    addWidget(control);
}

QSize RowLayout::maximumSize() const
{
    return {QLAYOUTSIZE_MAX, QLAYOUTSIZE_MAX};
}

void RowLayout::setGeometry(const QRect& rect)
{
    // Limiting the width to the hint keeps the controls together at the left, as the base class
    // would otherwise spread them over the row.
    QRect used = rect;
    if (!(expandingDirections() & Qt::Horizontal))
        used.setWidth(std::min(rect.width(), sizeHint().width()));
    QHBoxLayout::setGeometry(used);
}

} // namespace quimbel
