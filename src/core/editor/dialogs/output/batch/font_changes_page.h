#pragma once

#include "core/model/document/batch/batch_steps.h"
#include "core/widgets/form/form.h"

#include <QCheckBox>

namespace quimbel {

class FolioDocument;

/// Adds the check box of a change, bound where the caller keeps its choices.
using FontChangeBox =
    std::function<Control<QCheckBox>(const Form& form, const QString& name, FontChange change)>;

/// The "Polices" page of the batch changes: find the missing fonts, replace them, check the sizes,
/// replace every font. Gives the box that takes the frames in, which a reset clears too.
QCheckBox* addFontChanges(const Form& page, const FolioDocument& document, FontChoices& choices,
                          const FontChangeBox& addBox);

} // namespace quimbel
