/*
 * Drives the shared form controls as a user would and checks their values, messages and stored
 * settings. Each test builds its fields on the fixture's dialog, then opens a Ui on it to type,
 * click and turn the wheel by field name. Answers to menus, messages and further dialogs are
 * announced beforehand with the expect functions, because the action that opens them does not
 * return until they are dealt with.
 */
#include "core/widgets/color/color_combo.h"
#include "core/widgets/color/color_dialog.h"
#include "core/widgets/controls/auto_complete_edit.h"
#include "core/widgets/font/font_dialog.h"
#include "core/widgets/grid/grid.h"
#include "core/widgets/printer/printer.h"
#include "core/widgets/ruler/ruler.h"

#include "core/foundation/settings/ini_file.h"
#include "core/foundation/settings/settings_paths.h"
#include "support/widgets/ui.h"

#include <QClipboard>
#include <QCompleter>
#include <QLabel>

namespace quimbel {
namespace {

using namespace test;

class Controls : public testing::Test {
protected:
    // The dialog must be declared before the form, which is made from it; members are initialised
    // in this order.
    FormDialog dialog{nullptr, "Controls", "Contrôles"};
    Form form = dialog.form();
};

TEST_F(Controls, TheNumberFieldSwallowsWrongKeys)
{
    form.number("Count", "Nombre", {.max = 999});
    form.number("Real", "Réel", {.min = -5, .decimals = 1});
    Ui ui(dialog);
    // Without decimals or a negative minimum, the comma and the minus are swallowed like the
    // letters. The second field allows both and reads the comma as a decimal point.
    EXPECT_EQ(ui.type("Count", "1a/,-2").text("Count"), "12");
    EXPECT_EQ(ui.type("Real", "-1,5é").get<TSaisieNombre>("Real").ValeurR(), -1.5);
}

TEST_F(Controls, TheNumberFieldExplainsEachFault)
{
    const auto real = form.number("SN1", "Taille", {.min = 1, .decimals = 2, .unit = "mm"});
    const auto integer = form.number("SN2", "Nombre", {});
    const std::tuple<TSaisieNombre*, QString, QString> cases[] = {
        {real, "", "Valeur non définie: \"Taille\""},
        {real, "1,5,3", "Valeur non valide: \"Taille\""},
        {real, "nan", "Valeur non valide: \"Taille\""},
        {real, "10", ""},
        {real, "10.5",
         "Taille: 10.5 mm: Valeur non valide.\r\rValeur non valide: \"Taille\"\r\r( Nombre hors "
         "limite: Intervalle valide: De 1 à 10 mm\rType: Réel, 2 décimale(s), Unité: mm )"},
        {integer, "-1",
         "Nombre: -1: Valeur non valide.\r\rValeur non valide: \"Nombre\"\r\r( Nombre négatif "
         "interdit: Intervalle valide: De 0 à 10\rType: Entier ( sans unité ) )"},
        {integer, "2,5",
         "Nombre: 2,5: Valeur non valide.\r\rValeur non valide: \"Nombre\"\r\r( Nombre réel "
         "interdit: Intervalle valide: De 0 à 10\rType: Entier ( sans unité ) )"},
    };
    for (const auto& [field, text, fault] : cases) {
        // Setting the text directly gets past the key filter, which would otherwise swallow some
        // of these wrong characters.
        field->edit()->setText(text);
        EXPECT_EQ(field->fault(), fault);
    }
    // The field still holds the refused "10.5", and its value reads as 1, the lower bound.
    EXPECT_EQ(real->ValeurR(), 1);
}

TEST_F(Controls, StepsStopAtTheBoundsAndRescueAnInvalidEntry)
{
    form.number("SN1", "Coef.", {.max = 0.3, .value = 0.2, .step = 0.1, .decimals = 1});
    Ui ui(dialog);
    // The first click reaches the bound of 0.3 and the second has no effect.
    EXPECT_EQ(ui.click("SN1/plus").click("SN1/plus").text("SN1"), "0.3");
    EXPECT_EQ(ui.press("SN1", Qt::Key_Down).text("SN1"), "0.2");
    EXPECT_EQ(ui.type("SN1", "").click("SN1/plus").text("SN1"), "0.3");
    // From an invalid entry a step goes to a bound: plus gave 0.3 from the empty text, and minus
    // gives 0 from "9".
    EXPECT_EQ(ui.type("SN1", "9").click("SN1/minus").text("SN1"), "0");
}

TEST_F(Controls, TheFontFieldAnswersButtonsWheelAndMenu)
{
    const auto font = form.font("Font", "Police").set(TPolice{.Haut = 100});
    Ui ui(dialog);
    // Each step is 100 units, or 1 mm: 100 + 2 * 100 - 100 = 200.
    ui.wheel("Font", 2).click("BtnMoins").click("BtnI");
    EXPECT_EQ(font->Police(), (TPolice{.Haut = 200, .Style = fsItalic}));

    // Announced first, because sendEvent() handles the right click before it returns.
    expectMenu("Taille -2 mm");
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, {}, {});
    QApplication::sendEvent(font, &rightClick);
    EXPECT_EQ(ui.wheel("Font", -1).isShown("LabS"), true);
    // The menu took 200 down to 0, and the wheel step after it must not push the height below
    // that.
    EXPECT_EQ(font->Police().Haut, 0);

