/*
 * Restyles Qt's Fusion style: it adjusts sizes and rectangles, and hands the painting of the
 * controls it knows to the `flat` functions. Geometry and painting share the same helpers,
 * `groupPart` and `scrollBarPart`, so that what is drawn matches what the layout reserves and what
 * the mouse hits. In the drawing methods a `return` means the element is finished, while a `break`
 * goes on to Fusion at the end. The style stores nothing about widgets; each call works from the
 * option, and from the widget where there is one.
 */
#include "core/widgets/application/flat_style.h"

#include "core/widgets/application/flat_shapes.h"
#include "core/widgets/application/theme.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOption>
#include <QTabBar>

namespace quimbel {
namespace {

constexpr int entryHeight = 26;
constexpr int itemHeight = 22;
constexpr int tabHeight = 30;
constexpr int groupTitleHeight = 22;
// Keeps the slider large enough to grab in a very long document.
constexpr int shortestSlider = 32;
// Wherever this shifts text inside an entry, the size or the rectangle has to allow for it: a
// combo box grows by twice this in `sizeFromContents`.
constexpr int textInset = 3;

// Measuring in `groupPart` and painting in `drawGroup` both use this font; with different ones the
// title would be cut off. Qt may pass no widget, and then the default font serves.
QFont boldFontOf(const QWidget* widget)
{
    QFont font = widget ? widget->font() : QFont();
    font.setBold(true);
    return font;
}

/// The tabs of docked windows share a narrow column.
bool isDockTabBar(const QWidget* widget)
{
    return widget && widget->parent() && widget->parent()->inherits("QMainWindow");
}

// Accepts only rounded tabs above or below their page; side tabs and triangular ones stay with
// Fusion. A true result also proves the option's type, which the unchecked cast in `flat::drawTab`
// relies on.
bool isFlatTab(const QStyleOption* option)
{
    const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
    return tab && (tab->shape == QTabBar::RoundedNorth || tab->shape == QTabBar::RoundedSouth);
}

// A line edit whose frame is turned off reports a line width of 0. It must get neither outline nor
// text inset, as it usually sits inside another control.
bool isFramedEntry(const QStyleOption* option)
{
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    return frame && frame->lineWidth > 0;
}

/// The title stands above the frame, flush with its left edge.
QRect groupPart(const QStyleOptionGroupBox& group, QStyle::SubControl part, const QWidget* widget)
{
    const bool checkable = group.subControls & QStyle::SC_GroupBoxCheckBox;
    // With neither title nor check box the frame takes the whole rectangle; otherwise it starts 22
    // pixels down.
    const int title = group.text.isEmpty() && !checkable ? 0 : groupTitleHeight;
    const QRect& rect = group.rect;
    switch (part) {
    case QStyle::SC_GroupBoxCheckBox:
        return {rect.left() + 1, rect.top() + 1, 16, 16};
    case QStyle::SC_GroupBoxLabel: {
        const QFontMetrics metrics(boldFontOf(widget));
        // The check box covers columns 1 to 16, so a label at 23 leaves a gap of 6 pixels. The
        // label ends 3 pixels above the frame.
        return {rect.left() + (checkable ? 23 : 2), rect.top(),
                metrics.size(Qt::TextShowMnemonic, group.text).width() + 2, groupTitleHeight - 3};
    }
    default:
        return rect.adjusted(0, title, 0, 0);
    }
}

/// A scroll bar with no arrows: the groove is all of it.
QRect scrollBarPart(const QStyleOptionSlider& bar, QStyle::SubControl part)
{
    const bool horizontal = bar.orientation == Qt::Horizontal;
    const int length = horizontal ? bar.rect.width() : bar.rect.height();
    // Widened before subtracting, because a range that spans most of `int` would overflow.
    const qint64 range = qint64(bar.maximum) - bar.minimum;
    // The slider's share of the groove is the visible part of the content. With 0 to 300, a page
    // of 100 and a length of 400, it is 400 * 100 / 400 = 100. An empty range fills the groove.
    const int share =
        range > 0 ? int(qint64(length) * bar.pageStep / (range + bar.pageStep)) : length;
    // The length is applied last, so on a bar shorter than the minimum the slider shrinks to fit.
    // With 0 to 9900 and a page of 100 over 400 pixels, the share of 4 is raised to 32.
    const int slider = std::min(std::max(share, shortestSlider), length);
    // The slider travels over what it leaves free. A slider of 100 in 400 pixels, at position 150
    // of 300, starts at 150: the page areas are then 0 to 150 and 250 to 400.
    const int start = QStyle::sliderPositionFromValue(bar.minimum, bar.maximum, bar.sliderPosition,
                                                      length - slider, bar.upsideDown);
    const auto span = [&](int from, int size) {
        return horizontal ? QRect(from, 0, size, bar.rect.height())
                          : QRect(0, from, bar.rect.width(), size);
    };
    switch (part) {
    case QStyle::SC_ScrollBarGroove:
        return span(0, length);
    case QStyle::SC_ScrollBarSlider:
        return span(start, slider);
    case QStyle::SC_ScrollBarSubPage:
        return span(0, start);
    case QStyle::SC_ScrollBarAddPage:
        return span(start + slider, length - start - slider);
    // The arrow buttons get an empty rectangle, so they take no room and no clicks.
    default:
        return {};
    }
}

} // namespace

FlatStyle::FlatStyle() : QProxyStyle("Fusion") {}

QPalette FlatStyle::standardPalette() const
{
    return theme::palette();
}

void FlatStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    // Without this attribute Qt does not repaint these widgets when the mouse enters or leaves,
    // and their hover colours would appear late or stick.
    if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QTabBar*>(widget))
        widget->setAttribute(Qt::WA_Hover);
}

int FlatStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* data) const
{
    switch (hint) {
    case SH_DialogButtonBox_ButtonsHaveIcons:
    case SH_ComboBox_Popup:
    case SH_EtchDisabledText:
    case SH_ItemView_ActivateItemOnSingleClick:
        return false;
    case SH_DialogButtonLayout:
        return QDialogButtonBox::KdeLayout;
    case SH_Table_GridLineColor:
        // The hint is an `int` that Qt's table view turns back into a `QRgb`, so the colour's bits
        // pass through unchanged.
        return int(theme::faintBorder);
    default:
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
}

int FlatStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                           const QWidget* widget) const
{
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        // The same side as the box that `flat_shapes.cpp` draws centred in this space.
        return 15;
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
        return theme::spacing;
    case PM_ScrollBarExtent:
        return 13;
    case PM_HeaderDefaultSectionSizeVertical:
        return itemHeight + 2;
    case PM_TabBarTabHSpace:
        return isDockTabBar(widget) ? theme::padding
                                    : QProxyStyle::pixelMetric(metric, option, widget);
    case PM_ButtonShiftHorizontal:
    case PM_ButtonShiftVertical:
    case PM_TabBarTabShiftVertical:
        // A pressed button's label and an unselected tab stay in place; the fill and the edge line
        // show the state instead.
        return 0;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QIcon FlatStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                              const QWidget* widget) const
{
    static const QHash<StandardPixmap, const char*> themed = {
        {SP_MessageBoxInformation, "dialog-information"},
        {SP_MessageBoxWarning, "dialog-warning"},
        {SP_MessageBoxCritical, "dialog-error"},
        {SP_MessageBoxQuestion, "dialog-question"},
        {SP_DirIcon, "folder"},
        {SP_FileIcon, "text-plain"},
        {SP_ArrowBack, "go-previous"},
        {SP_ArrowForward, "go-next"},
        {SP_FileDialogToParent, "go-up"},
        {SP_FileDialogNewFolder, "folder-new"},
        {SP_FileDialogListView, "view-list-text"},
        {SP_FileDialogDetailedView, "view-list-details"},
    };
    // Null for a pixmap outside the table. Fusion's own icon is used then, and also when the icon
    // theme lacks the name.
    const char* name = themed.value(which);
    return name && QIcon::hasThemeIcon(name) ? QIcon::fromTheme(name)
                                             : QProxyStyle::standardIcon(which, option, widget);
}

