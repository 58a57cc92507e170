#pragma once

#include <QStringList>

namespace quimbel {

/// How a dialog refuses a text that fails TexteSansCaractereInterdit.
void MessageCaracteresInterdits();
QString TexteCaracteresInterditsCellule(const QString& text, const QString& position);
void MessageCaracteresInterditsCellule(const QString& text, const QString& position);

/// Checks the cells of a grid, given row by row with its titles in row 0 and column 0, and tells
/// the user of the first that fails.
bool GrilleSansCaractereInterdit(const QList<QStringList>& rows);

} // namespace quimbel
