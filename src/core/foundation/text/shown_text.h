#pragma once

#include <QString>

namespace quimbel {

/// More characters than any window shows on a line. Laying a text out costs what its length does,
/// and a document from anyone can hold a name of ten megabytes.
inline constexpr qsizetype shownTextLimit = 300;

/// The text as a window shows it: one longer than the limit is cut there, with an ellipsis.
QString shownText(const QString& text);

} // namespace quimbel
