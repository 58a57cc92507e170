/*
 * Reads and writes spreadsheet files through a codec picked by the path's extension, with CSV
 * treated apart because it has settings of its own. Both directions look up the codec before
 * touching the file, so an unknown extension fails early. Sheet names go through one renaming
 * routine, on reading for CSV alone and on writing for every format. Errors raised while decoding
 * or encoding are thrown again with the path added.
 */
#include "core/formats/workbook/workbook_file.h"

#include "core/formats/workbook/csv_workbook.h"
#include "core/formats/workbook/xls/xls_workbook.h"
#include "core/formats/workbook/zipped/ods_workbook.h"
#include "core/formats/workbook/zipped/xlsx_workbook.h"
#include "core/foundation/error.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/files/named_file.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/text/translate.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace quimbel {
namespace {

struct WorkbookCodec {
    const char* extension;
    Workbook (*decode)(const QByteArray&);
    QByteArray (*encode)(const Workbook&);
};

// decodeCsv also takes settings, so this wrapper gives it the signature the codec table needs.
Workbook decodeGuessedCsv(const QByteArray& bytes)
{
    return decodeCsv(bytes);
}

QByteArray encodeDefaultCsv(const Workbook& workbook)
{
    return encodeCsv(workbook);
}

const WorkbookCodec& codecOf(const QString& path)
{
    static constexpr WorkbookCodec codecs[] = {{".xls", decodeXls, encodeXls},
                                               {".xlsx", decodeXlsx, encodeXlsx},
                                               {".ods", decodeOds, encodeOds},
                                               {".csv", decodeGuessedCsv, encodeDefaultCsv}};
    for (const WorkbookCodec& codec : codecs) {
        if (ExtensionEgale(path, codec.extension))
            return codec;
    }
    throw Error(tr("%1: Format de tableur inconnu ( XLS, XLSX, ODS ou CSV attendu )").arg(path));
}

void makeSheetNamesValid(Workbook& workbook)
{
    constexpr int longestName = 31;
    static const QRegularExpression forbidden(R"([\[\]:*?/\\\x00-\x1F]|^'|'$)");
    QStringList taken;
    for (Worksheet& sheet : workbook.sheets) {
        const QString base = sheet.name.isEmpty()
                                 ? Workbook::defaultSheetName()
                                 : sheet.name.left(longestName).replace(forbidden, "_");
        QString name = base;
        // The comparison ignores case, so "Data" and "data" count as the same name and the second
        // becomes "data(2)".
        for (int rank = 2; taken.contains(name, Qt::CaseInsensitive); ++rank) {
            const QString suffix = QStringLiteral("(%1)").arg(rank);
            // The base gives way to the suffix: a 31-character name becomes its first 28
            // characters plus "(2)", which is 31 again.
            name = base.left(longestName - suffix.size()) + suffix;
        }
        // Among sheets that share a name, the defined names stay with the first one.
        for (DefinedName& defined : workbook.names) {
            if (defined.sheet == sheet.name && !taken.contains(sheet.name))
                defined.sheet = name;
        }
        taken.push_back(name);
        sheet.name = name;
    }
}

} // namespace

bool isCsvFile(const QString& path)
{
    return ExtensionEgale(path, ".csv");
}

Workbook readWorkbook(const QString& path, const std::optional<CsvSettings>& csv)
{
    const WorkbookCodec& codec = codecOf(path);
    const QByteArray bytes = readNamedFile(path);
    try {
        if (!isCsvFile(path))
            return codec.decode(bytes);
        // A text file's one sheet is known by the file's name, as spreadsheets show it.
        Workbook workbook = decodeCsv(bytes, csv);
        // The name of "data.old.csv" becomes "data.old". It may exceed 31 characters or hold
        // brackets, hence the call that follows.
        workbook.sheets.front().name = QFileInfo(path).completeBaseName();
        makeSheetNamesValid(workbook);
        return workbook;
    } catch (const Error& error) {
        throw Error(tr("Impossible de lire le tableau %1: %2").arg(path, error.message()));
    }
}

void writeWorkbook(Workbook workbook, const QString& path, const CsvSettings& csv)
{
    const WorkbookCodec& codec = codecOf(path);
    if (workbook.sheets.empty())
        workbook.addSheet();
    makeSheetNamesValid(workbook);
    // Encoding is finished before anything is written, so a workbook that cannot be encoded leaves
    // an existing file as it was.
    QByteArray bytes;
    try {
        bytes = isCsvFile(path) ? encodeCsv(workbook, csv) : codec.encode(workbook);
    } catch (const Error& error) {
        throw Error(tr("Impossible d'écrire le tableau %1: %2").arg(path, error.message()));
    }
    writeFileAtomically(path, bytes);
}

} // namespace quimbel
