#pragma once

#include <QString>

#include <functional>

class QAbstractItemModel;
class QTableView;

namespace quimbel {

/// The message that refuses a text which would break a document's lines; empty for a sound one.
QString forbiddenCharacterFault(const QString& text);
/// The same for the first such cell, column by column, with its position.
QString forbiddenCharacterFault(const QAbstractItemModel& cells,
                                const std::function<bool(int)>& isColumnChecked = {});

/// Tells the user of the first cell that fails.
bool GrilleSansCaractereInterdit(const QTableView* grid);

} // namespace quimbel
