/*
 * Builds and takes apart the marked lines of the text format, without any state of its own.
 * EncadrerBalise and ExtraireBalise are inverses, and DecouperChamps is DecouperTexte with the
 * field mark as separator.
 */
#include "core/foundation/line_format/syntax.h"

#include "core/foundation/text/translate.h"

#include <algorithm>

namespace quimbel {

// The reason is filled in last, so a "%1" inside it stays as it is.
FormatError::FormatError(const QString& reason, int line)
    : Error(line > 0 ? tr("Ligne %1: %2").arg(line).arg(reason) : reason), line_(line)
{
}

QString EncadrerBalise(QStringView key)
{
    return QChar(headMark) + key.toString() + QChar(headMark);
}

bool EstLigneBalise(QStringView line)
{
    // A lone mark is both front and back, so it passes; ExtraireBalise then gives an empty key.
    return !line.isEmpty() && line.front() == headMark && line.back() == headMark;
}

QStringView ExtraireBalise(QStringView headLine)
{
    return headLine.size() < 2 ? QStringView() : headLine.sliced(1, headLine.size() - 2);
}

QStringList DecouperTexte(QStringView text, QChar separator)
{
    // Just one separator is dropped: "400·1200·" gives two fields, "400··" gives "400" and an
    // empty one.
    if (text.endsWith(separator))
        text.chop(1);
    return text.toString().split(separator);
}

QStringList DecouperChamps(QStringView line)
{
    return DecouperTexte(line, fieldMark);
}

bool TexteSansCaractereInterdit(QStringView text)
{
    return std::none_of(text.utf16(), text.utf16() + text.size(), [](char16_t character) {
        return character == headMark || character == fieldMark || character == u'\n' ||
               character == u'\r';
    });
}

QString TexteCaracteresInterdits()
{
    return tr("Les caractères suivants: \r\r"
              "\" ¤ \" [alt207]\r"
              "\" · \" [alt250]\r"
              "\" LF \" [$A,10,Entrée ou Retour ligne]\r"
              "\" CR \" [$D,13,Entrée ou Retour ligne]\r\r"
              "sont interdits dans les champs textes.");
}

} // namespace quimbel
