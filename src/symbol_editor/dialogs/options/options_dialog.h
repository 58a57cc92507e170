#pragma once

#include "core/editor/dialogs/options/folder_rows.h"
#include "core/widgets/dialog/form_dialog.h"
#include "symbol_editor/options/options.h"

#include <array>

namespace quimbel::plenor {

class TMDI;

/// Plenor's options. Folders and resets act at once; the rest waits for OK.
class TDlgOption : public FormDialog {
public:
    explicit TDlgOption(TMDI& frame);

private:
    void addPreferences(const Form& page);
    void addFolders(const Form& page);
    void addColours(const Form& page);
    void addOpening(const Form& page);
    void addMouse(const Form& page);
    void addEditMenu(const Form& page);
    void addDisplay(const Form& page);
    void addAdvanced(const Form& page);
    void addDesignRules(const Form& page);
    void swapFolders();
    void listIcons() const;
    void resetOptions();
    void resetAllPrograms();

    void apply() override;
    static std::array<double, 2> personalMillimetres(const TOption& options);

    TMDI& frame_;
    TOption options_ = OptionSymbole;
    std::array<double, 2> personalMm_ = personalMillimetres(OptionSymbole);
    FolderRows folders_;
};

/// Runs that dialog, then has the frame and its windows follow the options.
void MenuOption(TMDI& frame);

} // namespace quimbel::plenor
