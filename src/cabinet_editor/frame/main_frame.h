#pragma once

#include "cabinet_editor/files/cabinet_files.h"
#include "core/editor/files/autosave.h"
#include "core/editor/frame/editor_frame.h"
#include "core/editor/frame/frame_title.h"
#include "core/editor/frame/tool_bars.h"

namespace quimbel::mokran {

class TToolListe;

/// The cabinet editor's main window. The options are loaded before it is made.
class TMDI : public EditorFrame {
public:
    TMDI();
    ~TMDI() override;

    /// Null when no cabinet is open.
    TChild* activeChild() const;
    TChild& addCabinet(std::unique_ptr<TArmoire> cabinet, DocumentOrigin origin);

    CabinetFiles& files() { return files_; }
    ToolBars& toolBars() { return bars_; }
    Autosave& autosave() { return autosave_; }
    /// Made with the other tool windows.
    TToolListe& equipmentList() const { return *equipmentList_; }
    void setEquipmentList(TToolListe& window) { equipmentList_ = &window; }

    /// What a second start of the program, or a schematic, hands over.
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
    /// When the user's own snap steps changed, the list and the windows take the new ones, and the
    /// active window the first step.
    void SetListeAccrochage();
    /// When the plates' colour of the options changed, every cabinet's plates take it, in an
    /// undo step of their window.
    void followPlateColour();

    CabinetFiles files_;
    ToolBars bars_;
    Autosave autosave_;
    QAction* snapList_ = nullptr;
    TToolListe* equipmentList_ = nullptr;
    TAGPerso listedSnaps_;
    TColor plateColour_;
    FrameTitle title_;
    bool SauverOptionsEnSortie = true;
};

} // namespace quimbel::mokran
