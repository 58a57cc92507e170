#pragma once

#include "core/widgets/program_window/program_window.h"
#include "macro_importer/window/window_settings.h"

namespace quimbel {
class TJppPageControl;
} // namespace quimbel

namespace quimbel::bravik {

/// Bravik's window: the macro tab, which runs macro workbooks over schematics, and the tab of the
/// drawing import.
class TForm1 : public ProgramWindow {
public:
    TForm1();
    ~TForm1() override;

    TJppPageControl* pages() const { return pages_; }
    /// Where the import tab lays out its controls.
    Form importPage() const { return Form(importPage_); }
    /// Shared with the import tab, which reads and changes its folders; written when the window
    /// closes.
    WindowSettings& settings() { return settings_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMacroPage(const Form& page);
    void restoreState();
    void saveState();

    WindowSettings settings_;
    TJppPageControl* pages_ = nullptr;
    QWidget* macroPage_ = nullptr;
    QWidget* importPage_ = nullptr;
    bool restored_ = false;
};

} // namespace quimbel::bravik
