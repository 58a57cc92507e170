#pragma once

#include "core/editor/dialogs/output/cad/cad_option_form.h"

namespace quimbel {

/// The pages of the CAD export options, bound to `option`.
void addLayerPage(const Form& page, TCADOption& option, const CadOptionForm& form);
void addTextPage(const Form& page, TCADOption& option, const QString& title);
void addContentPage(const Form& page, TCADOption& option, const QString& title,
                    const CadOptionForm& form);

/// Asks before a page goes back to its defaults.
bool confirmPageReset(const QString& title);

} // namespace quimbel
