/*
 * Turns each value into text and closes it with fieldMark, so a line ends with a mark too. Real
 * numbers and texts go through the QStringView overload, which is where forbidden characters are
 * replaced.
 */
#include "core/foundation/line_format/line_writer.h"

namespace quimbel {

void LineWriter::reserved(int count)
{
    for (int written = 0; written < count; ++written)
        write(0);
}

void LineWriter::write(int value)
{
    target_.appendDecimal(value);
    target_.append(fieldMark);
}

void LineWriter::write(double value)
{
    constexpr int significantDigits = 15;
    write(QString::number(value, 'g', significantDigits));
}

void LineWriter::write(QStringView text)
{
    if (TexteSansCaractereInterdit(text)) {
        target_.append(text);
    } else {
        QString safe = text.toString();
        // One space for each forbidden character, so the text keeps its length and cannot break
        // the line into other fields.
        for (QChar& character : safe) {
            if (!TexteSansCaractereInterdit({&character, 1}))
                character = u' ';
        }
        target_.append(safe);
    }
    target_.append(fieldMark);
}

} // namespace quimbel
