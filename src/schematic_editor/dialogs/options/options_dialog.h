#pragma once

#include "core/editor/dialogs/options/folder_rows.h"
#include "core/foundation/settings/folder_options.h"
#include "core/widgets/dialog/form_dialog.h"
#include "schematic_editor/options/options.h"

namespace quimbel {
class EditorHost;
class PaletteEditor;
} // namespace quimbel

namespace quimbel::zarvel {

class TMDI;
class WireTypeEditor;

/// Zarvel's options and the suite's settings. Folders, conductor types and whatever is reset or
/// read from a file act at once; the rest waits for OK.
class TDlgOption : public FormDialog {
public:
    /// Pages count from 1.
    TDlgOption(TMDI& frame, int IndiceTabSheetActive);

private:
    void addPages();
    void addPreferences(const Form& page);
    void addFolders(const Form& page);
    void addColours(const Form& page);
    void addDisplay(const Form& page);
    void addPersonalIcons(const Form& group);
    void listIcons() const;
    void addPalettes(const Form& page);
    void addAdvanced(const Form& page);
    void addCableDefinition(const Form& page);
    void addNumbers(const Form& page);
    void addJunctionSize(const Form& page, const QString& name, TOptionJonction& junction);
    void addOptionSets(const Form& page);

    void reload();
    void takeOver();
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
    FolderRows folders_;
    PaletteEditor* palette_;
    WireTypeEditor* wireTypes_;
};

/// Runs that dialog, then has the frame follow the options.
void editOptions(TMDI& frame, int page = 1);
void editOptions(const EditorHost& host, int page);

} // namespace quimbel::zarvel
