#pragma once

#include "core/output/cad/cad_options.h"
#include "core/widgets/form/form.h"

namespace quimbel {

/// The pages of the CAD export options, bound to `option`.
void addLayerPage(const Form& page, TCADOption& option);
void addTextPage(const Form& page, TCADOption& option, const QString& title);
void addContentPage(const Form& page, TCADOption& option, const QString& title);

/// Asks before a page goes back to its defaults.
bool confirmPageReset(const QString& title);

} // namespace quimbel
