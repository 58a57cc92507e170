/*
 * Checks that text encoded piece by piece gives the same bytes as the whole text encoded at once,
 * in ANSI, UTF-8 and both byte orders of UTF-16.
 */
#include "core/foundation/files/text_file.h"

#include <gtest/gtest.h>

namespace quimbel {
namespace {

TEST(PieceEncoder, EncodesPiecesAsTheWholeWithOneByteOrderMark)
{
    const QString text = "Été € Ω\r\n<p>&nbsp;</p>\r\n\U0001F50C";
    // Cut everywhere, the last cut inside the pair of the plug's surrogates.
    const QList<qsizetype> cuts = {0, 1, 4, 9, 10, 20, text.size() - 1};
    for (const TextEncoding encoding : {TextEncoding::Ansi, TextEncoding::Utf8, TextEncoding::Utf16,
                                        TextEncoding::Utf16BigEndian}) {
        // One encoder serves all pieces of a text, so that the mark comes once; the cut at 0 makes
        // its first piece empty.
        PieceEncoder encoder(encoding);
        QByteArray pieces;
        qsizetype from = 0;
        for (const qsizetype cut : cuts) {
            pieces += encoder.encode(QStringView(text).sliced(from, cut - from));
            from = cut;
        }
        pieces += encoder.encode(QStringView(text).sliced(from));
        EXPECT_EQ(pieces, encodeText(text, encoding)) << int(encoding);
    }
}

} // namespace
} // namespace quimbel
