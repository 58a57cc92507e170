#pragma once

#include "core/formats/workbook/workbook_file.h"

class QComboBox;
class QWidget;

namespace quimbel {

class TTabString;
struct TOptionOExport;

/// The entries of a format combo, in this order.
enum class TFormatTableur { xls, xlsx, ods, csv, csvPointVirgule };

/// "XLS - ...", "XLSX - ...", "ODS - ...", "CSV - ...", and the fixed CSV when asked for.
void RemplirComboFormatTableur(QComboBox* combo, bool withSemicolonCsv);
/// Gives the file name the extension of the chosen format; none chosen leaves it.
void ExtensionSelonFormatTableur(QString& fileName, const QComboBox* combo);
/// The layout of a CSV file in the combo's format: asked for when it is the open one, nothing
/// when the user cancels. Other formats take the defaults.
std::optional<CsvSettings> csvSettingsForFormat(QWidget* parent, const QComboBox* combo,
                                                const QString& fileName);

/// Reads a workbook chosen by the user, asking for the layout of a CSV file. Nothing when the
/// user cancels.
std::optional<Workbook> readChosenWorkbook(QWidget* parent, const QString& path);

/// Saves a report as a workbook, in the format that the user chooses with the file, `name` and
/// `folder` proposed. False when the user cancels.
bool ExporterAvecChoixFormat(QWidget* parent, const TTabString& report, const QString& name,
                             const QString& folder, const TOptionOExport& options);

} // namespace quimbel
