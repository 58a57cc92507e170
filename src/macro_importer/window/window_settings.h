#pragma once

#include <QString>

namespace quimbel::bravik {

/// What the main window keeps in its section of the options file besides its controls' states.
struct WindowSettings {
    int Spl1 = 267;     ///< Width of the import tab's left panel.
    int Spl2 = 500;     ///< Width of the import tab's drawing panel.
    int JPP1 = 0;       ///< The main tab selected.
    QString DossierCAD; ///< Folder of the drawings to import.
    QString SchemaCAD;  ///< Name of the schematic that the import generates.
    QString DossierKVS; ///< Folder of that schematic.

    /// The defaults that the first start shows.
    static WindowSettings defaults();
};

/// The section of the main window, in the options file.
inline constexpr const char* mainWindowSection = "Form1";

WindowSettings readWindowSettings();
void writeWindowSettings(const WindowSettings& settings);

} // namespace quimbel::bravik
