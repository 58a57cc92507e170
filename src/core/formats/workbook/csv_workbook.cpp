#include "core/formats/workbook/csv_workbook.h"

#include "core/foundation/error.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/text/translate.h"

#include <QRegularExpression>

namespace quimbel {
namespace {

/// The comma comes last: French files have it in their numbers.
QChar guessSeparator(const QString& text)
{
    constexpr int sampleLength = 2000;
    static const QRegularExpression quoted(R"("[^"]*("|$))");
    const QString sample = text.left(sampleLength).remove(quoted);
    for (const QChar candidate : {u';', u'\t', u','}) {
        if (sample.contains(candidate))
            return candidate;
    }
    return u';';
}

/// Reads the quoted text that starts at `at`, and leaves `at` on its closing quote.
QString readQuoted(const QString& text, qsizetype& at)
{
    QString field;
    for (++at; at < text.size(); ++at) {
        if (text[at] == '"' && !QStringView(text).mid(at + 1).startsWith('"'))
            break;
        at += text[at] == '"';
        field += text[at];
    }
    return field;
}

QString csvField(QString text, QChar separator)
{
    const bool quoted = text.contains(separator) || text.contains(u'"') || text.contains(u'\r') ||
                        text.contains(u'\n');
    return quoted ? '"' + text.replace("\"", "\"\"") + '"' : text;
}

QString decodedCsv(const QByteArray& bytes, const std::optional<CsvSettings>& settings)
{
    const bool marked = encodingOf(bytes) != TextEncoding::Ansi;
    if (settings && settings->encoding == TextEncoding::Utf8 && !marked)
        return QString::fromUtf8(bytes);
    return decodeText(bytes);
}

} // namespace

Workbook decodeCsv(const QByteArray& bytes, const std::optional<CsvSettings>& settings)
{
    const QString text = decodedCsv(bytes, settings).replace("\r\n", "\n").replace('\r', '\n');
    if (text.contains(QChar()))
        throw Error(tr("Ce fichier n'est pas un fichier texte"));
    const QChar separator = settings ? settings->separator : guessSeparator(text);

    Workbook workbook;
    Worksheet& sheet = workbook.addSheet();
    std::vector<SheetCell> row(1);
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == '"' && row.back().text.isEmpty())
            row.back().text = readQuoted(text, at);
        else if (text[at] == '\n')
            sheet.appendRow(std::exchange(row, std::vector<SheetCell>(1)));
        else if (text[at] != separator)
            row.back().text += text[at];
        else if (row.size() <= Worksheet::maxColumns)
            row.emplace_back();
    }
    if (row.size() > 1 || !row.back().isEmpty())
        sheet.appendRow(std::move(row));
    return workbook;
}

QByteArray encodeCsv(const Workbook& workbook, const CsvSettings& settings)
{
    QString text;
    for (const Worksheet& sheet : workbook.sheets) {
        for (int row = 0; row < sheet.rowCount; ++row) {
            QStringList fields;
            for (int column = 0; column < sheet.columnCount; ++column) {
                const SheetCell* cell = sheet.cell(column, row);
                fields.push_back(cell ? csvField(cell->rawText(), settings.separator) : QString());
            }
            text += fields.join(settings.separator) + "\r\n";
        }
    }
    return encodeText(text, settings.encoding);
}

} // namespace quimbel
