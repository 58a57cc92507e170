#pragma once

#include "core/editor/dialogs/output/cad/cad_option_form.h"
#include "core/widgets/form/form.h"

namespace quimbel {

class EditorHost;
class FormDialog;

/// The page that writes folios as vector files. A button whose function is missing is disabled.
/// `form` is the document kind's, for its CAD options.
void addDrawingExport(const Form& page, EditorHost& host, FormDialog& dialog,
                      const Callback& openMetafileOptions, const Callback& editTexts,
                      const CadOptionForm& form = schematicCadOptionForm());

} // namespace quimbel
