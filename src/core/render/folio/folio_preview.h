#pragma once

#include "core/render/paint_context.h"

namespace quimbel {

class TFolio;

struct TOptionApercuFolio {
    bool Numero = true;
    bool Cartouche = true;
    bool CadreRepere = true;
    bool SymboleAP = true;
};

/// The paper of a folio, in the model.
QRectF pageRect(const TFolio& folio);

/// The whole sheet, white on grey, fitted into the top left of a box.
void paintFolioPreview(QPainter& painter, const QRect& box, const FolioDocument& document,
                       int folio, PaintOptions options = {}, TOptionApercuFolio shown = {});

} // namespace quimbel
