/*
 * Tests the transfer of a schematic's symbols to Mokran: the dialog's grid and its edits, the list
 * file it writes, the start of the program and the journal when that start fails. Dialog answers
 * are registered first and run when the transfer command opens Dlg164. Launches are recorded, so
 * the tests can read what would have been started. Lists go to scratch paths and are read back
 * with TListMkli, and in one test also by a separate Python script.
 */
#include "core/editor/products/database_options.h"
#include "core/editor/products/product_base.h"
#include "core/foundation/desktop/launch.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/journal/html.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/settings/folder_options.h"
#include "core/model/cabinet/equipment_list.h"
#include "core/widgets/grid/grid.h"
#include "product_example.h"
#include "schematic_editor/dialogs/transfer/hand_over.h"
#include "support/foundation/recorded_launches.h"
#include "support/foundation/test_environment.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QProcess>

namespace quimbel::zarvel {

using test::expectDialog;
using test::expectMessage;
using test::Ui;

/// A stand-in for the cabinet editor beside this program, for as long as it lives; the launcher
/// records how it would be started.
class InstalledCabinetEditor {
public:
    InstalledCabinetEditor() : path_(suiteProgramPath("Mokran")), made_(!QFile::exists(path_))
    {
        // A program already at that path is neither overwritten here nor removed by the
        // destructor; made_ remembers which case it was.
        if (made_)
            writeFileAtomically(path_, "");
    }
    ~InstalledCabinetEditor()
    {
        if (made_)
            QFile::remove(path_);
    }

    RecordedLaunches launches;

private:
    // Declared before made_, whose initialiser reads it: members are initialised in the order of
    // declaration.
    QString path_;
    bool made_;
};

class Transfer : public ZarvelTest {
protected:
    Transfer()
    {
        // The dialog writes its lists to this folder, so it has to exist before a test runs.
        OptionDossier.MK_RepLis = test::scratchPath("listes");
        QDir().mkpath(OptionDossier.MK_RepLis);
    }

    /// Five coils to mount in A1, one in a2, and one whose view is not to be placed.
    static TSchema fiveCabinetViews()
    {
        Sketch sketch(2);
        // Even numbers go on folio 0 and odd ones on folio 1, so the order of ListS differs from
        // the order by folio.
        for (int number = 1; number <= 7; ++number)
            sketch.on(number % 2).coil("KM" + QString::number(number), {4000 * number, 4000});
        TSchema schematic = sketch.schema();
        for (TSymbole& symbol : schematic.ListS) {
            symbol.VueArmoire.SymboleArmoire = {"\\Contacteurs", "contacteur"};
            symbol.VueArmoire.Dimension.Taille = "45x80x90";
            symbol.VueArmoire.Localisation.Text = "A1";
        }
        schematic.ListS[5].VueArmoire.Localisation.Text = "a2";
        schematic.ListS[6].VueArmoire.APlacer = false;
        schematic.FileName = test::scratchPath("machine.kvs");
        return schematic;
    }

    static TCAOGrid& grid(Ui& ui) { return ui.get<TCAOGrid>("ST"); }

    /// The tags of the file, as an independent reader reads it, or its faults.
    static QString pythonReading(const QString& path)
    {
        QProcess reader;
        reader.start("python3",
                     {test::sourcePath("core/model/cabinet/check_equipment_list.py"), path});
        EXPECT_TRUE(reader.waitForFinished(30000));
        // A failing script gives its error output instead, so the comparison in the test fails and
        // prints the faults.
        return QString::fromUtf8(reader.exitCode() == 0 ? reader.readAllStandardOutput()
                                                        : reader.readAllStandardError());
    }
};

TEST_F(Transfer, TheGridListsWhatIsToPlaceAndItsEditsWaitForOk)
{
    open(fiveCabinetViews());
    const QString before = savedText();
    expectDialog("Dlg164", [](Ui& ui) {
        EXPECT_EQ(ui.text("LabNb"), "[ 6 ]") << "KM7 is not to be placed";
        ui.gallery("transfer-dialog");
        grid(ui).setText(0, 2, "B9");
        ui.click("RBA2").type("EditA2", "A2");
        // Refreshing first stores the grid's edits in the schematic, then fills the grid anew for
        // A2. Row 0, KM1 until now, is KM6 from here on.
        ui.click("BitBtn1");
        EXPECT_EQ(ui.text("LabNb"), "[ 1 ]") << "a2 is A2, letter case ignored";
        grid(ui).setText(0, 5, "60x90");
        ui.click("SB2");
        // The copy takes the grid as edited: 60x90 is there although the schematic still has
        // 45x80x90.
        EXPECT_THAT(QApplication::clipboard()->text().toStdString(),
                    testing::HasSubstr("\toui\ta2\tcontacteur\t\\Contacteurs\t60x90\t\r"));
        ui.cancel();
    });
    run(Cmd::TransferToMokran);
    EXPECT_EQ(schema().ListS[0].VueArmoire.Localisation.Text, "B9")
        << "\"Actualiser la liste\" is a step of its own, which Cancel keeps";
    EXPECT_EQ(schema().ListS[5].VueArmoire.Dimension.Taille, "45x80x90")
        << "an edit after it stays in the grid";
    // One undo is enough, as the cancelled edit left no step.
    window().history().undo();
    EXPECT_EQ(savedText(), before);
}

TEST_F(Transfer, TheListFileIsReadableAndMokranIsStartedFromThisProgramsFolder)
{
    open(fiveCabinetViews());
    InstalledCabinetEditor mokran;
    const QList<QStringList>& started = mokran.launches.started;
    expectDialog("Dlg164", [](Ui& ui) {
        EXPECT_EQ(ui.text("Edit1"), "machine.mkli");
        ui.click("BitBtn4");
        ui.cancel();
    });
    run(Cmd::TransferToMokran);

    const QString path = QDir(OptionDossier.MK_RepLis).filePath("machine.mkli");
    // Folio 0 holds KM2, KM4 and KM6, and folio 1 holds KM1, KM3 and KM5; KM7 is left out because
    // it is not to be placed.
    EXPECT_EQ(pythonReading(path), "KM2\nKM4\nKM6\nKM1\nKM3\nKM5\n") << "by folio, then name";
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0], QStringList({suiteProgramPath("Mokran"), path}));
    EXPECT_TRUE(journal().page().contains(EchapperHTML(u"Activation de MOKRAN:")));
    TListMkli read;
    read.LireFichier(path);
    EXPECT_EQ(read[0].TexteInfo(1), "KM2 - 01 - A1 - contacteur");
    EXPECT_FALSE(read[0].EnPlace);
}

