#pragma once

#include "core/editor/dialogs/output/cad/cad_export_run.h"
#include "core/editor/dialogs/output/cad/cad_option_form.h"
#include "core/foundation/text/translate.h"
#include "core/widgets/form/form.h"

namespace quimbel {

class EditorHost;
class FormDialog;

/// What the page's report and warnings say where the kinds of document word them differently.
struct DrawingExportWords {
    /// Under the dialog's caption, at the head of the report.
    QString reportTitle = tr("Création de fichiers WMF, EMF et autres formats");
    QString wrongLayerNames = wrongLayerNamesText();
};

/// The page that writes folios as vector files. A button whose function is missing is disabled.
/// `form` is the document kind's, for its CAD options.
void addDrawingExport(const Form& page, EditorHost& host, FormDialog& dialog,
                      const Callback& openMetafileOptions, const Callback& editTexts,
                      const CadOptionForm& form = schematicCadOptionForm(),
                      const DrawingExportWords& words = {});

} // namespace quimbel
