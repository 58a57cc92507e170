#pragma once

#include "core/editor/tool_windows/tool_window.h"

#include <QStringList>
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
    void showTexts(const QStringList& texts);
    void goToSelected();
    void setTitleBold(bool bold);

    FolioCommands commands_;
    RowView* list_;
    QStringList shownTexts_; ///< What the list's rows show.
    QToolButton* title_;
    QTimer TimerTitre;
};

} // namespace quimbel
