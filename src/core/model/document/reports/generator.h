#pragma once

#include "core/model/table/string_table.h"

#include <QString>

#include <functional>

// How every report of the programs is made: the folio list, the bill of materials, the list of
// inputs and outputs, the revisions, the cable books, the cabinet's lists.
//
// A generator is a function from a document and its settings to a `TTabString`:
//
//     void Nomenclature(const FolioDocument& document, const BillOfMaterialsSettings& settings,
//                       const GeneratorContext& context, TTabStringZV& report);
//
// It reads the document, changes nothing in it, opens no window and writes what it does into the
// journal. Its dialog only gathers the settings (`GeneratorDialog`, core/editor/dialogs/reports),
// and every way out of that dialog runs the same function:
// - OK lays the report on the document inside one edit (`GenererRapportSurFolios`);
// - "Aperçu" lays it on a clone of the document and shows that clone;
// - "Copier" puts it on the clipboard, and "Vérifier" shows it in a grid whence it goes to a
//   workbook or to a database table.
//
// The columns that a user chooses, their quantity and their sorts are `ReportColumnsSettings`
// (report_columns.h); what a symbol's row shows is `symbol_columns.h`.

namespace quimbel {

class ProductLookup;

/// What a generator may look up beyond the document.
struct GeneratorContext {
    /// Null when the product base is not in use or could not be reached.
    const ProductLookup* products = nullptr;
    /// The text that a stored text shows where it links to a cell of a workbook. Empty keeps every
    /// text as stored.
    std::function<QString(const QString&)> linkedText;

    QString shown(const QString& stored) const { return linkedText ? linkedText(stored) : stored; }
};

} // namespace quimbel
