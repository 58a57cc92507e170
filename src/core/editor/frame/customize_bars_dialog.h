#pragma once

#include "core/editor/frame/tool_bars.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {

class CommandTable;

/// Chooses which tool bars show, and the buttons of each.
class CustomizeBarsDialog : public FormDialog {
public:
    /// Each of `categories` is a title and the commands filed under it.
    CustomizeBarsDialog(EditorFrame& frame, ToolBars& bars, std::vector<MenuItem> categories);

protected:
    void apply() override;

private:
    void addBarList(const Form& form);
    void addButtonList(const Form& form);
    void addCommandList(const Form& form);

    ToolBars::Buttons& currentButtons() { return buttons_[barList_->currentRow()]; }
    void showButtons(int selected = -1);
    void showCategory();
    void addCommands(const MenuItem& item);
    void addItem(QListWidget& list, int tag) const;
    void insertButton(int tag);
    void moveButton(int by);

    const CommandTable& commands_;
    ToolBars& bars_;
    std::vector<MenuItem> categories_;
    std::vector<ToolBars::Buttons> buttons_;
    QListWidget* barList_ = nullptr;
    QListWidget* buttonList_ = nullptr;
    QComboBox* category_ = nullptr;
    QListWidget* commandList_ = nullptr;
};

} // namespace quimbel
