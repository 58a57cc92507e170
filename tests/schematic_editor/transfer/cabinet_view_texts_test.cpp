/*
 * Checks the texts that show, beside each symbol, its view in the cabinet. The transfer command
 * opens the dialog Dlg164, and the button chosen there decides whether the texts come from the
 * symbols, come from the product base or are taken away. One test uses hand-made coils with known
 * texts, the other a shipped example whose expected text is read from the base.
 */
#include "core/editor/products/database_options.h"
#include "core/editor/products/product_base.h"
#include "product_example.h"
#include "support/foundation/test_environment.h"
#include "support/schematic_editor/zarvel_test.h"

namespace quimbel::zarvel {

using test::expectDialog;
using test::Ui;

namespace {

/// The cabinet-view texts of the schematic, in their order.
QStringList cabinetViewTexts(const TSchema& schema)
{
    QStringList texts;
    for (const TTexte& text : schema.ListT) {
        if (text.NatureObjet == TNatureObjet::noZV_TexteVueArmoire)
            texts << text.Text[0];
    }
    return texts;
}

/// Coils with a view, with a size alone, with neither, and one not to be placed.
TSchema viewsOfEveryKind()
{
    Sketch sketch(1);
    for (int number = 1; number <= 5; ++number)
        sketch.coil("KM" + QString::number(number), {4000 * number, 4000});
    TSchema schematic = sketch.schema();
    // KM1 to KM5 each lead to a different text: folder and view, view alone, size, a fault for KM4
    // because "45" is not a full size like "45x80x90", and not transferred for KM5.
    schematic.ListS[0].VueArmoire.SymboleArmoire = {"Contacteurs", "contacteur"};
    schematic.ListS[1].VueArmoire.SymboleArmoire = {"", "relais"};
    schematic.ListS[2].VueArmoire.Dimension.Taille = "45x80x90";
    schematic.ListS[3].VueArmoire.Dimension.Taille = "45";
    schematic.ListS[4].VueArmoire.APlacer = false;
    // The user's own text takes index 0 of ListT, so the displayed texts start at index 1.
    schematic.ListT.push_back(TTexte(0, {2000, 2000}, "Moteur", {}, alignLeft, {}));
    return schematic;
}

// This just registers the answer; the dialog opens with the transfer command, so call it before
// running that.
void chooseDisplay(const QString& button)
{
    expectDialog("Dlg164", [button](Ui& ui) {
        ui.click(button);
        EXPECT_TRUE(ui.ok());
    });
}

} // namespace

using CabinetViewTexts = ZarvelTest;

TEST_F(CabinetViewTexts, TheSymbolsViewsAreShownBesideThemAndTakenAwayInOneStepEach)
{
    open(viewsOfEveryKind());
    const QString before = savedText();
    chooseDisplay("RBV2");
    run(Cmd::TransferToMokran);
    EXPECT_EQ(
        cabinetViewTexts(schema()),
        QStringList({"KM1: Contacteurs\\contacteur", "KM2: relais", "KM3: 45x80x90",
                     "KM4: Vue armoire non affectée et taille non valide", "KM5: Non transféré"}));
    const TTexte& first = schema().ListT[1];
    EXPECT_EQ(first.Pos, schema().ListS[0].Champ[1].Pos);
    EXPECT_EQ(first.Police.Angle, 45);
    EXPECT_EQ(first.Police.Color, clGreen);
    EXPECT_EQ(schema().ListT.back().Police.Color, clGreen) << "not transferred is no fault";
    // Index 4 is KM4, after the user's text and KM1 to KM3.
    EXPECT_EQ(schema().ListT[4].Police.Color, clRed);
    window().Btn_ZoomFolio();
    photograph("cabinet-view-texts");

    chooseDisplay("RBV2");
    run(Cmd::TransferToMokran);
    EXPECT_EQ(cabinetViewTexts(schema()).size(), 5) << "a second display replaces the first";

    chooseDisplay("RBV1");
    run(Cmd::TransferToMokran);
    EXPECT_TRUE(cabinetViewTexts(schema()).isEmpty());
    EXPECT_EQ(schema().ListT.size(), 1) << "the user's own text stays";
    // Three runs of the command made three steps; the second display counts as one although its
    // texts are as many as before.
    window().history().undo();
    window().history().undo();
    window().history().undo();
    EXPECT_EQ(savedText(), before);
}

TEST_F(CabinetViewTexts, WithTheProductsTheBaseGivesEachProductsView)
{
    open(shippedProductExample());
    window().options().UseDusquel = true;
    const ProductBase base(LireOptionZVBProduit().ConnectionString);
    const TSymbole* withProduct = firstWithOneProduct(schema());
    ASSERT_TRUE(withProduct) << "the example has products";
    const TNewProduitData& reference = withProduct->LPd.front();
    // The expected text comes from the base itself, through the product's class and code, so the
    // test does not depend on the wording of the data.
    const std::optional<QString> view = base.value(reference.Classe, reference.Code, 15);
    ASSERT_TRUE(view);

    chooseDisplay("RBV3");
    run(Cmd::TransferToMokran);
    EXPECT_TRUE(cabinetViewTexts(schema()).contains(withProduct->Nom() + ": " + *view));
}

} // namespace quimbel::zarvel
