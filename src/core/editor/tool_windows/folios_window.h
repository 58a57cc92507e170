#pragma once

#include "core/editor/tool_windows/tool_window.h"

#include <QTimer>

namespace quimbel {

class RowView;

struct FolioCommands {
    CommandTag rename;
    std::vector<MenuItem> menu; ///< Pops up beside the lines.
};

/// Lists the folios, and goes to them.
class TToolFol : public ToolWindow {
public:
    TToolFol(EditorFrame& frame, EditorOptions& options, FolioCommands commands);

protected:
    void Init() override;

private:
    void addButtons();
    void connectList();
    void goToSelected();
    void setTitleBold(bool bold);

    FolioCommands commands_;
    RowView* list_;
    QToolButton* title_;
    QTimer TimerTitre;
};

} // namespace quimbel
