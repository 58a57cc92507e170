#pragma once

#include "core/editor/files/autosave.h"
#include "core/editor/frame/editor_frame.h"
#include "core/editor/frame/frame_title.h"
#include "core/editor/frame/tool_bars.h"
#include "schematic_editor/files/schematic_files.h"

namespace quimbel::zarvel {

struct DocumentOrigin;
class TChild;

/// Zarvel's main window. The options are loaded before it is made.
class TMDI : public EditorFrame {
public:
    TMDI();
    ~TMDI() override;

    /// Null when no schematic is open.
    TChild* activeChild() const;
    TChild& addSchematic(std::unique_ptr<TSchema> schematic, DocumentOrigin origin);

    SchematicFiles& files() { return files_; }
    ToolBars& toolBars() { return bars_; }
    Autosave& autosave() { return autosave_; }

    /// What a second start of the program was given.
    void receiveHandOver(const QStringList& arguments);

    /// The settings files were deleted on purpose: they are not written again on closing.
    void keepSettingsDeleted();

protected:
    void SynchroniserCadre() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createBars();
    void createStartPage();
    void applyOptions();

    SchematicFiles files_;
    ToolBars bars_;
    Autosave autosave_;
    FrameTitle title_;
    bool SauverOptionsEnSortie = true;
};

} // namespace quimbel::zarvel
