#pragma once

#include <QString>

#include <functional>

class QToolBar;

namespace quimbel {

class EditorFrame;
class EditorWindow;
struct EditorOptions;
class ToolBars;

/// What a program's symbol palettes are made of.
struct PaletteBarSetup {
    ToolBars& bars;
    EditorOptions& options;
    /// The palettes' buttons, read again from their files.
    std::function<void()> reload;
    /// Starts placing the symbol of that file, at that size, in the active window.
    std::function<void(EditorWindow&, const QString&, int)> place;
    QString fileTitle; ///< Of the chooser of a palette file.
    QString fileFilter;
    QString* folder; ///< The setting of the folder where palette files must lie.
};

/// Fills the three palette bars "1-Symbole 1" to "3-Symbole 3" with their symbols and the
/// buttons that take another file and change the placing size, and keeps them as the options say.
void addSymbolPalettes(EditorFrame& frame, const PaletteBarSetup& setup);

} // namespace quimbel
