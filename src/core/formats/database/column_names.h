#pragma once

#include <QStringList>

namespace quimbel {

/// What is wrong with a name that a table's column would take, tested in this order. The numbers
/// are those that the suite's programs show and store.
enum class ColumnNameCheck : quint8 {
    wholeNumber,
    realNumber,
    empty,
    forbiddenCharacter,
    startsWithDigit, ///< Or with a minus sign.
    reservedWord,
    valid,
};

/// Against the words of `reservedSqlWords`.
ColumnNameCheck VerifierNomColonne(const QString& name);
ColumnNameCheck VerifierNomColonne(const QString& name, const QStringList& reserved);
QString TexteValiditeColonne(ColumnNameCheck check);

/// The words of SQL that no column may be called, in capitals, from "Dusquel_SQL.txt" of the
/// shipped data. None when the file is missing.
const QStringList& reservedSqlWords();
/// Where `reservedSqlWords` come from.
QString reservedSqlWordsPath();

} // namespace quimbel
