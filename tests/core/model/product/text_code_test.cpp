/*
 * Checks the texts that start with # and stand for something else: a database field, a link to a
 * spreadsheet cell or name, a raised or lowered character. Analysing a text gives its kind and
 * fills a link, and composing that link must give the text back. Further tests rewrite the parts
 * of links and run a link on to the following cells.
 */
#include "core/model/product/spreadsheet_link.h"
#include "support/foundation/test_environment.h"

#include <gmock/gmock.h>

namespace quimbel {

TEST(TextCodes, AreToldApartAndLinksAreComposedAgain)
{
    using enum TCodeTexte;
    // Small differences decide the kind. A cell without column letters, as in #S1#12, is still a
    // link, while three parts that start with T instead of a name in .xls are an error.
    const std::vector<std::pair<QString, TCodeTexte>> cases{
        {"", tcNone},
        {"KM1 #2", tcNone},
        {"#1#DESCRIPTION", tcChampBDD},
        {"#12#CODE", tcChampBDD},
        {"#@Total", tcLienXLSNom},
        {"#S1@Total", tcLienXLSNom},
        {"#B12", tcLienXLSAbs},
        {"#S1#AA3", tcLienXLSAbs},
        {"#S1#12", tcLienXLSAbs},
        {"#T.xls#B", tcLienXLS_Autre},
        {"#C:\\T.xls#S1#B12", tcLienXLS_Autre},
        {"#m<E>2", tcExposant},
        {"#U<I>n", tcIndice},
        {"#", tcErreur},
        {"#S1#", tcErreur},
        {"#T#S1#B12", tcErreur},
        {"#T.xls#S1#B#12", tcErreur},
    };
    for (const auto& [text, code] : cases) {
        TLienXLS link;
        EXPECT_EQ(AnalyserCodeTexte(text, link), code) << qPrintable(text);
        // Composing must give back the very text for a link, and nothing for the other kinds.
        EXPECT_EQ(TexteLienXLS(link), isSpreadsheetLink(code) ? text : QString());
    }

    TLienXLS link;
    AnalyserCodeTexte("#S1#AA3", link);
    // Columns count from 0, so Z is 25 and AA is 26, while the line stays as written.
    EXPECT_EQ(link.Valeur.Colonne, 26);
    EXPECT_EQ(DecrireLienXLS(link), "Feuille: S1, Colonne: AA, Ligne: 3");
    EXPECT_EQ(TexteChampsLienXLS({}), "[]");
}

TEST(TextCodes, TheStartOfAProductCodeIsReserved)
{
    // Reserved are a lone # and a # with a digit from 1 to 3 that either ends the text or is
    // followed by another #. In #12 and #1CODE something else follows the digit, so they are free.
    for (const QString reserved : {"#", "#1", "#3", "#2#", "#1#CODE"})
        EXPECT_TRUE(IsCodeReserve(reserved)) << qPrintable(reserved);
    for (const QString free : {"", "#4", "#12", "#4#CODE", "#1CODE", "#B12"})
        EXPECT_FALSE(IsCodeReserve(free)) << qPrintable(free);
}

TEST(SpreadsheetLinks, AreRewrittenPartByPart)
{
    TModificationLienXLS change;
    change.ActionFi = change.ActionLi = TLienXLSAction::action_IR;
    change.ActionFe = TLienXLSAction::action_Csa;
    change.ActionNo = TLienXLSAction::action_CNom;
    change.Selection = {"N.xls", "S9", "", 0, 7};
    change.NomCaseInitial = "total";
    change.NomCaseFinal = "Bilan";

    const std::vector<std::pair<QString, QString>> cases{{"#B12", "#S9#B7"},
                                                         {"#T.xls#S1#C1", "#N.xls#S1#C7"},
                                                         {"#S1@Total", "#S1@Bilan"},
                                                         {"#@Autre", "#S9@Autre"},
                                                         {"#1#CODE", "#1#CODE"}};
    // The text is taken by value because the call rewrites it in place.
    for (auto [text, rewritten] : cases) {
        AppliquerModificationLienXLS(text, change);
        EXPECT_EQ(text, rewritten);
    }
}

TEST(SpreadsheetLinks, ExpandFromTheNextCell)
{
    // The starting cell is not in the result: from Z12 both column and line advance, giving AA13
    // and then AB14.
    EXPECT_EQ(DevelopperLienXLS("#S1#Z12", true, true, 2), (QStringList{"#S1#AA13", "#S1#AB14"}));
    // A link to a name has no cell to advance from.
    EXPECT_FALSE(DevelopperLienXLS("#@Total", false, true, 2));
}

} // namespace quimbel
