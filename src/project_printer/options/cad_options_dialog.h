#pragma once

#include "core/editor/dialogs/output/cad/cad_option_pages.h"
#include "core/output/cad/cad_options.h"
#include "core/widgets/dialog/form_dialog.h"
#include "project_printer/project/folio_entry.h"

#include <optional>

namespace quimbel::tessup {

struct ProjectState;

/// Every option of the CAD export of the merged order: the common ones and each kind's layers,
/// inclusions and groupings. It reads them from Tessup's settings file and exports nothing: after
/// OK the caller takes `option()` and saves it.
class TDlg161 : public FormDialog {
public:
    TDlg161(QWidget* parent, ProjectState& state);

    const TCADOption& option() const { return CADOption; }

private:
    void addKindPages(TNatureFolio nature);
    void addFilesPage(const Form& page);
    void checkImages();

    ProjectState& state_;
    TCADOption CADOption;
    std::optional<FileFormatControls> files_; ///< Which the schematic's defaults reset too.
};

} // namespace quimbel::tessup
