#pragma once

#include "core/widgets/dialog/file_chooser.h"

#include <optional>

namespace quimbel {

class TCAOGrid;
struct Workbook;

/// For a chooser that opens a workbook of any format.
QString readableWorkbooksFilter();

/// Asks for the file and its format (and the layout of a CSV file), proposing `name` with ".xlsx"
/// in `folder`, which then becomes that of the saved file. False when the user cancels.
bool saveWorkbookAs(QWidget* parent, const Workbook& workbook, const QString& name,
                    QString& folder);
/// The same, giving the file that was written.
std::optional<QString> saveWorkbookAsFile(QWidget* parent, const Workbook& workbook,
                                          const QString& name, QString& folder);
/// The same, under the name and in the folder of a document, which may have neither.
bool saveWorkbookBeside(QWidget* parent, const Workbook& workbook, const QString& fileName);

/// Adds a sheet: the titles, then the rows, with "O" and "N" for the check boxes.
void ExporterCAOGridDansFeuille(Workbook& workbook, const TCAOGrid& grid, bool forceText = false);
void ExporterCAOGridTableurDossier(const TCAOGrid& grid, const QString& fileName, QString& folder);
void ExporterCAOGridTableur(const TCAOGrid& grid, const QString& fileName);

} // namespace quimbel
