#pragma once

#include "core/editor/dialogs/output/cad/cad_option_form.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {

class EditorHost;

/// Every option of the export of folios to CAD files. It reads them from the options file and
/// exports nothing: after OK the caller takes `option()`, saves it and exports.
class TDlg161ZV : public FormDialog {
public:
    /// With `checkLayerNames`, OK refuses layer names that the visible folio's export would make
    /// invalid. `form` is the document kind's.
    TDlg161ZV(EditorHost& host, bool checkLayerNames,
              const CadOptionForm& form = schematicCadOptionForm());

    const TCADOption& option() const { return CADOption; }

private:
    void checkImages();
    bool validate() override;

    EditorHost& host_;
    const CadOptionForm& form_;
    const bool Dlg161_VerifierLayerName;
    TCADOption CADOption;
};

} // namespace quimbel
