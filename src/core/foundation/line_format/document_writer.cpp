#include "core/foundation/line_format/document_writer.h"

namespace quimbel {

void DocumentWriter::head(QStringView key)
{
    text_ += QChar(headMark);
    text_ += key;
    text_ += QChar(headMark);
    endLine();
}

void DocumentWriter::head(QStringView kind, int index)
{
    head(QString(kind.toString() + QChar(fieldMark) + QString::number(index)));
}

void DocumentWriter::rawLine(QStringView text)
{
    QString safe = text.toString().replace(u'\r', u' ').replace(u'\n', u' ');
    if (EstLigneBalise(safe))
        safe.replace(headMark, u' ');
    text_ += safe;
    endLine();
}

void DocumentWriter::endLine()
{
    constexpr qsizetype pieceSize = 30'000;
    text_ += QStringView(u"\r\n");
    if (text_.size() >= pieceSize) {
        pieces_ << QStringView(text_).toString();
        text_.resize(0);
    }
}

void DocumentWriter::save(const QString& path, TextEncoding encoding) const
{
    writeTextPieces(path, pieces_ + QStringList{text_}, encoding);
}

} // namespace quimbel
