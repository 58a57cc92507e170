/*
 * Tests the product base from its opening to the symbol's product list. The fixture deletes the
 * options file and opens the bases, which the tests then reach through global accessors such as
 * permanentProducts(). Some tests go through the symbol dialog Dlg109, whose buttons open the
 * chooser Dlg154ZVB; others build the chooser directly or check the stored connection settings. An
 * expected dialog or message is registered before the action that raises it, so the calls often
 * read in the reverse of the order in which they take effect.
 */
#include "core/editor/dialogs/product/product_selection_dialog.h"
#include "core/editor/panels/symbol_preview.h"
#include "core/editor/products/permanent_bases.h"
#include "core/formats/database/connection_string.h"
#include "core/formats/database/database.h"
#include "core/foundation/desktop/shipped_data.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/settings/ini_file.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/model/document/position_text.h"
#include "core/model/product/cable_lookup.h"
#include "core/model/schematic/file/schematic_file.h"
#include "core/model/symbol/list/symbol_edits.h"
#include "schematic_editor/options/database_startup.h"
#include "schematic_editor/placing/library_test.h"
#include "schematic_editor/tools/placing/symbol_placing.h"

#include <QHeaderView>
#include <QTableView>

namespace quimbel::zarvel {

using test::expectDialog;
using test::expectMessage;
using test::Ui;

/// A first start, which adopts the shipped base.
class ProductBases : public LibraryTest {
protected:
    ProductBases()
    {
        // The options go before the bases are opened, because a connection or order saved by an
        // earlier test would otherwise decide what is opened here.
        QFile::remove(CheminFichierIni(SettingsFile::Options));
        openBasesAtStartup();
    }
    // The open bases are shared by the whole process and outlive the fixture unless they are
    // closed here.
    ~ProductBases() override { FermerBasesPermanentes(); }

    // Changes the connection alone, keeping the other options as read, then repeats the startup
    // step so that the new connection takes effect.
    static void useBase(const QString& connection)
    {
        TOptionZVBProduit options = LireOptionZVBProduit();
        options.ConnectionString = connection;
        EcrireOptionZVBProduit(options);
        openBasesAtStartup();
    }

    // Works on symbol 0 of the folio shown. The handler is registered first because the click
    // opens the dialog, and drive runs while that dialog is up.
    void modifyCoil(std::function<void(Ui&)> drive)
    {
        window().selectTool(TMode::mModifier);
        expectDialog("Dlg109", std::move(drive));
        click(schema().ListS[0].Origine);
    }

