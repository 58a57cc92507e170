#pragma once

#include "core/formats/pdf/pdf_finishing.h"
#include "core/model/symbol/list/symbol_index.h"
#include "core/output/print/printed_sheet.h"

namespace quimbel {

class TRenvoiFolio;
class TSchema;
class TTableau;

/// What can be clicked in a PDF file.
struct LinkChoices {
    /// How a row of a folio list tells its folio.
    enum class ListRows {
        numberColumn, ///< By the folio number in `folioColumn`.
        titleAtTop,   ///< Row r is folio r - 1, under a row of titles.
        noTitleAtTop, ///< Row r is folio r.
    };

    bool folioReferences = false;
    bool crossReferences = false;
    bool folioLists = false;
    int folioColumn = 1; ///< That of the folio numbers in those tables, from 1.
    ListRows folioListRows = ListRows::numberColumn;
};

/// Finds the destinations and the link areas of the folios of one schematic.
class ActiveLinks {
public:
    ActiveLinks(const TSchema& schematic, const PrintStyle& style, LinkChoices choices);

    PdfPageLinks onFolio(int folio);

    /// A folio list met so far does not have the chosen column.
    bool columnMissing() const { return columnMissing_; }

private:
    void addFolioReference(const TRenvoiFolio& reference);
    void addMaster(const TSymbole& master);
    void addSlave(const TSymbole& slave);
    bool addFolioList(const TTableau& table);
    void addFolioListByRows(const TTableau& table);

    void addDestination(const QString& name, TPoint point);
    void addLink(const QString& destination, const QRectF& area);

    const TSchema& schematic_;
    const PrintStyle& style_;
    LinkChoices choices_;
    ConstSymbolIndex symbols_;
    QHash<const TRenvoiFolio*, int> referenceRanks_;
    bool columnMissing_ = false;

    // Of the folio in hand.
    PaintOptions painting_;
    ViewTransform toPoints_;
    PdfPageLinks page_;
};

} // namespace quimbel
