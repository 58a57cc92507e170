#pragma once

#include "core/foundation/error.h"

#include <QStringList>

#include <type_traits>

namespace quimbel {

/// Frames the key of a section's head line: ¤#Version¤
inline constexpr char16_t headMark = u'¤';
/// Ends every field of a data line: 400·1200·
inline constexpr char16_t fieldMark = u'·';
/// The key that closes a block and the whole document.
inline constexpr QStringView endKey = u"#FIN";

/// A line of a document that cannot be read.
class FormatError : public Error {
public:
    /// `line` counts from 1; 0 is a text that does not come from a file.
    FormatError(const QString& reason, int line);

    int line() const { return line_; }

private:
    int line_;
};

/// An enumeration kept in files. It declares `constexpr E lastOf(E)` beside itself, against which
/// what is read is checked.
template <typename E>
concept StoredEnum = std::is_enum_v<E> && requires(E value)
{
    lastOf(value);
};

QString EncadrerBalise(QStringView key);
bool EstLigneBalise(QStringView line);
QStringView ExtraireBalise(QStringView headLine);

/// Unlike QString::split, a final separator is not followed by an empty field.
QStringList DecouperTexte(QStringView text, QChar separator);
QStringList DecouperChamps(QStringView line);

/// The format has no escape, so dialogs refuse the marks and line breaks in what they store.
bool TexteSansCaractereInterdit(QStringView text);
QString TexteCaracteresInterdits();

} // namespace quimbel
