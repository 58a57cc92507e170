#pragma once

#include "core/foundation/page.h"
#include "core/widgets/program_window/program_window.h"
#include "macro_importer/window/window_settings.h"

#include <functional>
#include <memory>
#include <vector>

namespace quimbel {
class TJppPageControl;
} // namespace quimbel

namespace quimbel::bravik {

class ImportTab;
class MacroTab;

/// Bravik's window: the macro tab, which runs macro workbooks over schematics, and the tab of the
/// drawing import.
class TForm1 : public ProgramWindow {
public:
    TForm1();
    ~TForm1() override;

    TJppPageControl* pages() const { return pages_; }
    MacroTab* macroTab() const { return macroTab_; }
    /// Where the import tab lays out its controls.
    Form importPage() const { return Form(importPage_); }
    /// Shared with the import tab, which reads and changes its folders; written when the window
    /// closes.
    WindowSettings& settings() { return settings_; }
    ImportTab& importTab() const { return *importTab_; }
    /// Told after the options dialog closed with OK, so that the previews follow the options.
    void addOptionsFollower(std::function<void()> follower);
    /// The printer's margins that the schematic preview draws: none without a printer.
    const TPage& previewMargins() const { return previewMargins_; }

    /// The options dialog over a copy of the options, which OK alone makes the program's.
    void showOptions();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void restoreState();
    void saveState();

    void readPreviewMargins();

    WindowSettings settings_;
    TPage previewMargins_;
    std::vector<std::function<void()>> optionsFollowers_;
    TJppPageControl* pages_ = nullptr;
    MacroTab* macroTab_ = nullptr;
    QWidget* importPage_ = nullptr;
    std::unique_ptr<ImportTab> importTab_;
    bool restored_ = false;
};

} // namespace quimbel::bravik
