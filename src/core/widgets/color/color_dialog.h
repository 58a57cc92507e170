#pragma once

#include "core/foundation/style/color.h"

#include <QColorDialog>

#include <optional>

namespace quimbel {

/// The colour chooser, with its sixteen custom colours kept from one run to the next.
class TMaColorDialog : public QColorDialog {
public:
    TMaColorDialog(QWidget* parent, TColor initial);

    void done(int result) override;
};

/// Nothing when the user cancels.
std::optional<TColor> chooseColor(QWidget* parent, TColor initial);

} // namespace quimbel
