/*
 * Judges whether a text can serve as a column's name and words the verdict. The tests run in a
 * fixed order and the first that applies decides, so a name with several faults gets a single
 * result. The reserved words are loaded from the shipped file on first use and kept for the life
 * of the program.
 */
#include "core/formats/database/column_names.h"

#include "core/foundation/desktop/standard_folders.h"
#include "core/foundation/text/number_parsing.h"
#include "core/foundation/text/translate.h"

#include <QFile>

namespace quimbel {
namespace {

const QString reservedWordFile = QStringLiteral("Dusquel_SQL.txt");

QStringList readReservedWords()
{
    QFile file(reservedSqlWordsPath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList words;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        // Capitals here match `name.toUpper()` in the check, which makes the comparison blind to
        // letter case.
        if (const QString word = line.trimmed().toUpper(); !word.isEmpty())
            words << word;
    }
    return words;
}

} // namespace

QString reservedSqlWordsPath()
{
    return shippedDataFolder() + reservedWordFile;
}

const QStringList& reservedSqlWords()
{
    // Read once: a later change to the file shows only after a restart, even if it was missing the
    // first time.
    static const QStringList words = readReservedWords();
    return words;
}

ColumnNameCheck VerifierNomColonne(const QString& name)
{
    return VerifierNomColonne(name, reservedSqlWords());
}

ColumnNameCheck VerifierNomColonne(const QString& name, const QStringList& reserved)
{
    using enum ColumnNameCheck;
    if (EstEntier(name))
        return wholeNumber;
    if (EstReel(name))
        return realNumber;
    if (name.isEmpty())
        return empty;
    if (name.contains(u':'))
        return forbiddenCharacter;
    // `front` needs a character, so the test for an empty name must come before this one. "-total"
    // ends here.
    if (name.front().isDigit() || name.front() == u'-')
        return startsWithDigit;
    if (reserved.contains(name.toUpper()))
        return reservedWord;
    return valid;
}

QString TexteValiditeColonne(ColumnNameCheck check)
{
    switch (check) {
    case ColumnNameCheck::wholeNumber:
        return tr("Nombre entier");
    case ColumnNameCheck::realNumber:
        return tr("Nombre réel");
    case ColumnNameCheck::empty:
        return tr("Vide");
    case ColumnNameCheck::forbiddenCharacter:
        return tr("Présence d'un caractère interdit");
    case ColumnNameCheck::startsWithDigit:
        return tr("Commence par un chiffre");
    case ColumnNameCheck::reservedWord:
        return tr("Mot interdit ( réservé SQL )");
    case ColumnNameCheck::valid:
        break;
    }
    return tr("Nom de colonne valide");
}

} // namespace quimbel
