#pragma once

#include <QStringList>

namespace quimbel {

struct CsvSyntax {
    QString separators = ";";
    QString delimiters; ///< Quote characters; doubled inside a quoted field, one stands for itself.
    bool skipEmpty = false;
    bool keepSeparators = false; ///< Each separator becomes a field of its own.
    bool tolerant = false;       ///< Keeps what follows a closing quote in the field.
};

struct CsvLine {
    QStringList fields;
    int separatorCount = 0; ///< Outside quotes.
};

/// Throws Error when the quotes do not pair up, or when a quote is also a separator.
CsvLine DecouperLigneCSV(QStringView line, const CsvSyntax& syntax = {});

} // namespace quimbel
