/*
 * Shows the pages of a dialog behind a tab bar, or beside a list that replaces the tab bar. One
 * index finds a page in pages_, its tab in tabs_ and its row in tree_, so insert extends them
 * together and a hidden page keeps its place. tabs_ holds the current index: a choice in the list
 * goes through setCurrentIndex to tabs_, whose currentChanged updates the list and heading before
 * it is passed on. Each page sits in a PageScroller, which enlarges the window when the page comes
 * to need more room.
 */
#include "core/widgets/controls/page_control.h"

#include "core/widgets/application/icons.h"
#include "core/widgets/application/theme.h"
#include "core/widgets/form/form.h"

#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace quimbel {
namespace {

constexpr int treeRowHeight = 28;
constexpr int narrowestTree = 140;

/// Asks for all the room that its page needs, and scrolls only when the screen lacks it.
class PageScroller : public QScrollArea {
public:
    explicit PageScroller(QWidget* page)
    {
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
        setWidgetResizable(true);
        setWidget(page);
        // setWidget turns the page's background filling on, so it is turned off after that call,
        // not before.
        page->setAutoFillBackground(false);
        viewport()->setAutoFillBackground(false);
        page->installEventFilter(this);
    }

    QSize sizeHint() const override
    {
        // QScrollArea caps its own hint at a size derived from the font, which would make a large
        // page scroll on a screen with room for it.
        return widget()->sizeHint().expandedTo(widget()->minimumSizeHint());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool handled = QScrollArea::eventFilter(watched, event);
        if (watched == widget() && event->type() == QEvent::LayoutRequest)
            growWindowToPage();
        return handled;
    }

private:
    /// A panel that appears on a page widens the window rather than hiding the page's edges.
    void growWindowToPage()
    {
        // Hints are renewed from the inside out: the page's layout, then the scroller's geometry,
        // then the window's layout. Otherwise the window would be measured by an old hint.
        if (widget()->layout())
            widget()->layout()->activate();
        updateGeometry();
        QWidget* top = window();
        if (!top->isVisible() || top->isMaximized() || top->isFullScreen() || !top->layout())
            return;
        top->layout()->activate();
        // The hint can only enlarge the window: 600 x 400 with a hint of 720 x 380 wants 720 x
        // 400, which is then cut to the screen's available size.
        QSize wanted = top->size().expandedTo(top->sizeHint());
        if (const QScreen* screen = top->screen())
            wanted = wanted.boundedTo(screen->availableGeometry().size());
        if (wanted != top->size())
            top->resize(wanted);
    }
};

} // namespace

TJppPageControl::TJppPageControl(TFonctionnement mode, QWidget* parent)
    : QWidget(parent), tabs_(new QTabWidget)
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins({});
    layout->setHorizontalSpacing(theme::margin);
    layout->setVerticalSpacing(theme::padding);
    tabs_->setDocumentMode(true);

    if (mode == TFonctionnement::tfAvecTreeView) {
        tree_ = new QListWidget;
        tree_->setObjectName("pageTree");
        tree_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        tree_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
        tree_->setPalette(theme::withSoftSelection(tree_->palette()));
        setTransient(tree_);
        setUnreported(tree_);
        heading_ = new QLabel;
        heading_->setTextFormat(Qt::PlainText);
        heading_->setFont(theme::titleFont());
        tabs_->tabBar()->hide();
        layout->addWidget(tree_, 0, 0, 2, 1);
        layout->addWidget(heading_, 0, 1);
        layout->addWidget(tabs_, 1, 1);
        // The change comes back through showCurrentInTree, which sets the row that is already
        // current; that emits nothing, so the loop ends.
        connect(tree_, &QListWidget::currentRowChanged, this, &TJppPageControl::setCurrentIndex);
    } else {
        layout->addWidget(tabs_, 0, 0);
    }

    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        showCurrentInTree();
        emit currentChanged(index);
    });
}

Form TJppPageControl::page(const QString& title, const QString& iconName)
{
    auto* content = new QWidget;
    const Form form(content);
    insert(content, title, iconName);
    return form;
}

