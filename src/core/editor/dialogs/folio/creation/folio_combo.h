#pragma once

#include "core/widgets/form/form.h"

namespace quimbel {

class FolioDocument;

/// The folios of a document, with the active one chosen. It is not remembered.
Control<QComboBox> addFolioCombo(const Form& form, const QString& name,
                                 const FolioDocument& document);

} // namespace quimbel
