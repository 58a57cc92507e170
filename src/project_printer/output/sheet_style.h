#pragma once

#include "core/foundation/style/wire_type.h"
#include "core/output/print/printed_sheet.h"
#include "project_printer/options/tessup_options.h"
#include "project_printer/preview/tab_preview.h"

namespace quimbel::tessup {

/// The wire and cable looks of the schematic editor, for "Imprimer différemment ". They stay as
/// the last run loaded them.
struct PrintedWireTables {
    struct Types {
        T30CaracFil CaracEcran;
        T30CaracFil CaracImp; ///< On paper, where its designation is "O".
    };

    Types Fil;
    Types Cable;
};

/// What paper and PDF pages of one document take beside its option tab.
struct OutputSettings {
    const TOption& options;
    const PrintedWireTables& wires;
    bool printDifferently = false;
};

/// A folio printed as its option tab shows it; the paper is the printer's when the tab fits the
/// folio to it. The document's own painter, the schematic's or the cabinet's, follows the tab's
/// kinds and order.
PrintStyle sheetPrintStyle(const PrintChoices& choices, const OutputSettings& settings);

} // namespace quimbel::tessup
