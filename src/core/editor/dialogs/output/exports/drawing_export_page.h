#pragma once

#include "core/widgets/form/form.h"

namespace quimbel {

class EditorHost;
class FormDialog;

/// The page that writes folios as vector files. A button whose function is missing is disabled.
void addDrawingExport(const Form& page, EditorHost& host, FormDialog& dialog,
                      const Callback& openMetafileOptions, const Callback& editTexts);

} // namespace quimbel
