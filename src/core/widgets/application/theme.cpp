/*
 * Builds the shared palette and title font from the theme's constants. The palette is filled in
 * layers, from derived colours to fixed ones to those of disabled controls, and each layer
 * overwrites part of the one before.
 */
#include "core/widgets/application/theme.h"

#include <QGuiApplication>

namespace quimbel::theme {

QPalette palette()
{
    // Qt derives a full set of roles from these two colours, button and window; the table then
    // replaces those that matter here.
    QPalette colours{QColor(surface), QColor(window)};
    const std::pair<QPalette::ColorRole, QRgb> roles[] = {
        {QPalette::Window, window},
        {QPalette::Base, surface},
        {QPalette::AlternateBase, 0xfff7f8fa},
        {QPalette::Button, surface},
        {QPalette::Light, surface},
        {QPalette::Midlight, faintBorder},
        {QPalette::Mid, border},
        {QPalette::Dark, disabledText},
        {QPalette::Highlight, accent},
        {QPalette::HighlightedText, surface},
        {QPalette::Link, accent},
        {QPalette::ToolTipBase, surface},
        {QPalette::ToolTipText, text},
        {QPalette::PlaceholderText, disabledText},
    };
    // Without a group, setColor writes the active, inactive and disabled colours alike, so the
    // disabled ones must come later.
    for (const auto& [role, colour] : roles)
        colours.setColor(role, QColor(colour));

    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        colours.setColor(role, QColor(text));
        colours.setColor(QPalette::Disabled, role, QColor(disabledText));
    }
    colours.setColor(QPalette::Disabled, QPalette::Base, QColor(window));
    colours.setColor(QPalette::Disabled, QPalette::Button, QColor(window));
    colours.setColor(QPalette::Disabled, QPalette::Highlight, QColor(border));
    return colours;
}

QPalette withSoftSelection(QPalette colours)
{
    // darker(104) divides the brightness by 1.04, a barely visible step, while darker(130) below
    // makes the text clearly darker than the accent.
    colours.setColor(QPalette::Highlight, QColor(accentTint).darker(104));
    colours.setColor(QPalette::HighlightedText, QColor(accent).darker(130));
    return colours;
}

QFont titleFont()
{
    QFont font = QGuiApplication::font();
    // A 10 point application font gives a 13 point title.
    font.setPointSizeF(font.pointSizeF() * 1.3);
    font.setBold(true);
    return font;
}

} // namespace quimbel::theme