void TJppPageControl::insert(QWidget* content, const QString& title, const QString& iconName)
{
    // The page and its row come before the tab: the first addTab makes tab 0 current at once, and
    // showCurrentInTree then needs row 0.
    pages_.append(content);
    if (tree_) {
        auto* item = new QListWidgetItem(withoutMnemonic(title.trimmed()), tree_);
        item->setSizeHint({0, treeRowHeight});
        if (!iconName.isEmpty())
            item->setIcon(icon(iconName));
        fitTree();
    } else {
        content->setContentsMargins(0, theme::padding, 0, 0);
    }
    tabs_->addTab(new PageScroller(content), title.trimmed());
}

QString TJppPageControl::title(int index) const
{
    return withoutMnemonic(tabs_->tabText(index));
}

void TJppPageControl::setTitle(int index, const QString& text)
{
    tabs_->setTabText(index, text.trimmed());
    if (tree_ && tree_->item(index)) {
        tree_->item(index)->setText(title(index));
        fitTree();
        showCurrentInTree();
    }
}

QString TJppPageControl::NomOnglet(int index) const
{
    return tr("Onglet ") + title(index) + ": ";
}

bool TJppPageControl::isPageVisible(int index) const
{
    return tabs_->isTabVisible(index);
}

void TJppPageControl::setPageVisible(QWidget* page, bool visible)
{
    const int index = indexOf(page);
    if (index < 0)
        return;
    page->setVisible(visible);
    tabs_->setTabVisible(index, visible);
    if (tree_)
        tree_->setRowHidden(index, !visible);
    if (!isPageVisible(currentIndex()))
        SelectionnerTabSheet(1);
}

int TJppPageControl::currentIndex() const
{
    return tabs_->currentIndex();
}

void TJppPageControl::setCurrentIndex(int index)
{
    // An index of -1, from a widget that is no page or a list without a current row, counts as not
    // visible and is dropped here.
    if (isPageVisible(index))
        tabs_->setCurrentIndex(index);
}

void TJppPageControl::SelectionnerTabSheet(int number)
{
    for (int index = 0; index < count(); ++index) {
        // Hidden pages do not use up the number: with page 1 of pages 0 to 2 hidden, number 2
        // falls to 1 at index 0 and to 0 at index 2.
        if (isPageVisible(index) && --number == 0)
            setCurrentIndex(index);
    }
}

void TJppPageControl::showCurrentInTree()
{
    if (!tree_)
        return;
    tree_->setCurrentRow(currentIndex());
    heading_->setText(title(currentIndex()));
}

void TJppPageControl::fitTree()
{
    int widest = narrowestTree;
    for (int row = 0; row < tree_->count(); ++row) {
        const QListWidgetItem* item = tree_->item(row);
        const int extras = 3 * theme::padding + (item->icon().isNull() ? 0 : treeRowHeight);
        widest = std::max(widest, fontMetrics().horizontalAdvance(item->text()) + extras);
    }
    if (belowTree_) {
        // An earlier call fixed the width, which sets minimum and maximum alike, so the maximum
        // must be released for the list to widen with the panel.
        tree_->setMinimumWidth(widest);
        tree_->setMaximumWidth(QWIDGETSIZE_MAX);
    } else {
        tree_->setFixedWidth(widest);
    }
}

// Needs the mode with the list, as tree_ is used without a check.
void TJppPageControl::addBelowTree(QWidget* panel)
{
    auto* grid = static_cast<QGridLayout*>(layout());
    auto* side = new QWidget;
    auto* stack = new QVBoxLayout(side);
    stack->setContentsMargins({});
    stack->setSpacing(theme::padding);
    grid->removeWidget(tree_);
    stack->addWidget(tree_);
    // The list keeps the height of its pages' titles; the panel takes the rest.
    stack->addWidget(panel, 1);
    grid->addWidget(side, 0, 0, 2, 1);
    grid->setColumnStretch(1, 1);
    belowTree_ = panel;
    fitTree();
}

} // namespace quimbel
