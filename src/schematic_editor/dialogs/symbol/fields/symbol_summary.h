#pragma once

#include "schematic_editor/dialogs/symbol/symbol_page.h"

namespace quimbel::zarvel {

/// What the first page tells of the symbol: its file, its links, its products and its kind.
class SymbolSummary {
public:
    SymbolSummary(const SchematicSymbolForm& shared, const Form& page);

    void follow();

private:
    const SchematicSymbolForm& shared_;
    QLabel* links_;
    QLabel* products_;
    QLabel* special_;
};

/// The master of a slave, or that it is missing.
QString masterText(const TSchema& schema, const TSymbole& slave);

} // namespace quimbel::zarvel
