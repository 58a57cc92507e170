#pragma once

#include "core/foundation/style/color.h"
#include "core/widgets/controls/field.h"

class QPushButton;

namespace quimbel {

/// Shows a colour, and opens the colour chooser when clicked.
class TColorPanel : public Field {
    Q_OBJECT

public:
    explicit TColorPanel(QWidget* parent = nullptr);

    TColor Color() const { return color_; }
    void setColor(TColor color);

private:
    void refresh();

    TColor color_;
    QPushButton* button_;
};

/// A rounded patch of a colour, for a button or a list.
QIcon colorSwatch(TColor color, QSize size);

inline void writeControl(TColorPanel* panel, TColor color)
{
    panel->setColor(color);
}

inline void readControl(const TColorPanel* panel, TColor& color)
{
    color = panel->Color();
}

} // namespace quimbel
