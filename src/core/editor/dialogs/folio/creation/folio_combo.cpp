/*
 * Builds a combo whose row index is the folio index, so callers can use currentIndex() directly.
 * Its size hint ignores the item texts, so a long folio name cannot widen the dialog.
 */
#include "core/editor/dialogs/folio/creation/folio_combo.h"

#include "core/model/document/folio_document.h"
#include "core/model/document/folio_text.h"

namespace quimbel {

Control<QComboBox> addFolioCombo(const Form& form, const QString& name,
                                 const FolioDocument& document)
{
    const auto combo = form.combo(name, {}, folioTexts(document));
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return combo.set(document.activeFolio()).transient();
}

} // namespace quimbel
