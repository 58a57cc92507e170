#pragma once

#include "core/output/cad/cad_options.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {

class EditorHost;

/// Every option of the export of folios to CAD files. It reads them from the options file and
/// exports nothing: after OK the caller takes `option()`, saves it and exports.
class TDlg161ZV : public FormDialog {
public:
    /// With `checkLayerNames`, OK refuses layer names that the visible folio's export would make
    /// invalid.
    TDlg161ZV(EditorHost& host, bool checkLayerNames);

    const TCADOption& option() const { return CADOption; }

private:
    void addSettingsPage(const Form& page);
    void addImages(const Form& page);
    bool validate() override;

    EditorHost& host_;
    const bool Dlg161_VerifierLayerName;
    TCADOption CADOption;
};

} // namespace quimbel
