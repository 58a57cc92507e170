#pragma once

#include "core/render/paint_options.h"

#include <QSize>

class QPainter;

namespace quimbel {

class TArmoire;
class TFolio;

/// The parts of a cabinet folio that its reduced picture shows.
struct TOptionApercuFolioMK {
    bool Cartouche = true;
    bool CadreRepere = true;
    bool Echelle = true; ///< For the callers' captions; the picture does not change.
    bool Support = true;
    bool SymboleSupport = true;
};

/// The sheet's size in a box: as large as it fits, in the page's proportions, portrait pages
/// tried across the box first and landscape ones down it.
QSize previewSheetSize(QSize box, const TFolio& folio);

/// The folio as a white sheet on a silver box whose top left is the painter's (0, 0), its frame's
/// corner on that point. The options give the colours.
void DessinerApercuFolioArmoire(QPainter& painter, QSize box, const TArmoire& cabinet, int folio,
                                TOptionApercuFolioMK shown = {}, PaintOptions options = {});

} // namespace quimbel
