#pragma once

#include "core/formats/cad/drawing.h"
#include "core/render/cabinet/cabinet_metafile_layers.h"

#include <QString>

namespace quimbel {

struct CabinetFolioCopy {
    CabinetMetafileChoices content;
    bool clipboard = true;
    bool wmf = false;
    bool emf = false;
    bool filledBackground = false; ///< With the settings' background colour.
};

/// The cabinet folio in tenths of a millimetre, from the model's origin, at the folio's scale.
cad::Drawing folioMetafileMK(const TArmoire& cabinet, int folio, const PaintOptions& painting,
                             CabinetMetafileChoices content, bool filledBackground);

/// Puts the folio's metafile on the clipboard, with a picture for programs that take no metafile,
/// and writes it under `file` with the extensions ".wmf" and ".emf" as chosen: one device unit is
/// a tenth of a millimetre, the page keeps its gap of 4 mm on every side, notes never show.
/// Nothing at all when none is chosen. A failure to write is an Error.
void ExporterFolioMetafichierMK(const TArmoire& cabinet, int folio, const QString& file,
                                const CabinetFolioCopy& choices, const PaintOptions& painting);

/// The same, with the field texts of the whole cabinet brought up to date first, as a copy of the
/// folio shows them. Nothing for a folio that is not there.
void PlacerFolioDansPressePapier(TArmoire& cabinet, int folio, const QString& file,
                                 const CabinetFolioCopy& choices, const PaintOptions& painting);

} // namespace quimbel
