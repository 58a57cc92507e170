/*
 * Fills a combo box from two fixed colour tables and stores each colour's number as the item's
 * data, by which a colour is later found again. A colour's position across both tables, standard
 * ones first, selects its caller-supplied name.
 */
#include "core/widgets/color/color_combo.h"

#include "core/foundation/style/style_text.h"
#include "core/widgets/color/color_panel.h"

namespace quimbel {
namespace {

constexpr TColor standardColors[] = {clBlack, clMaroon,  clGreen,  clOlive, clNavy, clPurple,
                                     clTeal,  clGray,    clSilver, clRed,   clLime, clYellow,
                                     clBlue,  clFuchsia, clAqua,   clWhite};

// The order is significant: an entry's index is added to firstSystemColor to make its colour
// value, so "Window", at index 5, stands for 0xFF000005.
constexpr const char* systemColorNames[] = {
    "ScrollBar",    "Background",     "ActiveCaption", "InactiveCaption", "Menu",
    "Window",       "WindowFrame",    "MenuText",      "WindowText",      "CaptionText",
    "ActiveBorder", "InactiveBorder", "AppWorkSpace",  "Highlight",       "HighlightText",
    "BtnFace",      "BtnShadow",      "GrayText",      "BtnText",         "InactiveCaptionText",
    "BtnHighlight", "3DDkShadow",     "3DLight",       "InfoText",        "InfoBk"};

constexpr std::uint32_t firstSystemColor = 0xFF000000;

} // namespace

TComboBoxColor::TComboBoxColor(TColorMode mode, const QStringList& names, QWidget* parent)
    : QComboBox(parent)
{
    // Without names the swatch has the item to itself, so it is 80 pixels wide instead of 24.
    setIconSize({mode.cmName ? 24 : 80, 14});
    setMaxVisibleItems(int(std::size(standardColors)));

    // value() gives an empty string past the end of the list, so a short or empty `names` is
    // allowed.
    const auto offer = [&](TColor color, qsizetype position, const QString& usualName) {
        const QString name = names.value(position).isEmpty() ? usualName : names[position];
        addItem(mode.cmColor ? colorSwatch(color, iconSize()) : QIcon(),
                mode.cmName ? name : QString(), color.value);
    };
    for (int i = 0; mode.cmStandardColors && i < std::ssize(standardColors); ++i)
        offer(standardColors[i], i, TexteCouleur(standardColors[i]));
    // Positions go on from 16 even when the standard colours are left out, so the name of
    // "ScrollBar" is always names[16].
    for (int i = 0; mode.cmSystemColors && i < std::ssize(systemColorNames); ++i)
        offer({std::int32_t(firstSystemColor + i)}, std::ssize(standardColors) + i,
              systemColorNames[i]);
}

void TComboBoxColor::setColorValue(TColor color)
{
    if (const int index = findData(color.value); index >= 0)
        setCurrentIndex(index);
}

} // namespace quimbel
