#pragma once

#include <QString>

#include <array>

namespace quimbel {

/// A button that places a symbol.
struct TOptionBtn {
    QString Abr; ///< Its caption.
    QString Hint;
    QString Fichier; ///< Without extension, as stored: see resolvePath().
    int Dossier = 1; ///< The symbol folder, 1 to 4, in which `Fichier` lies.

    bool operator==(const TOptionBtn&) const = default;
};

using T15OptionBtn = std::array<TOptionBtn, 15>;

struct TOptionPalette {
    bool UseDefaut = true; ///< The built-in buttons, not those of the file.
    QString FichierKVP;    ///< A name in the extension folder.
    T15OptionBtn Btn;

    bool operator==(const TOptionPalette&) const = default;
};

/// Throws an Error that names the file.
void EcrirePaletteSymbole(const T15OptionBtn& buttons, const QString& path);
T15OptionBtn LirePaletteSymbole(const QString& path);

/// Fills the buttons from the palette's file, or with the built-in ones.
void loadPaletteButtons(TOptionPalette& palette, const T15OptionBtn& builtIn);
/// Makes `path` the palette's file. One outside the extension folder is refused, with a warning.
bool choosePaletteFile(TOptionPalette& palette, const QString& path);

} // namespace quimbel
