#pragma once

#include "core/editor/dialogs/output/cad/cad_export_run.h"
#include "core/editor/dialogs/output/cad/cad_option_form.h"
#include "core/foundation/text/translate.h"
#include "core/widgets/form/form.h"

namespace quimbel {

class EditorHost;
class FormDialog;

/// What differs between the kinds of document: the words of the report and of the warnings.
struct DrawingExportSetup {
    /// Under the dialog's caption, at the head of the report.
    QString reportTitle = tr("Création de fichiers WMF, EMF et autres formats");
    QString wrongLayerNames = wrongLayerNamesText();
    /// The note on the formats made from DXF comes in each run, not once a session.
    bool noteInEachRun = false;
};

/// The page that writes folios as vector files. A button whose function is missing is disabled.
/// `form` is the document kind's, for its CAD options.
void addDrawingExport(const Form& page, EditorHost& host, FormDialog& dialog,
                      const Callback& openMetafileOptions, const Callback& editTexts,
                      const CadOptionForm& form = schematicCadOptionForm(),
                      const DrawingExportSetup& setup = {});

} // namespace quimbel