    font->ModifierNom("Absente");
    EXPECT_EQ(ui.text("Font"), "Absente: Police non installée");
}

TEST_F(Controls, TheFontDialogChecksItsAngleAndKeepsAMissingFace)
{
    const auto font = form.font("Font", "Police", {.OrientationV = true, .OrientationX = true});
    font.set(TPolice{.Nom = "Absente", .Angle = 30, .Color = clNavy});
    // An angle of 30 opens on the third choice, whose own field then refuses 400 and keeps the
    // dialog open. The second choice gives 90 degrees, and the wrong entry no longer stands in the
    // way.
    expectDialog("DlgPolice", [](Ui& ui) {
        EXPECT_TRUE(ui.isChecked("RB3"));
        ui.gallery("font_dialog").wheel("Image", -20);
        EXPECT_EQ(ui.window<TDlgPolice>().previewScale(), 2);
        expectMessage("Nombre hors limite");
        EXPECT_FALSE(ui.type("SN2", "400").ok());
        ui.click("RB2").type("SN1", "2.5").click("CB1").ok();
    });
    Ui(dialog).click("BtnDlg");
    // 2.5 mm becomes 250 units. The face is not installed, yet its name comes back unchanged.
    EXPECT_EQ(font->Police(), (TPolice{"Absente", 250, 90, clNavy, fsBold}));
}

TEST_F(Controls, CustomColoursOutliveTheChooser)
{
    const QString file = DossierFichiersIni() + "CouleurPerso.ini";
    // The file gives blue first, then green and red, so FF8000 is the colour (0, 128, 255).
    TCAOIniFile(file).WriteString("ColorPerso", "nColor1", "ColorB=FF8000");
    expectColorChooser({});
    EXPECT_FALSE(chooseColor(nullptr, clRed));
    EXPECT_EQ(QColorDialog::customColor(1), QColor(0, 128, 255));
    // Nothing was chosen, yet all the custom colours were written, not just the one that was there
    // before.
    EXPECT_EQ(TCAOIniFile(file).ReadSection("ColorPerso").size(), 16);
}

TEST_F(Controls, TheGridTicksEditsCopiesAndRefusesForbiddenCharacters)
{
    const auto grid = form.add(new TCAOGrid({{"Folio", 60, TNatureCol::ncString_right},
                                             {"Imprimer", 80, TNatureCol::ncBool},
                                             {.title = "Nom", .width = 220, .editable = true}}),
                               "Grid");
    grid->addRow({"1", {}, "Puissance"});
    grid->addRow({"2", {}, "Commande"});
    form.add(new TComboBoxColor, "Colours", "Couleur").set(clTeal);
    Ui ui(dialog);
    // The click on row 1 ticks its box. The Left key then only moves from the name to the box in
    // row 0, which stays clear until Space is pressed.
    ui.clickCell("Grid", 1, 1).clickCell("Grid", 0, 2).press("Grid", Qt::Key_Left);
    EXPECT_EQ(grid->SauverColonne(1), (std::vector{false, true}));
    ui.press("Grid", Qt::Key_Space).gallery("grid");
    EXPECT_EQ(grid->NbChecked(1), 2);

    // A second click clears row 1 again, so the copy reads O for the first row and N for the
    // second.
    ui.clickCell("Grid", 1, 1);
    grid->CopierVersTableur();
    EXPECT_EQ(QApplication::clipboard()->text(),
              "Folio\tImprimer\tNom\t\n1\tO\tPuissance\t\n2\tN\tCommande\t\n");

    grid->setColumnWidth(0, 77);
    grid->EcrireLargeurColonne();
    // The widths are kept under the names of the dialog and the grid joined together.
    EXPECT_EQ(DialogState("Controls_Grid").LireEntier("cw0"), 77);

    grid->setText(1, 2, "a¤b");
    // The message gives the column's title and the row counted from one, so row index 1 appears as
    // 2.
    expectMessage("[Nom,2]");
    EXPECT_FALSE(ui.ok());
}

TEST_F(Controls, AutoCompletionOffersTheWordsThatHoldTheText)
{
    const auto edit = form.add(new TAutoCompleteEdit, "Edit");
    edit->ListWord.AddStrings({"F12", "G7", "A12B"});
    EXPECT_EQ(edit->ListWord.matches("b"), QStringList{"A12B"});
    Ui(dialog).type("Edit", "12");
    QWidget* list = edit->findChild<QCompleter*>()->popup();
    ASSERT_TRUE(list->isVisible());
    // The keys go to the list, not to the edit. "F12" and "A12B" hold the text, so the second Down
    // reaches "A12B".
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
        QTest::keyClick(list, key);
    EXPECT_EQ(edit->text(), "A12B");
    // Counted among the words on offer: "A12B" was added third but is the second match.
    EXPECT_EQ(edit->ItemIndex(), 1);
    EXPECT_FALSE(list->isVisible());
}

TEST_F(Controls, HiddenPagesAreNotCounted)
{
    dialog.addPage("Un");
    const Form hidden = dialog.addPage("Deux");
    dialog.addPage(" Trois && quatre ");
    // An empty required field would hold up the dialog if its page were not hidden.
    hidden.text("Edit", "Texte").required("Jamais demandé");
    dialog.pages()->setPageVisible(hidden, false);
    dialog.pages()->SelectionnerTabSheet(2);
    // With "Deux" left out, page 2 is the last one and there is no page 3, so this call leaves the
    // selection alone.
    dialog.pages()->SelectionnerTabSheet(3);
    EXPECT_EQ(dialog.pages()->NomOnglet(dialog.pages()->currentIndex()), "Onglet Trois & quatre: ");
    EXPECT_TRUE(Ui(dialog).ok());
}

TEST_F(Controls, APanelShownOnAPageGrowsTheWindowInsteadOfScrolling)
{
    const Form page = dialog.addPage("Texte");
    page.text("Edit", "Texte");
    auto* panel = page.add(new QLabel("Lien XLS\nFichier\nFeuille\nColonne\nLigne"), "Panel").get();
    panel->hide();
    dialog.show();
    // Layout changes travel through posted events, so they have to run before a height is
    // measured, here and after the panel is shown.
    QCoreApplication::processEvents();
    const int before = dialog.height();

    panel->show();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_GT(dialog.height(), before);
    QWidget* shown = dialog.pages()->currentPage();
    EXPECT_GE(shown->height(), shown->sizeHint().height()) << "the whole page is in sight";
}

TEST_F(Controls, RulersCountFromEitherEdge)
{
    const auto top = form.add(new TRegleHori);
    const auto side = form.add(new TRegleVerti);
    top->setFixedWidth(500);
    side->setFixedHeight(260);
    top->setScale(
        {30, 100, 0, {"1", "2", "3", "4"}, 40, TModeGrad::mGCen, TTipeRegleSens::srDecroissant});
    top->setTexteZoneLibre("rep.");
    side->setScale({60, 50, 5, {"0", "20", "40", "60"}, 60});
    for (const int position : {150, 10}) {
        top->setPosition(position);
        side->setPosition(position);
    }
    Ui(dialog).gallery("rulers");
    EXPECT_EQ(top->along(0), 470);
    // This ruler counts from the right edge: zero lies at 500 - 30 = 470, and half a unit of 100
    // pixels brings it to 420.
    EXPECT_EQ(top->along(0.5), 420);
    // The horizontal ruler refuses position 10 and keeps 150, while the vertical one accepts it.
    EXPECT_EQ(top->Position(), 150);
    EXPECT_EQ(side->Position(), 10);
}

TEST(Printer, WithNoneInstalledAnA4PdfPrinterStandsIn)
{
    if (ImprimantePresente())
        GTEST_SKIP() << "This machine has a printer.";
    // Sizes are in hundredths of a millimetre: 29700 is the 297mm of the summary below.
    EXPECT_EQ(TaillePapierImprimante(true), (TPoint{29700, 21000}));
    EXPECT_EQ(PointsEnCentiemes(100), 423);
    DefinirOrientationImprimante(true);
    EXPECT_TRUE(
        ResumeImprimante(true).contains("Orientation: Paysage\rDimensions: X = 297mm, Y = 210mm"));
}

} // namespace
} // namespace quimbel