    // Reads through the model attached to the view, so the answer follows the order the grid
    // shows. Column 0 holds the code.
    static QString firstCode(Ui& ui)
    {
        return ui.get<QTableView>("SMDBGridProduit").model()->index(0, 0).data().toString();
    }
};

TEST_F(ProductBases, TheShippedBaseHasEveryProductOfTheExample)
{
    ASSERT_TRUE(permanentProducts());
    const TSchema example =
        readSchematic(shippedDocumentsFolder() + "zv-schema/Démarrage direct.kvs");
    for (const TSymbole& symbol : example.ListS) {
        // The code is looked up in lower case and must come back exactly as the example spells it,
        // which proves both that the product exists and that the key ignores case.
        for (const TNewProduitData& product : symbol.LPd)
            EXPECT_EQ(permanentProducts()->value(product.Classe, product.Code.toLower(), 0),
                      product.Code);
    }
    EXPECT_FALSE(permanentProducts()->hasClass("ZV_TABLECLASSE"));
}

TEST_F(ProductBases, ARelayPlacedOnTwoFoliosShowsItsProductAndBothContactsAfterReopening)
{
    // The path is kept because the file has to be found again in the chooser after the restart.
    const QString path = open(Sketch(2)).document().FileName;
    PlacerNewSymbole(window(), libraryFile("Bobines/bobine"));
    click({4000, 4000});
    PlacerNewSymbole(window(), libraryFile("Contacts NO NF/contact no"));
    click({12000, 4000});
    window().ChangerFolio(1);
    PlacerNewSymbole(window(), libraryFile("Contacts NO NF/contact nc"));
    click({8000, 8000});
    window().ChangerFolio(0);
    // An assertion that stops the test, since symbols 0 to 2 are indexed below.
    ASSERT_EQ(schema().ListS.size(), 3u);

    modifyCoil([](Ui& ui) {
        ui.get<QListWidget>("LBs").selectAll();
        EXPECT_EQ(ui.text("PanAlerte"), "Liaison proposée valide");
        expectDialog("Dlg154ZVB", [](Ui& chooser) {
            EXPECT_FALSE(chooser.isShown("PanFatale"));
            EXPECT_TRUE(
                chooser.choose("LBLClasse", "CONTACTEURS").clickCell("SMDBGridProduit", 0).ok());
        });
        ui.click("BtnZVBSel").click("BtnVueArmS");
        EXPECT_TRUE(ui.get<SymbolPreview>("ImVueArm").symbol());
        ui.gallery("symbol_dialog_products");
        // The field code asks for the DESCRIPTION column of the first product. The schematic keeps
        // the code, and the resolver turns it into the product's text after reopening.
        EXPECT_TRUE(ui.check("CB2_3").type("E2", "#1#DESCRIPTION").ok());
    });
    run(Cmd::Save);
    restart();
    test::expectChooser(path);
    run(Cmd::Open);

    // Taken after the file is opened again, as a reference into the earlier document would no
    // longer be valid.
    const TSymbole& coil = schema().ListS[0];
    EXPECT_EQ(resolverOf(window().paintOptions()).productField(coil, 2).text,
              "Contacteur tripolaire 9 A, bobine 24 V");
    EXPECT_EQ(schema().ListS[1].Nom(), coil.Nom());
    EXPECT_EQ(schema().ListS[2].Nom(), coil.Nom());
    ASSERT_EQ(coil.NbRefCroisePlace(), 2);
    // Each contact's folio, then the column of the frame in which it stands.
    EXPECT_EQ(coil.LRe[0].Esclave.Position, "( 01 - I )");
    // ChangerFolio counts from 0 and the position from 1: the contact placed at x 8000 on folio 1
    // reads 02 and column F, while the one at x 12000 on folio 0 reads 01 and I.
    EXPECT_EQ(coil.LRe[1].Esclave.Position, "( 02 - F )");
    photograph("relay_with_product");
}

TEST_F(ProductBases, SeveralProductsAreAddedAndOneIsReplaced)
{
    TSchema schematic = Sketch().coil("KM1", {4000, 4000});
    // Empty fields are hidden because OK would otherwise ask about them, and no handler here
    // expects that question.
    MasquerChampVide(schematic.ListS);
    open(std::move(schematic));
    modifyCoil([](Ui& ui) {
        expectMessage("Aucun produit à modifier.");
        expectDialog("Dlg154ZVB", [](Ui& chooser) {
            chooser.choose("LBLClasse", "MOTEURS").get<QTableView>("SMDBGridProduit").selectAll();
            EXPECT_TRUE(chooser.ok());
        });
        // With no product yet, the first click raises the message; the second opens the chooser,
        // where both motors are taken at once. Row 1 is then the second motor, MA-300, which has
        // no cabinet view to show.
        ui.click("BtnZVBMod").click("BtnZVBSel").choose("LBProduit", 1).click("BtnVueArm");
        EXPECT_FALSE(ui.get<SymbolPreview>("ImVueArm").symbol());
        expectDialog("Dlg154ZVB", [](Ui& chooser) {
            EXPECT_TRUE(chooser.text("LabProduit").startsWith("MA-300 / "));
            // Changing the class drops the selection, so OK is refused until a row of the new
            // class is clicked.
            expectMessage("Produit non sélectionné");
            EXPECT_FALSE(chooser.choose("LBLClasse", "BORNES").ok());
            EXPECT_TRUE(chooser.clickCell("SMDBGridProduit", 1).ok());
        });
        EXPECT_TRUE(ui.click("BtnZVBMod").ok());
    });
    // The replacement takes the place of MA-300 in the list, and MA-150 before it is untouched.
    EXPECT_EQ(schema().ListS[0].LPd,
              (TListNewProduitData{{"MOTEURS", "MA-150"}, {"BORNES", "BP-60"}}));
}

TEST_F(ProductBases, WithoutTheBaseChoosingAProductSaysWhereToSwitchItOn)
{
    TSchema schematic = Sketch().coil("KM1", {4000, 4000});
    MasquerChampVide(schematic.ListS);
    open(std::move(schematic));
    // Switched off in the window's options after the document is open, so the dialog has to
    // consult the option rather than whether a base is open.
    window().options().UseDusquel = false;
    modifyCoil([](Ui& ui) {
        EXPECT_EQ(ui.text("LabValidation"), "Base de données non utilisée");
        for (const char* button : {"BtnZVBSel", "BtnZVBMod"}) {
            // Registered once per button: both must stop at this message without opening the
            // chooser.
            expectMessage("L'utilisation de cette base n'est pas active.\r\r( Menu Optimisation "
                          "/ Générer la nomenclature / Onglet Dusquel )");
            ui.click(button);
        }
        EXPECT_TRUE(ui.ok());
    });
    EXPECT_TRUE(schema().ListS[0].LPd.empty());
}

TEST_F(ProductBases, TheSearchFoldsAccentedLettersAndLocatesAProduct)
{
    // Starts on a code the class does not have, so the dialog opens with its warning instead of a
    // selected row.
    TDlg154ZVB dialog(nullptr, {.Classe = "BORNES", .Code = "XX"});
    Ui ui(dialog);
    EXPECT_EQ(ui.text("LabFat1"), "Code: XX: Ce produit n'existe pas dans la classe BORNES");
    expectMessage("Il faut utiliser Dusquel pour réaliser cette opération.");
    ui.press("SMDBGridProduit", Qt::Key_Insert);
    expectMessage("ne peut être vide");
    // The first click searches for an empty text and is refused. The second searches with CBCasse
    // off, where the capitals and the accent must match exactly, so nothing is found; the
    // apostrophe is part of the text sought.
    ui.click("BitRech").type("EditRech", "ARRÊT D'").check("CBCasse", false).click("BitRech");
    EXPECT_EQ(ui.text("LabelPB1"), "Aucune occurrence trouvée");
    ui.check("CBCasse").press("EditRech", Qt::Key_Return);
    EXPECT_EQ(ui.text("LabelPB1"), "Nombre d'occurrences: 1");
    // A hit in the result list is not yet a choice. Its row must be clicked and passed on with
    // BtnSel, which also moves the dialog from BORNES to the class of the product found.
    expectMessage("Aucune ligne sélectionnée");
    EXPECT_FALSE(ui.ok());
    EXPECT_TRUE(ui.clickCell("ST", 0).click("BtnSel").gallery("product_selection").ok());
    EXPECT_EQ(dialog.Classe(), "COMMANDES");
    EXPECT_EQ(dialog.codes(), QStringList{"AU-40"});
}

TEST_F(ProductBases, TheOrderIsRememberedButItsQueryIsNeverRun)
{
    constexpr int priceColumn = 9;
    DialogState("Dlg154ZVB").EcrireTexte("Tri", "DROP TABLE CONTACTEURS");
    // The first pass starts with a stored text that is no order, so the grid keeps its usual first
    // row, CT-09. Clicking the price header and pressing OK stores a real order, and the second
    // pass therefore starts with CT-32.
    for (const char* first : {"CT-09", "CT-32"}) {
        TDlg154ZVB dialog(nullptr, {.Classe = "CONTACTEURS", .Code = "CT-18"});
        Ui ui(dialog);
        EXPECT_EQ(firstCode(ui), first);
        emit ui.get<QTableView>("SMDBGridProduit").horizontalHeader()->sectionClicked(priceColumn);
        EXPECT_EQ(firstCode(ui), "CT-32");
        EXPECT_TRUE(ui.ok());
        // The selection follows the product and not the row: CT-18 stays chosen after the grid is
        // sorted.
        EXPECT_EQ(dialog.codes(), QStringList{"CT-18"});
    }
}

TEST_F(ProductBases, AMissingBaseIsReportedWithoutItsPassword)
{
    useBase("Data Source=C:\\Base\\Perdue.mdb;Password=sésame");
    EXPECT_FALSE(permanentProducts());
    EXPECT_TRUE(LireOptionZVBProduit().ConnectionString.endsWith("Password=sésame"));
    EXPECT_TRUE(journal().page().contains("Perdue.mdb"));
    // Looks for the unaccented end of the password, which would show up even if the accented
    // letter were written in another encoding.
    EXPECT_FALSE(journal().page().contains("same"));
    // A fresh object reads the file itself: the password is missing there, although the options
    // read above still return it.
    EXPECT_EQ(TCAOIniFile(CheminFichierIni(SettingsFile::Options)).ReadString("ZVBProduit", "stc"),
              "Data Source=C:\\Base\\Perdue.mdb");

    expectMessage("La connection avec la base de données à échouée.");
    TDlg154ZVB dialog(nullptr, {});
    EXPECT_EQ(Ui(dialog).text("LabClasse"), "[ Non connecté ]");
}

TEST_F(ProductBases, APasswordLeftInTheClearByAnOlderFileIsReadThenPutAway)
{
    TCAOIniFile file(CheminFichierIni(SettingsFile::Options));
    file.WriteString("ZVBProduit", "stc", "Data Source=C:\\Base\\Ancienne.mdb;Pwd=sésame");
    // Written out before the options are read, because LireOptionZVBProduit opens the file on its
    // own and cannot see this object's pending value.
    file.UpdateFile();
    TOptionZVBProduit options = LireOptionZVBProduit();
    EXPECT_TRUE(options.ConnectionString.endsWith("Pwd=sésame"));

    // Saving is what moves the password out of the file. Reading alone returns the full
    // connection, and must still do so afterwards.
    EcrireOptionZVBProduit(options);
    EXPECT_EQ(TCAOIniFile(CheminFichierIni(SettingsFile::Options)).ReadString("ZVBProduit", "stc"),
              "Data Source=C:\\Base\\Ancienne.mdb");
    EXPECT_TRUE(LireOptionZVBProduit().ConnectionString.endsWith("Pwd=sésame"));
}

TEST_F(ProductBases, CablesMayHaveABaseOfTheirOwn)
{
    const QString path = test::scratchPath("cables.sqlite");
    const auto base = createDatabase(path);
    base->createTable("CABLE", {{"CODE", "VarChar(70)"}, {"LIBELLE", "VarChar(255)"}});
    base->insert("CABLE", {"BLINDÉ", "Câble blindé"});
    TOptionZVCCable options;
    options.ConnectionString = fileConnectionString(path);
    // Without this the cables would share the product base and the file made above would not be
    // used.
    options.UseMemeBaseZVB = false;
    options.BasePermanente.Active = true;
    EcrireOptionZVCCable(options);
    EXPECT_TRUE(LireOptionZVCCable() == options);

    OuvrirBasesPermanentes(false, true);
    ASSERT_TRUE(permanentCables());
    // Table, key and column are all given in lower case against upper-case names. The key also
    // needs É folded to é, which SQLite's own case rules, limited to ASCII, do not do.
    EXPECT_EQ(permanentCables()->namedValue("cable", "blindé", "libelle"), "Câble blindé");
    EXPECT_FALSE(permanentCables()->hasColumn("CABLE", "NOTATION"));
}

} // namespace quimbel::zarvel
