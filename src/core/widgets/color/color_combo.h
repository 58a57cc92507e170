#pragma once

#include "core/foundation/style/color.h"

#include <QComboBox>

namespace quimbel {

struct TColorMode {
    bool cmColor = true;
    bool cmName = true;
    bool cmStandardColors = true;
    bool cmSystemColors = false;
};

/// A drop-down list of the sixteen standard colours, of the system's, or of both.
class TComboBoxColor : public QComboBox {
public:
    /// `names` goes by position in the whole table; an empty one keeps the usual name.
    explicit TComboBoxColor(TColorMode mode = {}, const QStringList& names = {},
                            QWidget* parent = nullptr);

    TColor ColorValue() const { return {currentData().toInt()}; }
    /// A colour that is not in the list changes nothing.
    void setColorValue(TColor color);
};

inline void writeControl(TComboBoxColor* combo, TColor color)
{
    combo->setColorValue(color);
}

inline void readControl(const TComboBoxColor* combo, TColor& color)
{
    color = combo->ColorValue();
}

} // namespace quimbel
