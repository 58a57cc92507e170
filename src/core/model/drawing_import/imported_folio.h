#pragma once

#include "core/foundation/geometry/point.h"
#include "core/model/folio/paper.h"

#include <QString>

namespace quimbel {

class FolioDocument;

/// How the folio of an imported layout is sized.
struct ImportedFolioFormat {
    bool automatic = true; ///< "Format automatique ( autour du schéma )"; else the format below.
    TDimFormat format = TDimFormat::ftA4;
    TPrinterOrientation orientation = TPrinterOrientation::poPortrait;
    TPoint margins{400, 400}; ///< Around the drawing, in the automatic format.
    bool alignOnGrid = true;
};

struct ImportedFolio {
    int index = 0;
    bool empty = true;
    TTaille extent;        ///< Of what was imported, before centring.
    bool tooSmall = false; ///< The imposed page is smaller than the drawing.
};

/// Appends the folio for the objects imported with folio number `index`, which must be the next
/// one, sizes it and centres them on its page. An empty one takes an A4 page.
ImportedFolio appendImportedFolio(FolioDocument& document, int index,
                                  const ImportedFolioFormat& format, const QString& name);

/// "01", "02"... "10".
QString importedFolioNumber(int index);

} // namespace quimbel
