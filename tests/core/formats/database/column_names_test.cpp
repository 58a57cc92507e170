/*
 * Checks the verdict that a column name receives, first against a short list of reserved words
 * given by the test, then against the words built in, and the French text shown for a verdict.
 */
#include "core/formats/database/column_names.h"

#include <gtest/gtest.h>

namespace quimbel {
namespace {

TEST(ColumnNames, AreTestedInTheirOrder)
{
    using enum ColumnNameCheck;
    const QStringList reserved = {"SELECT", "TABLE"};
    // Several rules can match one name, so the order shows: "12" and "1.5" also begin with a digit
    // but are reported as numbers. "select" matches "SELECT" whatever its case.
    const std::vector<std::pair<QString, ColumnNameCheck>> cases{
        {"12", wholeNumber},         {"1.5", realNumber},     {"", empty},
        {"A:B", forbiddenCharacter}, {"1A", startsWithDigit}, {"-A", startsWithDigit},
        {"select", reservedWord},    {"PRIX_NET", valid},     {"Sélection", valid},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(VerifierNomColonne(name, reserved), expected) << name.toStdString();
    // An empty list replaces the built-in words instead of adding to them.
    EXPECT_EQ(VerifierNomColonne("SELECT", {}), valid);
}

TEST(ColumnNames, TheShippedWordsForbidSqlAndNameEachVerdict)
{
    EXPECT_EQ(VerifierNomColonne("Where"), ColumnNameCheck::reservedWord);
    EXPECT_EQ(VerifierNomColonne("CODE"), ColumnNameCheck::valid);
    EXPECT_EQ(TexteValiditeColonne(ColumnNameCheck::reservedWord), "Mot interdit ( réservé SQL )");
    EXPECT_EQ(TexteValiditeColonne(ColumnNameCheck::valid), "Nom de colonne valide");
}

} // namespace
} // namespace quimbel
