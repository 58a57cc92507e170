#pragma once

#include <QFont>
#include <QPalette>

/// The colours and measures that all windows share.
namespace quimbel::theme {

constexpr QRgb window = 0xfff3f4f6;
constexpr QRgb surface = 0xffffffff;
constexpr QRgb card = 0xfffbfbfc;
constexpr QRgb border = 0xffc4c9d1;
constexpr QRgb faintBorder = 0xffdde0e5;
constexpr QRgb text = 0xff1f2630;
constexpr QRgb mutedText = 0xff626b78;
constexpr QRgb disabledText = 0xffa0a6af;
constexpr QRgb accent = 0xff1f6fd0;
constexpr QRgb accentTint = 0xffe2edfb;
constexpr QRgb success = 0xff1b7a3d;
constexpr QRgb warning = 0xffa85400;
constexpr QRgb error = 0xffc62828;

constexpr int margin = 14;  ///< Around a window's contents.
constexpr int padding = 10; ///< Inside a group.
constexpr int spacing = 7;  ///< Between controls.
constexpr int radius = 4;

QPalette palette();
/// For lists with icons, which are dark and would be lost on the accent colour.
QPalette withSoftSelection(QPalette colours);
QFont titleFont();

} // namespace quimbel::theme
