#pragma once

#include "core/editor/frame/editor_frame.h"
#include "core/editor/frame/frame_title.h"
#include "core/editor/frame/tool_bars.h"
#include "symbol_editor/blocks/block_commands.h"
#include "symbol_editor/files/symbol_files.h"

namespace quimbel::plenor {

/// Plenor's main window. The options are loaded before it is made.
class TToolInfo;

class TMDI : public EditorFrame {
public:
    TMDI();
    ~TMDI() override;

    /// Null when no symbol is open.
    TChild* activeChild() const;
    TChild& addSymbol(TSymbole symbol, const QString& name, SymbolOrigin origin);

    SymbolFiles& files() { return files_; }
    ToolBars& toolBars() { return bars_; }
    PartClipboard& partClipboard() { return clipboard_; }
    TToolInfo& information() { return *info_; }

    /// What a second start of the program was given.
    void receiveHandOver(const QStringList& arguments);

    /// The settings files were deleted on purpose: they are not written again on closing.
    void keepSettingsDeleted();

    /// The personal snap steps changed: the list shows them, and 4 mm is chosen.
    void rebuildSnapList();

    /// "Plenor", and the start hint gone.
    void RetablirTitre();

protected:
    void SynchroniserCadre() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createBars();
    void createStartPage();
    void applyOptions();

    SymbolFiles files_;
    ToolBars bars_;
    PartClipboard clipboard_;
    QAction* snapList_ = nullptr; ///< The list in its bar.
    TToolInfo* info_;
    FrameTitle title_;
    bool SauverOptionsEnSortie = true;
};

} // namespace quimbel::plenor
