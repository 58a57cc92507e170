#include "core/formats/workbook/cell_reference.h"

#include "core/foundation/text/number_text.h"

#include <QRegularExpression>

namespace quimbel {

std::optional<CellPosition> parseCellReference(QStringView text)
{
    constexpr int letterCount = 26;
    int column = 0;
    int row = 0;
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        if (code >= 'A' && code <= 'Z' && row == 0)
            column = column * letterCount + code - 'A' + 1;
        else if (code >= '0' && code <= '9')
            row = row * 10 + code - '0';
        else if (code != '$')
            break;
        if (column > Worksheet::maxColumns || row > Worksheet::maxRows)
            return {};
    }
    if (column == 0 || row == 0)
        return {};
    return CellPosition{column - 1, row - 1};
}

std::optional<DefinedName> parseDefinedName(const QString& name, const QString& target,
                                            QChar separator)
{
    const QRegularExpression form(
        QStringLiteral(R"(^\$?(?:'((?:[^']|'')*)'|([^'(%1]+))[%1](.+)$)").arg(separator));
    const QRegularExpressionMatch match = form.match(target);
    const auto position = parseCellReference(match.capturedView(3));
    if (!position)
        return {};
    return DefinedName{name, match.captured(1).replace("''", "'") + match.captured(2),
                       position->column, position->row};
}

QString definedNameTarget(const DefinedName& name, QChar separator)
{
    return '\'' + QString(name.sheet).replace("'", "''") + '\'' + separator + '$' +
           NumeroEnLettres(name.column + 1) + '$' + QString::number(name.row + 1);
}

} // namespace quimbel
