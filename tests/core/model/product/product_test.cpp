/*
 * Checks one product record: cutting its texts to their column widths, comparing it with another,
 * describing it as text and keeping it in a settings section. The tests start from one sample
 * relay, or an empty product, and change single fields. Numbers keep their full value in the
 * record and in the database values; only the exported text rounds them.
 */
#include "core/model/product/product.h"

#include "core/foundation/settings/ini_file.h"
#include "core/foundation/text/number_text.h"
#include "support/foundation/test_environment.h"

#include <QFile>

#include <gtest/gtest.h>

namespace quimbel {

namespace {

// The mnemonic has 14 characters and the price three decimals, so both cutting and rounding show.
// Fields not named here keep their defaults.
TProduit relay()
{
    return {.Code = "KA1",
            .Description = "Relais 4 contacts",
            .Fabricant = "Arvel",
            .Serie = "RX",
            .Produit = "Relais RX4",
            .Mnemonique = "REL-4-CONTACTS",
            .PrixHT = 12.345,
            .Date = "05/03/2026"};
}

} // namespace

TEST(Products, TruncateTheirTextsToTheirColumnsAndKeepTheirNumbers)
{
    TProduit product = relay();
    product.Description = QString(300, u'd');
    product.Tronquer();
    EXPECT_EQ(product.Mnemonique, "REL-4-CONT");
    EXPECT_EQ(product.Description.size(), 255);
    EXPECT_EQ(product.PrixHT, 12.345);
    // The values come in column order, with the code at 0 and the price at 9.
    EXPECT_EQ(product.SQL_valeur().at(9), 12.345);
    EXPECT_EQ(product.SQL_valeur().at(0), "KA1");
}

TEST(Products, CompareTheirTextsWithoutCaseAndTheirDatesAsDays)
{
    TProduit other = relay();
    other.Description = other.Description.toUpper();
    EXPECT_TRUE(relay().IdentiqueA(other));
    other.PrixHT = 12;
    EXPECT_FALSE(relay().IdentiqueA(other));

    // As text, 28/02/2026 would sort after 05/03/2026; as days it comes before, so the sample is
    // the newer one.
    other.Date = "28/02/2026";
    EXPECT_TRUE(relay().PlusRecentQue(other));
    EXPECT_FALSE(other.PlusRecentQue(relay()));
    // A date that cannot be read makes neither product newer, whichever one is asked.
    other.Date = "mardi";
    EXPECT_FALSE(relay().PlusRecentQue(other));
    EXPECT_FALSE(other.PlusRecentQue(relay()));
}

TEST(Products, DescribeThemselvesBriefly)
{
    TProduit product = relay();
    EXPECT_EQ(product.InfoBref(ProductSummary::codeProductMaker), "KA1 / Relais RX4 / Arvel");
    EXPECT_EQ(product.InfoBref(), "KA1 / Relais 4 contacts / Arvel");
    EXPECT_EQ(product.InfoBref(ProductSummary::detailed),
              " Code: KA1\r Description: Relais 4 contacts\r Fabricant: Arvel\r Série: RX\r"
              " Produit: Relais RX4");
    EXPECT_EQ(product.InfoBref(ProductSummary::descriptionMaker), "Relais 4 contacts/Arvel");
    // Without a maker the separating slash must go too.
    product.Fabricant.clear();
    EXPECT_EQ(product.InfoBref(ProductSummary::descriptionMaker), "Relais 4 contacts");

    const QStringList lines = product.ExportTexte(true).split(u'\r');
    // There is one piece more than there are columns. The price is still at index 9, so the extra
    // piece is not in front of it.
    ASSERT_EQ(lines.size(), productColumnCount + 1);
    EXPECT_EQ(lines[9], "Prix HT:12" + QString(decimalSeparator()) + "35");
    EXPECT_EQ(product.ExportTexte(false).split(u'\r')[0], "KA1");
}

TEST(Products, AreKeptInASettingsSection)
{
    const QString path = test::scratchPath("produit.ini");
    // A file left by an earlier run would supply values to the first read.
    QFile::remove(path);
    TProduit product;
    product.Init("dd/mm/yyyy");
    EXPECT_EQ(product.Colisage, 1);
    EXPECT_EQ(product.Date.size(), 10);
    const QString today = product.Date;
    product.Date.clear();
    product.InitDateSiVide("dd/mm/yyyy");
    EXPECT_EQ(product.Date, today);

    TCAOIniFile file(path);
    // The section does not exist yet, and reading it leaves the product's values as they were.
    product.LireINI(file, "Dernier");
    EXPECT_EQ(product.Date, today);
    relay().SauverINI(file, "Dernier");
    product.LireINI(file, "Dernier");
    // The whole record is compared, so the price has to come back as 12.345 and not rounded.
    EXPECT_EQ(product, relay());
}

} // namespace quimbel
