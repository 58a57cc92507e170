#pragma once

#include "core/foundation/files/text_file.h"

#include <string_view>

namespace quimbel {

/// A text kept as the bytes of one encoding, without a byte-order mark, so that a long document is
/// built in the form in which it is written and never converted as a whole.
class EncodedText {
public:
    explicit EncodedText(TextEncoding encoding) : encoding_(encoding) {}

    TextEncoding encoding() const { return encoding_; }
    qsizetype size() const { return size_; }
    QByteArrayView bytes() const { return {buffer_.constData(), size_}; }
    QString decoded() const { return decodeText(bytes(), encoding_); }

    void append(QStringView text);
    void append(char16_t character);
    /// Characters below 128 only, which every encoding writes alike but for their width.
    void appendAscii(std::string_view text);
    void appendDecimal(int value);

    /// Hands the bytes over and starts again from nothing.
    QByteArray take();

private:
    /// Room for that many more bytes at `end_`.
    void makeRoom(qsizetype count);
    void appendUtf8(QStringView text);
    void appendUtf16(QStringView text);
    void appendCp1252(QStringView text);

    TextEncoding encoding_;
    QByteArray buffer_;
    qsizetype size_ = 0;
};

} // namespace quimbel