QSize FlatStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                  const QSize& contents, const QWidget* widget) const
{
    const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    switch (type) {
    case CT_PushButton: {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        // Only a text of two characters or more keeps Fusion's minimum width. Buttons with an icon
        // or a single sign, such as "+", may shrink to their contents plus padding.
        const bool worded = button && button->text.size() > 1;
        const int width = contents.width() + 2 * theme::padding + theme::radius;
        return {std::max(width, worded ? size.width() : 0), std::max(size.height(), entryHeight)};
    }
    case CT_ComboBox:
        return {size.width() + 2 * textInset, std::max(size.height(), entryHeight)};
    case CT_LineEdit:
    case CT_SpinBox:
        return size.expandedTo({0, entryHeight});
    case CT_ToolButton:
        return size.expandedTo({entryHeight, entryHeight});
    case CT_HeaderSection:
        return size.expandedTo({0, itemHeight + 2});
    case CT_ItemViewItem:
        return size.expandedTo({0, itemHeight});
    case CT_CheckBox:
    case CT_RadioButton:
        // Follows the label's height but never goes below 18, which leaves room for the 15-pixel
        // indicator.
        return {size.width(), std::max(contents.height(), 16) + 2};
    case CT_TabBarTab:
        if (isFlatTab(option) && isDockTabBar(widget))
            return {size.width(), tabHeight};
        return isFlatTab(option) ? QSize(size.width() + theme::spacing, tabHeight) : size;
    case CT_GroupBox:
        // Wide enough for the title alone, as measured by `groupPart`; the width Fusion computed
        // is not used.
        if (const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option))
            return {groupPart(*group, SC_GroupBoxLabel, widget).right() + theme::padding,
                    groupTitleHeight};
        return size;
    default:
        return size;
    }
}

QRect FlatStyle::subElementRect(SubElement element, const QStyleOption* option,
                                const QWidget* widget) const
{
    const QRect rect = QProxyStyle::subElementRect(element, option, widget);
    if (element == SE_LineEditContents && isFramedEntry(option))
        return rect.adjusted(textInset, 0, -textInset, 0);
    return rect;
}

QRect FlatStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                SubControl part, const QWidget* widget) const
{
    // Handles group boxes whatever the control value. The next test does need the value, because
    // sliders and dials use the same option type as scroll bars.
    if (const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option))
        return groupPart(*group, part, widget);
    if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        bar && control == CC_ScrollBar)
        return scrollBarPart(*bar, part);

    const QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
    // Only the left edge moves, as the arrow already bounds the field on the right.
    if (control == CC_ComboBox && part == SC_ComboBoxEditField)
        return rect.adjusted(textInset, 0, 0, 0);
    return rect;
}

void FlatStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const
{
    switch (element) {
    case PE_PanelButtonCommand:
        return flat::drawButton(painter, *option);
    case PE_PanelButtonTool:
        return flat::drawToolButton(painter, *option);
    case PE_IndicatorCheckBox:
    case PE_IndicatorItemViewItemCheck:
        return flat::drawCheckBox(painter, *option);
    case PE_IndicatorRadioButton:
        return flat::drawRadioButton(painter, *option);
    case PE_FrameLineEdit:
        // Only the outline is drawn here; the background comes from `PE_PanelLineEdit`, and a fill
        // would cover it.
        return flat::drawEntry(painter, *option, Qt::transparent);
    case PE_PanelLineEdit:
        if (!isFramedEntry(option))
            break;
        return flat::drawEntry(painter, *option,
                               option->state & State_ReadOnly ? QColor(theme::window)
                                                              : option->palette.base().color());
    case PE_Frame:
    case PE_FrameTabWidget:
        // The frame of an MDI child window is part of its title bar decoration, so it is left to
        // Fusion.
        if (widget && widget->inherits("QMdiSubWindow"))
            break;
        return flat::drawPanel(painter, option->rect, Qt::transparent, theme::border);
    case PE_FrameTabBarBase:
        if (const auto* base = qstyleoption_cast<const QStyleOptionTabBarBase*>(option)) {
            const QRect& rect = base->rect;
            // The line lies on the side where the tabs meet the page: the top for tabs below it,
            // the bottom otherwise. It continues the edge that `flat::drawTab` draws under
            // unselected tabs.
            const int y = base->shape == QTabBar::RoundedSouth ? rect.top() : rect.bottom();
            return painter->fillRect(rect.left(), y, rect.width(), 1, QColor(theme::border));
        }
        break;
    case PE_FrameFocusRect:
        // Buttons show the focus by their outline, and lists by their selection.
        if (widget && (widget->inherits("QPushButton") || widget->inherits("QListView") ||
                       widget->inherits("QTreeView")))
            return;
        if (widget && widget->inherits("QTableView"))
            return flat::drawPanel(painter, option->rect, Qt::transparent,
                                   QColor(theme::accent).darker(160));
        break;
    case PE_PanelItemViewItem:
        // Unselected items go to Fusion, so a background brush set by the model still shows.
        if (!(option->state & State_Selected))
            break;
        return painter->fillRect(option->rect, option->palette.highlight());
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FlatStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const
{
    switch (element) {
    case CE_PushButtonLabel:
        if (flat::isDefaultButton(*option)) {
            // The cast holds because `isDefaultButton` has already checked the type. The option is
            // const, so a copy carries the light text colour that the accent fill needs.
            QStyleOptionButton button = *static_cast<const QStyleOptionButton*>(option);
            button.palette.setColor(QPalette::ButtonText, QColor(theme::surface));
            return QProxyStyle::drawControl(element, &button, painter, widget);
        }
        break;
    case CE_TabBarTabShape:
        if (isFlatTab(option))
            return flat::drawTab(painter, *option);
        break;
    case CE_HeaderSection:
    case CE_HeaderEmptyArea:
        return flat::drawHeaderSection(painter, *option);
    case CE_ToolBar:
        return painter->fillRect(option->rect, option->palette.window());
    case CE_ProgressBarGroove:
        return flat::drawPanel(painter, option->rect, theme::faintBorder, theme::faintBorder);
    case CE_ProgressBarContents:
        // A busy bar has equal limits, often 0 and 0. It goes to Fusion, since
        // `flat::drawProgress` would divide by zero.
        if (const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
            bar && bar->maximum > bar->minimum)
            return flat::drawProgress(painter, *bar);
        break;
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void FlatStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const
{
    if (const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option))
        return drawGroup(*group, painter, widget);
    if (control == CC_ScrollBar) {
        // Asks the same method that Qt uses for mouse hits, so the slider is drawn where it can be
        // grabbed.
        return flat::drawScrollBar(painter, *option,
                                   subControlRect(control, option, SC_ScrollBarSlider, widget));
    }
    if (control == CC_ComboBox) {
        flat::drawEntry(painter, *option, option->palette.base().color());
        const QRectF arrow = subControlRect(control, option, SC_ComboBoxArrow, widget);
        return flat::drawChevron(painter, arrow.center() - QPointF(2, 0),
                                 option->palette.text().color());
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void FlatStyle::drawGroup(const QStyleOptionGroupBox& group, QPainter* painter,
                          const QWidget* widget) const
{
    // The panel comes first and the title after it, above the frame; the font and pen are restored
    // so that they don't leak into later painting.
    flat::drawPanel(painter, groupPart(group, SC_GroupBoxFrame, widget), theme::card,
                    theme::faintBorder);
    const QRect title = groupPart(group, SC_GroupBoxLabel, widget);
    painter->save();
    painter->setFont(boldFontOf(widget));
    painter->setPen(group.palette.windowText().color());
    painter->drawText(title, Qt::AlignVCenter | Qt::TextShowMnemonic, group.text);
    painter->restore();

    if (group.subControls & SC_GroupBoxCheckBox) {
        // Copies only the base part of the option, which is enough: `flat::drawCheckBox` reads
        // just the state and the rectangle. The group's own on, hover and focus flags thus become
        // those of the box.
        QStyleOption box = group;
        box.rect = groupPart(group, SC_GroupBoxCheckBox, widget);
        flat::drawCheckBox(painter, box);
        // The title is framed only when focus came from the keyboard, so a mouse click on the box
        // leaves no frame behind.
        if (group.state & State_HasFocus && group.state & State_KeyboardFocusChange)
            flat::drawPanel(painter, title.adjusted(-3, 0, 1, 0), Qt::transparent, theme::accent);
    }
}

} // namespace quimbel
