#include "core/foundation/line_format/line_writer.h"

#include <array>
#include <cstdlib>

namespace quimbel {

void LineWriter::reserved(int count)
{
    for (int written = 0; written < count; ++written)
        write(0);
}

void LineWriter::write(int value)
{
    // By hand, from the end: QString::number would allocate for each of millions of fields.
    std::array<char16_t, 12> buffer;
    auto first = buffer.end();
    *--first = fieldMark;
    auto magnitude = std::llabs(value);
    do {
        *--first = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        *--first = u'-';
    target_ += QStringView(first, buffer.end());
}

void LineWriter::write(double value)
{
    constexpr int significantDigits = 15;
    write(QString::number(value, 'g', significantDigits));
}

void LineWriter::write(QStringView text)
{
    if (TexteSansCaractereInterdit(text)) {
        target_ += text;
    } else {
        for (const QChar character : text)
            target_ += TexteSansCaractereInterdit({&character, 1}) ? character : QChar(u' ');
    }
    target_ += QChar(fieldMark);
}

} // namespace quimbel
