#pragma once

#include "core/foundation/style/color.h"

#include <QString>

namespace quimbel {

QString EchapperHTML(QStringView text);
/// Appends the text, escaped, to a page that is being built.
void appendEscapedHtml(QString& html, QStringView text);
/// How long the text is once escaped.
qsizetype escapedHtmlSize(QStringView text);
/// "#RRGGBB".
QString CouleurHTML(TColor color);
/// Appends "#RRGGBB" to a page that is being built.
void appendCouleurHTML(QString& html, TColor color);

} // namespace quimbel