TEST_F(Transfer, ProductsGiveTheirViewAndSizeFromTheProductBase)
{
    open(shippedProductExample());
    window().options().UseDusquel = true;
    const ProductBase base(LireOptionZVBProduit().ConnectionString);
    const TSymbole* withProduct = firstWithOneProduct(schema());
    ASSERT_TRUE(withProduct) << "the example has products";
    const TNewProduitData& reference = withProduct->LPd.front();
    const TProduit* product = base.find(reference.Classe, reference.Code);
    ASSERT_TRUE(product);
    const QString size = product->Champ(7);
    // With an empty size, the grid check below could pass without the base having been used.
    ASSERT_FALSE(size.isEmpty());

    expectDialog("Dlg164", [&](Ui& ui) {
        ui.click("RB2").click("BitBtn1");
        const TCAOGrid& rows = grid(ui);
        ASSERT_GT(rows.rowCount(), 1);
        // With products, column 4 holds the code, where the hand-made coils have the folder of
        // their view; column 5 is the size in both.
        EXPECT_EQ(rows.text(0, 4), reference.Code);
        EXPECT_EQ(rows.text(0, 5), size) << "the size comes from the base";
        // Faults would appear as cell text starting with "Erreur(", so every cell is read.
        for (int row = 0; row < rows.rowCount(); ++row) {
            for (int column = 0; column < rows.columnCount(); ++column)
                EXPECT_FALSE(rows.text(row, column).startsWith("Erreur("))
                    << row << " " << rows.text(row, column).toStdString();
        }
        EXPECT_TRUE(journal().page().contains(EchapperHTML(u"Liste des classes présentes")));
        ui.cancel();
    });
    run(Cmd::TransferToMokran);
}

TEST_F(Transfer, AFailedStartIsJournalledWithWhatIsMissing)
{
    const QString list = test::scratchPath("liste.mkli");
    // The list has to exist, because the last check demands that it is not reported as not found.
    writeFileAtomically(list, "");
    const auto page = [] { return journal().page(); };
    const QString absent = EchapperHTML(u"A priori, Mokran n'est pas installé");
    {
        InstalledCabinetEditor mokran;
        mokran.launches.succeeds = false;
        expectMessage("Erreur d'éxécution : ");
        EXPECT_FALSE(TransfererVersMokran(list));
        EXPECT_TRUE(page().contains(EchapperHTML(u"Mokran.exe: Exécution impossible")));
        EXPECT_FALSE(page().contains(absent)) << "the program is there";
    }
    RecordedLaunches launches;
    launches.succeeds = false;
    EXPECT_FALSE(TransfererVersMokran(list));
    ASSERT_EQ(launches.opened.size(), 1)
        << "without the program the desktop is asked to open the list";
    EXPECT_TRUE(page().contains(EchapperHTML(suiteProgramPath("Mokran") + ": Fichier non trouvé")));
    EXPECT_TRUE(page().contains(absent));
    EXPECT_FALSE(page().contains(EchapperHTML(list + ": Fichier non trouvé")));
}

TEST_F(Transfer, ACreatedListOnlyIsWrittenWhereChosenWithTheTemplateNamed)
{
    open(fiveCabinetViews());
    OptionDossier.MK_RepMod = test::scratchPath("modeles");
    QDir().mkpath(OptionDossier.MK_RepMod);
    // Opening for writing creates an empty template, which the list FLB can then offer as its
    // first entry.
    QFile(OptionDossier.MK_RepMod + "/tableau.mkmo").open(QIODevice::WriteOnly);
    const QString chosen = test::scratchPath("ailleurs.mkli");
    RecordedLaunches launches;
    expectDialog("Dlg164", [&](Ui& ui) {
        ui.check("CBModele");
        ui.clickCell("FLB", 0);
        ui.click("RB20");
        EXPECT_EQ(ui.text("BitBtn4"), "Ne créer que la liste du matériel");
        // The file chooser opens during the click, so its answer is registered first.
        test::expectChooser(chosen);
        ui.click("BitBtn4");
        ui.cancel();
    });
    run(Cmd::TransferToMokran);
    EXPECT_TRUE(launches.started.isEmpty());
    TListMkli read;
    read.LireFichier(chosen);
    EXPECT_EQ(read.size(), 6);
    // The list names the template without its folder.
    EXPECT_EQ(read.FichierModeleMKMO, "tableau.mkmo");
}

} // namespace quimbel::zarvel
