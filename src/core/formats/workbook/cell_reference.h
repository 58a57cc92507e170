#pragma once

#include "core/formats/workbook/workbook.h"

namespace quimbel {

struct CellPosition {
    int column = 0;
    int row = 0;
};

/// The first cell of "B12", "$B$12" or "B12:C20".
std::optional<CellPosition> parseCellReference(QStringView text);

/// `separator` comes between the sheet and the cell: "'Tarif 2'!$B$12", "$Tarif.$B$12". Nothing
/// for a name that stands for a formula.
std::optional<DefinedName> parseDefinedName(const QString& name, const QString& target,
                                            QChar separator);
QString definedNameTarget(const DefinedName& name, QChar separator);

} // namespace quimbel
