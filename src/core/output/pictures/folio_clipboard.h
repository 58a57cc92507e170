#pragma once

#include "core/output/sheet.h"
#include "core/render/paint_options.h"

#include <QString>

class QImage;

namespace quimbel {

namespace cad {
struct Drawing;
}

struct FolioCopyChoices {
    bool clipboard = true;
    bool wmf = false;
    bool emf = false;
    bool filledBackground = false; ///< With the settings' background colour.
};

/// Puts the folio's metafile on the clipboard, with a picture for programs that take no
/// metafile, and writes it under `file` with the extensions ".wmf" and ".emf" as chosen. Nothing
/// touches the clipboard or a file if the painting fails. A failure to write is an Error.
/// Dots per model unit of the picture that goes with a metafile: 200 to the inch, enough to print
/// a pasted folio.
inline constexpr double clipboardPictureScale = 200 / 25.4 / 100;

/// Puts a metafile on the clipboard, with a picture of it for programs that take no metafile.
void placeMetafileOnClipboard(const cad::Drawing& drawing, const QImage& picture);

/// Writes the metafile under `file` with the extensions ".wmf" and ".emf", as chosen. A failure
/// is an Error.
void writeMetafilesBeside(const cad::Drawing& drawing, const QString& file, bool wmf, bool emf);

void PlacerFolioDansPressePapier(const Sheet& sheet, const QString& file, FolioCopyChoices choices,
                                 const PaintOptions& painting);

} // namespace quimbel
