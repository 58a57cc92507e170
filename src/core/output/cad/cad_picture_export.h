#pragma once

#include <QRectF>
#include <QString>

namespace quimbel {

class CadBuilder;
class TCustomLogo;
class TLogoQH;
struct TCADOption;

/// The longest side of a picture that an export makes from a vector picture or keeps inside a
/// drawing, in pixels: enough for a folio on paper, and bounded whatever the file says.
inline constexpr int largestPicturePixels = 4000;

/// Adds a picture in `box` (model units) as an image that refers to its file, copied into the
/// target folder when the options ask. A vector picture is first made a PNG file there, which
/// CAD programs can show. A file that cannot be made or copied is a journal warning.
void addPicture(CadBuilder& builder, const TCustomLogo& picture, const QRectF& box,
                bool keepProportions);

/// Where an image of a folio or a title block lies, in model units.
QRectF logoBox(const TLogoQH& logo);

/// How an exported image names `file`, by the options' link mode.
QString pictureLink(const QString& file, const TCADOption& option);

} // namespace quimbel
