#pragma once

#include "cabinet_editor/options/options.h"
#include "core/editor/dialogs/options/folder_rows.h"
#include "core/foundation/settings/folder_options.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {
class PaletteEditor;
}

namespace quimbel::mokran {

class TMDI;

/// Mokran's options and the suite's folders. Everything, folders and option sets included, fills
/// the dialog and waits for OK; the resets act at once.
class TDlgOption : public FormDialog {
public:
    /// Pages count from 1.
    TDlgOption(TMDI& frame, int IndiceTabSheetActive);

    /// What the dialog now holds, for the tests of option sets.
    const TOption& options() const { return options_; }

private:
    void addPages();
    void addPreferences(const Form& page);
    void addFolders(const Form& page);
    void addColours(const Form& page);
    void addDisplay(const Form& page);
    void addPalettes(const Form& page);
    void addAdvanced(const Form& page);
    void addExport(const Form& page);
    void addEquipmentList(const Form& page);
    void addOptionSets(const Form& page);

    void reload();
    /// The personal snaps are shown in millimetres and kept in hundredths.
    void showPersonalSnaps();
    void keepPersonalSnaps();
    void saveOptionSet();
    void openOptionSet();
    void resetOptions();
    void resetAllPrograms();

    bool validate() override;
    void apply() override;

    TMDI& frame_;
    TOption options_ = OptionsCourantes;
    TOptionDossier suite_ = OptionDossier;
    const int OldNbNiveauAnnulation = OptionsCourantes.Bak.NbAnnul;
    FolderRows folders_{false};
    PaletteEditor* palette_ = nullptr;
    std::array<double, 2> personalSnaps_{}; ///< In millimetres.
};

/// Runs that dialog, then has the frame follow the options.
void editOptions(TMDI& frame, int page = 1);

} // namespace quimbel::mokran
