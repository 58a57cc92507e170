#pragma once

#include "core/output/pictures/metafile_job.h"

#include <memory>

class QMimeData;

namespace quimbel {

/// The picture of a sheet as the clipboard holds it: SVG for drawing programs and a bitmap for
/// the others.
std::unique_ptr<QMimeData> folioPicture(const Sheet& sheet, const PaintOptions& painting,
                                        bool filledBackground);

/// Puts that picture on the clipboard, and writes the chosen metafiles as `basePath` with their
/// extension. A failure to write is an Error.
void PlacerFolioDansPressePapier(const Sheet& sheet, const PaintOptions& painting,
                                 MetafileChoices choices, const QString& basePath);

} // namespace quimbel
