#pragma once

#include <QRectF>
#include <QString>

namespace quimbel {

class CadBuilder;
class FolioDocument;
class TSetFolio;
class TCustomLogo;
class TLogoQH;
class TSymbole;
struct TCADOption;

/// The longest side of a picture that an export makes from a vector picture or keeps inside a
/// drawing, in pixels: enough for a folio on paper, and bounded whatever the file says.
inline constexpr int largestPicturePixels = 4000;

/// Adds a picture in `box` (model units) as an image that refers to its file, by the options'
/// link mode. A vector picture is first made a PNG file in the target folder, which CAD programs
/// can show. A missing file or one that cannot be made is a journal warning.
void addPicture(CadBuilder& builder, const TCustomLogo& picture, const QRectF& box,
                bool keepProportions);

/// The picture that a symbol holds, made a PNG file named after the symbol, the picture and its
/// size.
void addSvgPicture(CadBuilder& builder, const TSymbole& symbol);

/// Where an image of a folio or a title block lies, in model units.
QRectF logoBox(const TLogoQH& logo);

/// The name that a folio picture is copied under into the target folder: its own, unless a
/// picture of another folder comes first in the schematic under that name.
QString copiedPictureName(const FolioDocument& document, const QString& source);

/// How an exported image names `file`, by the options' link mode. In the target folder, the
/// picture is named `copyName` when one is given.
QString pictureLink(const QString& file, const TCADOption& option, const QString& copyName = {});

/// Copies the files of the folios' images into the target folder, each once, and reports it.
void CopierFichierImage(const FolioDocument& document, const TSetFolio& folios,
                        const TCADOption& option);

} // namespace quimbel
