#include "core/foundation/style/color.h"

namespace quimbel {

namespace {

enum SystemColor { Window = 5, Selection = 13, SelectedText = 14, ButtonFace = 15, Tooltip = 24 };

/// Fixed values rather than the desktop's theme: a document looks the same on every machine.
QColor systemColor(int index)
{
    switch (index) {
    case Window:
    case SelectedText:
        return Qt::white;
    case Selection:
        return {0, 120, 215};
    case ButtonFace:
        return {240, 240, 240};
    case Tooltip:
        return {255, 255, 225};
    default:
        return Qt::black;
    }
}

} // namespace

QColor TColor::toQColor() const
{
    return isSystem() ? systemColor(red()) : QColor(red(), green(), blue());
}

} // namespace quimbel
