/*
 * Links the format combo to the files it stands for: fills it, derives the extension from it and
 * asks for a CSV layout where one is needed. The combo's index is the TFormatTableur value itself,
 * so the enum, the table of entries and the combo must keep the same order.
 */
#include "core/editor/workbooks/format_choice.h"

#include "core/editor/workbooks/csv_settings_dialog.h"
#include "core/editor/workbooks/grid_export.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/text/translate.h"
#include "core/model/table/exchange/report_export.h"

#include <QComboBox>

namespace quimbel {
namespace {

struct FormatEntry {
    const char* prefix;
    const char* description;
    const char* extension;
};

const FormatEntry& entryOf(TFormatTableur format)
{
    static const FormatEntry entries[] = {
        {"XLS - ", "Classeur Excel 97-2003", ".xls"},
        {"XLSX - ", "Classeur Excel", ".xlsx"},
        {"ODS - ", "Classeur OpenDocument", ".ods"},
        {"CSV - ", "Texte séparé ( paramétrable )", ".csv"},
        {"CSV - ", "CSV (Séparateur \" ; \")", ".csv"},
    };
    return entries[int(format)];
}

// Nothing when the combo has no selection (-1) or an index beyond the last format.
std::optional<TFormatTableur> chosenFormat(const QComboBox* combo)
{
    const int index = combo->currentIndex();
    if (index < 0 || index > int(TFormatTableur::csvPointVirgule))
        return std::nullopt;
    return TFormatTableur(index);
}

} // namespace

void RemplirComboFormatTableur(QComboBox* combo, bool withSemicolonCsv)
{
    combo->clear();
    // The fixed CSV can be left out by stopping one entry earlier because it is the last value of
    // the enum.
    const int last = int(withSemicolonCsv ? TFormatTableur::csvPointVirgule : TFormatTableur::csv);
    for (int format = 0; format <= last; ++format) {
        const FormatEntry& entry = entryOf(TFormatTableur(format));
        // Only the description is translated; the prefix is the same in all languages.
        combo->addItem(entry.prefix + tr(entry.description));
    }
    if (combo->currentIndex() < 0)
        combo->setCurrentIndex(0);
}

void ExtensionSelonFormatTableur(QString& fileName, const QComboBox* combo)
{
    if (const auto format = chosenFormat(combo))
        fileName = SansExtension(fileName) + entryOf(*format).extension;
}

std::optional<CsvSettings> csvSettingsForFormat(QWidget* parent, const QComboBox* combo,
                                                const QString& fileName)
{
    const auto format = chosenFormat(combo);
    // Without a selection the comparison is false, so the defaults are returned. An empty result
    // therefore means only that the user cancelled.
    if (format == TFormatTableur::csv)
        return askCsvSettings(parent, fileName);
    return CsvSettings{};
}

std::optional<Workbook> readChosenWorkbook(QWidget* parent, const QString& path)
{
    // Only a CSV file needs a layout; other workbooks are read without a question.
    if (!isCsvFile(path))
        return readWorkbook(path);
    const auto settings = askCsvSettings(parent, path);
    if (!settings)
        return std::nullopt;
    return readWorkbook(path, *settings);
}

bool ExporterAvecChoixFormat(QWidget* parent, const TTabString& report, const QString& name,
                             const QString& folder, const TOptionOExport& options)
{
    Workbook workbook;
    ExporterOExport(report, workbook, options);
    // saveWorkbookAs() writes the chosen folder back; this copy receives it and the caller is not
    // told.
    QString chosenFolder = folder;
    return saveWorkbookAs(parent, workbook, name, chosenFolder);
}

} // namespace quimbel
