#pragma once

#include "core/editor/commands/command_layout.h"

class QToolBar;

namespace quimbel {

class EditorFrame;

/// A frame's tool bars. The user moves and hides them, and chooses their buttons; all of that is
/// kept in the program's bar settings, along with the tool windows' places.
class ToolBars : public QObject {
public:
    /// A bar's buttons, in order. A separator is 0.
    using Buttons = std::vector<int>;

    explicit ToolBars(EditorFrame& frame) : frame_(frame) {}

    /// The layout's title names the bar. What is later added to the bar stays after its buttons.
    QToolBar& add(const MenuItem& layout, Qt::ToolBarArea area);

    QList<QToolBar*> bars() const;
    QToolBar& bar(const QString& name) const;

    const Buttons& buttonsOf(const QToolBar& bar) const;
    const Buttons& defaultButtonsOf(const QToolBar& bar) const;
    void setButtons(QToolBar& bar, const Buttons& buttons);

    void showHints(bool shown) { hints_ = shown; }

    void load();
    void save() const;

    /// Forgets the saved layout, and keeps the present one from being saved.
    void reset();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        QToolBar* bar;
        Buttons defaults;
        Buttons buttons;
    };

    std::size_t indexOf(const QToolBar& bar) const;

    EditorFrame& frame_;
    std::vector<Entry> entries_;
    bool hints_ = true;
    bool SauverBarresEnSortie = true;
};

} // namespace quimbel
