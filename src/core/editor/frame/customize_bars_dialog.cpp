/*
 * Edits the bars through working copies: buttons_ holds one list of command tags per bar, and the
 * selected row of barList_ says which one is being edited. Each change goes to that list first,
 * then showButtons() rebuilds the visible list from it. Nothing reaches the real bars until
 * apply(). Rows, buttons_ and bars_.bars() share one order, which must not change while the dialog
 * is open.
 */
#include "core/editor/frame/customize_bars_dialog.h"

#include "core/editor/frame/editor_frame.h"

#include <QToolBar>

namespace quimbel {

CustomizeBarsDialog::CustomizeBarsDialog(EditorFrame& frame, ToolBars& bars,
                                         std::vector<MenuItem> categories)
    : FormDialog(&frame, "Personnaliser", tr("Personnaliser")), commands_(frame.commands()),
      bars_(bars), categories_(std::move(categories))
{
    const Form columns = form().row();
    addBarList(columns.group(tr("Palettes")));
    addButtonList(columns.group(tr("Boutons de la palette")));
    addCommandList(columns.group(tr("Commandes")));
    // Selecting the first bar fires showButtons(), so the button list must exist by now.
    barList_->setCurrentRow(0);
    showCategory();
    resize(900, 520);
}

void CustomizeBarsDialog::addBarList(const Form& form)
{
    barList_ = form.list("Palettes");
    for (const QToolBar* bar : bars_.bars()) {
        barList_->addItem(bar->windowTitle());
        // isHidden() tells whether the bar itself was hidden; isVisible() would also be false
        // while the frame is not shown.
        barList_->item(barList_->count() - 1)
            ->setCheckState(bar->isHidden() ? Qt::Unchecked : Qt::Checked);
        buttons_.push_back(bars_.buttonsOf(*bar));
    }
    connect(barList_, &QListWidget::currentRowChanged, this, [this] { showButtons(); });
    form.button("Initialiser", tr("Boutons par défaut"), [this] {
        currentButtons() = bars_.defaultButtonsOf(*bars_.bars()[barList_->currentRow()]);
        showButtons();
    });
}

void CustomizeBarsDialog::addButtonList(const Form& form)
{
    buttonList_ = form.list("Boutons");
    const Form tools = form.row();
    tools.iconButton("Monter", "go-up", tr("Monter"), [this] { moveButton(-1); });
    tools.iconButton("Descendre", "go-down", tr("Descendre"), [this] { moveButton(1); });
    tools.button("Separateur", tr("Séparateur"), [this] { insertButton(0); });
    tools.button("Retirer", tr("Retirer"), [this] {
        if (const int row = buttonList_->currentRow(); row >= 0) {
            currentButtons().erase(currentButtons().begin() + row);
            // Selects the button that moved up, or the new last one: removing row 2 of three
            // selects row 1. Removing the only button gives -1, no selection.
            showButtons(std::min(row, int(currentButtons().size()) - 1));
        }
    });
}

void CustomizeBarsDialog::addCommandList(const Form& form)
{
    category_ = form.combo("Categorie", {});
    for (const MenuItem& category : categories_)
        category_->addItem(tr(category.title));
    // Connected only after the combo is filled, because adding its first item changes the index
    // while commandList_ does not exist yet. The constructor makes the first showCategory() call
    // instead.
    connect(category_, &QComboBox::currentIndexChanged, this, [this] { showCategory(); });

    commandList_ = form.list("Commandes");
    const auto addCurrent = [this] {
        if (const QListWidgetItem* item = commandList_->currentItem())
            insertButton(item->data(Qt::UserRole).toInt());
    };
    connect(commandList_, &QListWidget::itemDoubleClicked, this, addCurrent);
    form.button("Ajouter", tr("Ajouter à la palette"), addCurrent, "go-previous");
}

void CustomizeBarsDialog::addItem(QListWidget& list, int tag) const
{
    // Tag 0 marks a separator. A tag with no command is shown as one too.
    const QAction* action = commands_.find(CommandTag(tag));
    auto* item = new QListWidgetItem(action ? action->icon() : QIcon(),
                                     action ? action->iconText() : tr("— Séparateur —"), &list);
    item->setData(Qt::UserRole, tag);
}

void CustomizeBarsDialog::showButtons(int selected)
{
    buttonList_->clear();
    for (const int tag : currentButtons())
        addItem(*buttonList_, tag);
    buttonList_->setCurrentRow(selected);
}

void CustomizeBarsDialog::showCategory()
{
    commandList_->clear();
    // Needs at least one category: an empty combo has index -1, and at() would throw.
    addCommands(categories_.at(category_->currentIndex()));
}

void CustomizeBarsDialog::addCommands(const MenuItem& item)
{
    // Walks submenus depth first and flattens them into one list; items without a tag add nothing
    // themselves.
    if (item.tag)
        addItem(*commandList_, item.tag->value);
    for (const MenuItem& inner : item.items)
        addCommands(inner);
}

void CustomizeBarsDialog::insertButton(int tag)
{
    ToolBars::Buttons& buttons = currentButtons();
    // A command may appear once per bar, so a second request just selects it. Separators may
    // repeat.
    if (const auto present = std::ranges::find(buttons, tag);
        tag != 0 && present != buttons.end()) {
        buttonList_->setCurrentRow(int(present - buttons.begin()));
        return;
    }
    const int selected = buttonList_->currentRow();
    // Goes after the selected button, or at the end when none is selected. The new button becomes
    // the selected one, so several added in turn keep their order.
    const int row = selected >= 0 ? selected + 1 : int(buttons.size());
    buttons.insert(buttons.begin() + row, tag);
    showButtons(row);
}

void CustomizeBarsDialog::moveButton(int by)
{
    const int row = buttonList_->currentRow();
    // The first button cannot go up nor the last down, and nothing happens without a selection.
    if (row < 0 || row + by < 0 || row + by >= buttonList_->count())
        return;
    std::swap(currentButtons()[row], currentButtons()[row + by]);
    showButtons(row + by);
}

void CustomizeBarsDialog::apply()
{
    const QList<QToolBar*> all = bars_.bars();
    for (int row = 0; row < all.size(); ++row) {
        bars_.setButtons(*all[row], buttons_[row]);
        all[row]->setVisible(barList_->item(row)->checkState() == Qt::Checked);
    }
}

} // namespace quimbel
