/*
 * Splits one line of separated text into fields, honouring quotes. The quotes are checked over the
 * whole line first, so the splitting itself works on balanced ones. The splitting loop and the
 * field reader share `position`: the reader leaves it on a separator or at the end of the line,
 * and the loop counts that separator and steps over it.
 */
#include "core/foundation/text/csv_line.h"

#include "core/foundation/error.h"
#include "core/foundation/text/characters.h"
#include "core/foundation/text/translate.h"

namespace quimbel {
namespace {

void checkCsvDelimiters(QStringView line, const CsvSyntax& syntax)
{
    for (const QChar delimiter : syntax.delimiters) {
        if (syntax.separators.contains(delimiter))
            throw Error(tr("le Délimiteur \"%1\" ne peut pas être un Séparateur !").arg(delimiter));
    }
    // A doubled quote counts as two, so only an unpaired one makes the count odd: `"a""b"` has
    // four and passes, `"a` has one and throws.
    const int count = CompterCaracteresEnsemble(syntax.delimiters, line);
    if (count % 2 != 0)
        throw Error(tr("Nombre de Délimiteur Incorrect : \"%1\" !").arg(count));
}

/// Reads up to the next separator outside quotes, and leaves `position` on it.
QString readCsvField(QStringView line, qsizetype& position, const CsvSyntax& syntax)
{
    const auto delimiterAt = [&](qsizetype i) {
        return i < line.size() && syntax.delimiters.contains(line[i]);
    };
    enum class Place { BeforeQuotes, InQuotes, AfterQuotes } place = Place::BeforeQuotes;
    QString field;
    for (; position < line.size(); ++position) {
        const QChar c = line[position];
        if (place == Place::InQuotes) {
            if (!delimiterAt(position))
                field += c;
            else if (delimiterAt(position + 1))
                field += line[++position];
            else
                place = Place::AfterQuotes;
        } else if (syntax.separators.contains(c)) {
            break;
        } else if (place == Place::BeforeQuotes && delimiterAt(position)) {
            // Whatever stood before the opening quote is dropped, so `x "a"` gives `a`.
            field.clear();
            place = Place::InQuotes;
        } else if (place == Place::BeforeQuotes || syntax.tolerant) {
            // After the closing quote, text is added only when tolerant: `"a"b` gives `ab`,
            // otherwise `a`.
            field += c;
        }
    }
    return field;
}

} // namespace

CsvLine DecouperLigneCSV(QStringView line, const CsvSyntax& syntax)
{
    if (line.isEmpty() || syntax.separators.isEmpty())
        return {{QString()}};
    checkCsvDelimiters(line, syntax);

    CsvLine result;
    // The bound includes the end of the line so that a closing separator still yields its empty
    // field: "a;" gives "a" and "".
    for (qsizetype position = 0; position <= line.size(); ++position) {
        const QString field = readCsvField(line, position, syntax);
        // Tested after the read: position 0 then means that the line starts with a separator.
        const bool leadingSeparator = position == 0 && syntax.keepSeparators;
        if (!field.isEmpty() || !(syntax.skipEmpty || leadingSeparator))
            result.fields << field;
        if (position == line.size())
            break;
        ++result.separatorCount;
        if (syntax.keepSeparators)
            result.fields << line[position];
    }
    return result;
}

} // namespace quimbel
