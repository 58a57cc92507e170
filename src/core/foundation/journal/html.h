#pragma once

#include "core/foundation/style/color.h"

#include <QString>

namespace quimbel {

QString EchapperHTML(QStringView text);
/// Appends the text, escaped, to a page that is being built.
void appendEscapedHtml(QString& html, QStringView text);
/// How long the text is once escaped.
qsizetype escapedHtmlSize(QStringView text);
/// Writes the text, escaped, at `out`, which has room for `escapedHtmlSize(text)` characters, and
/// returns the end of what it wrote.
QChar* writeEscapedHtml(QChar* out, QStringView text);
/// The size of "#RRGGBB".
inline constexpr qsizetype htmlColourSize = 7;

/// "#RRGGBB".
QString CouleurHTML(TColor color);
/// Appends "#RRGGBB" to a page that is being built.
void appendCouleurHTML(QString& html, TColor color);
/// Writes "#RRGGBB" at `out`, which has room for `htmlColourSize` characters, and returns the end
/// of what it wrote.
QChar* writeCouleurHTML(QChar* out, TColor color);

} // namespace quimbel
