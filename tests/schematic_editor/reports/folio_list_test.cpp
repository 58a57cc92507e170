/*
 * Drives the folio list dialog and its helper dialogs through simulated clicks and typing, then
 * checks the resulting document, exported files, settings files and databases. Each test opens a
 * small three-folio project unless it needs another, and either runs the menu command or builds
 * the dialog directly when it must call the dialog's own methods. An expected dialog, message or
 * file chooser is registered before the action that brings it up, so nested expectations read
 * outside in while control reaches them as the buttons are clicked. Later checks read the
 * document, the undo history or the written files, not the closed dialog.
 */
#include "core/editor/dialogs/reports/database_export_dialog.h"
#include "core/editor/dialogs/reports/folio_list_dialog.h"
#include "core/formats/database/database.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/model/document/reports/folio_list.h"
#include "core/model/document/reports/model_cell_line.h"
#include "support/foundation/time_budget.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>

namespace quimbel::zarvel {

using test::expectChooser;
using test::expectDialog;
using test::expectMessage;
using test::Ui;

class FolioList : public ZarvelTest {
protected:
    /// Three folios, each with its revision names and the title-block texts "Client" and
    /// "Indice"; the second folio has a third one, "Lieu".
    static TSchema project()
    {
        // The third folio is left unnamed on purpose of the expected rows: its name is then listed
        // as "Folio 3".
        TSchema schematic = Sketch(3).on(0).named("Garde").on(1).named("Puissance l'arrêt");
        // The value with decimals shows how each export writes numbers: the spreadsheets give back
        // 2.125, the text file 2,125.
        const QString indices[] = {"1", "2.125", "3"};
        for (int folio = 0; folio < 3; ++folio) {
            schematic.folio(folio).InfoRevision = {"Anne", "Bruno", QString("Chef %1").arg(folio)};
            addTitleText(schematic, folio, "Client", "Mairie");
            addTitleText(schematic, folio, "Indice", indices[folio]);
        }
        // Only the second folio has "Lieu", so a column for it is offered or filled differently
        // depending on the folio concerned.
        addTitleText(schematic, 1, "Lieu", "Gare");
        return schematic;
    }

    // Appends, so call order fixes the order in which the labels are later offered as column
    // contents.
    static void addTitleText(TSchema& schematic, int folio, const QString& label,
                             const QString& shown)
    {
        TPolice font;
        font.Haut = 400;
        // The count before insertion sets the height, so texts do not overlap: the first lies at
        // 18000, the second at 18600, the third at 19200.
        const int line = schematic.folio(folio).LCartoucheTex.size();
        schematic.folio(folio).LCartoucheTex.push_back(
            TTexte(folio, {20000, 18000 + 600 * line}, shown, label, alignLeft, font));
    }

    /// Adds a third column for the title-block text "Indice" of each folio.
    static void addIndexColumn(Ui& ui) { ui.check("CB12").choose("CBo12", "Indice").click("SB12"); }

    // Counts tables, not folios. The two differ once a list has been removed from a folio that
    // stays in the document.
    int folioListTables() { return schema().ListTab.Nombre(TNatureObjet::noZV_ListeFolio); }

    // Reads an export back in a separate Python process, so the rows do not pass through the
    // program's own readers. The first argument names the format and the second the file; a
    // separator or table name may follow.
    static QStringList rowsReadBy(const QStringList& arguments)
    {
        QProcess reader;
        reader.start("/usr/bin/python3",
                     QStringList{test::sourcePath("schematic_editor/reports/read_rows.py")} +
                         arguments);
        reader.waitForFinished(60000);
        // The error output becomes the failure message. The check does not stop the function, so
        // the caller still receives whatever rows were printed, with empty lines dropped.
        EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
        return QString::fromUtf8(reader.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }
};

TEST_F(FolioList, IsGeneratedOnANewFolioAndOtherProgramsReadTheSameRowsFromEveryExport)
{
    open(project());
    const QStringList rows{"1\tGarde\t1", "2\tPuissance l'arrêt\t2.125", "3\tFolio 3\t3"};
    const auto workbook = [](const QString& format) {
        return test::scratchPath("liste." + format);
    };
    const QString base = test::scratchPath("liste (Liste des folios).sqlite");
    // A database left by an earlier run would already hold the table, and the export would then
    // meet the existing-table case.
    QFile::remove(base);

    // This body runs only when the command below opens the dialog, and the inner ones when their
    // own buttons are clicked.
    expectDialog("Dlg137", [&](Ui& ui) {
        addIndexColumn(ui);
        EXPECT_EQ(ui.text("T12"), "Indice");
        ui.gallery("folio_list");
        expectDialog("Dlg155", [&](Ui& check) {
            for (const char* format : {"xlsx", "ods", "xls"}) {
                // The same button writes each format; only the path given to the chooser changes.
                // The expectation must therefore be renewed before every click.
                expectChooser(workbook(format));
                check.click("SBXLS");
            }
            expectChooser(workbook("csv"));
            // The text format asks for its separator in a further dialog. The tab chosen here must
            // match the one passed to the reader below.
            expectDialog("DlgCSV", [](Ui& csv) { csv.click("RBTabulation").ok(); });
            check.click("SBXLS");
            expectDialog("Dlg156", [&](Ui& exportDialog) {
                exportDialog.click("RB1").type("EditTable", "liste folios");
                // Answering Yes lets the export go on under a corrected name: "liste folios" is
                // read back below as LISTE_FOLIOS.
                expectMessage("Un nom de table ne doit pas comporter d'espace.", Answer::Yes);
                expectChooser(base);
                exportDialog.gallery("database_export");
                EXPECT_TRUE(exportDialog.ok());
            });
            check.gallery("folio_list_check").click("BtnMDB").cancel();
        });
        ui.click("BitBtn5");
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::FolioList);

    // Three project folios plus the one made for the list. The test stops here on failure because
    // folio(3), the fourth, is read next.
    ASSERT_EQ(schema().folioCount(), 4);
    EXPECT_EQ(schema().folio(3).Nom, "Liste des folios");
    EXPECT_EQ(folioListTables(), 1);
    EXPECT_EQ(schema().ListTab.front().Folio, 3);
    for (const char* format : {"xlsx", "ods", "xls"}) {
        const QStringList read = rowsReadBy({format, workbook(format)});
        // Five rows: the title, the column headings and one for each of the three folios. mid(2)
        // below skips the first two.
        ASSERT_EQ(read.size(), 5) << format;
        EXPECT_EQ(read[0], "Liste des folios");
        EXPECT_EQ(read[1], "Folio\tNom\tIndice");
        EXPECT_EQ(read.mid(2), rows) << format;
    }
    // A text file has the French decimal comma.
    EXPECT_EQ(rowsReadBy({"csv", workbook("csv"), "\t"}).mid(2).join('\n'),
              rows.join('\n').replace("2.125", "2,125"));
    // The database table gives back data rows only, so nothing is skipped here.
    EXPECT_EQ(rowsReadBy({"sqlite", base, "LISTE_FOLIOS"}), rows);
}

TEST_F(FolioList, GeneratingAgainRemovesTheEarlierTablesButNotTheirFolios)
{
    open(project());
    // Registers the dialog and runs the command as one step, since an expectation serves a single
    // opening.
    const auto generate = [&](bool removeEarlier) {
        expectDialog("Dlg137", [&](Ui& ui) {
            ui.check("CBSupPresent", removeEarlier);
            EXPECT_TRUE(ui.ok());
        });
        run(Cmd::FolioList);
    };
    generate(true);
    generate(true);
    // The second run takes the first list off its folio but keeps that folio: 3 + 1 + 1 = 5. The
    // one remaining table is on the newest folio, index 4.
    EXPECT_EQ(schema().folioCount(), 5);
    EXPECT_EQ(folioListTables(), 1);
    EXPECT_EQ(schema().ListTab.front().Folio, 4);
    // With removal switched off, the list on index 4 survives beside the new one, giving six
    // folios and two tables.
    generate(false);
    EXPECT_EQ(schema().folioCount(), 6);
    EXPECT_EQ(folioListTables(), 2);
}

TEST_F(FolioList, TheNewFolioTakesWhatItsParametersDialogChose)
{
    open(project());
    expectDialog("Dlg137", [](Ui& ui) {
        expectDialog("Dlg112", [](Ui& folio) {
            folio.click("RB1").type("EditNum", "10").type("EditNom", "Sommaire");
            folio.check("CBAjouterNum").ok();
        });
        ui.click("Button4");
        // The second opening checks that the accepted values were kept. It is cancelled, and the
        // results below show that cancelling does not discard the earlier choice.
        expectDialog("Dlg112", [](Ui& folio) {
            EXPECT_TRUE(folio.isChecked("RB1"));
            EXPECT_EQ(folio.text("EditNom"), "Sommaire");
            EXPECT_TRUE(folio.isChecked("CBAjouterNum"));
            folio.cancel();
        });
        ui.click("Button4");
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::FolioList);

    ASSERT_EQ(schema().folioCount(), 4);
    EXPECT_EQ(schema().folio(3).Nom, "Sommaire"); // One folio needs no number after its name.
    EXPECT_EQ(schema().folio(3).Numero, "10");
    EXPECT_TRUE(schema().folio(3).CartoucheVide());
}

TEST_F(FolioList, ARefusedLayoutLeavesTheDocumentAsItWasAndTheDialogOpen)
{
    open(project());
    // An accepted run comes first, so the snapshot already holds a list that the refused run could
    // have removed or replaced.
    expectDialog("Dlg137", [](Ui& ui) { EXPECT_TRUE(ui.ok()); });
    run(Cmd::FolioList);
    const TSchema before = schema();

    expectDialog("Dlg137", [&](Ui& ui) {
        ui.click("RB100").type("SN11", "1000");
        EXPECT_TRUE(ui.isShown("PanSomme"));
        expectMessage("Ce tableau ne peut tenir");
        // A false result means the dialog stayed open, which is why it must be cancelled
        // explicitly before the command can return.
        EXPECT_FALSE(ui.ok());
        ui.gallery("folio_list_too_wide");
        ui.cancel();
    });
    run(Cmd::FolioList);
    EXPECT_TRUE(schema() == before);
    EXPECT_EQ(window().history().undoCaption(), "Annuler: Générer la liste des folios");
}

TEST_F(FolioList, InvalidEntriesAreExplainedAndCancelOrPreviewChangeNothing)
{
    open(project());
    const TSchema before = schema();
    expectDialog("Dlg137", [&](Ui& ui) {
        // The middle dot is refused in a heading; the same character separates the fields of the
        // stored cell line tested further down.
        ui.type("T10", "Fo·lio");
        expectMessage("caractère");
        EXPECT_FALSE(ui.ok());
        // The heading is put right first, otherwise the character message would come up again
        // instead of the one about columns.
        ui.type("T10", "Folio").check("CB10", false).check("CB11", false);
        // Handled as a dialog instead of with expectMessage, to compare the whole text and take a
        // picture. The body must then press Ok itself.
        expectDialog("Message", [](Ui& message) {
            auto& box = message.window<QMessageBox>();
            EXPECT_EQ(box.text(), "Le tableau doit avoir au minimum une colonne.");
            message.gallery("folio_list_no_column");
            box.button(QMessageBox::Ok)->click();
        });
        EXPECT_FALSE(ui.ok());

        // Only the name column is ticked again, so the copied text starts with "Nom" and the first
        // row with "Garde", with no folio number before it.
        ui.check("CB11").click("BitBtn1");
        EXPECT_TRUE(QApplication::clipboard()->text().startsWith("Nom\rGarde\t"));
        ui.click("RB100");
        expectDialog("Dlg144", [](Ui& cell) {
            cell.choose("CBaH", "Centré").type("SNG", "1");
            EXPECT_TRUE(cell.ok());
        });
        // The box comes before the button because the button is disabled until the box is ticked.
        ui.check("CBCase").click("BtnCase").click("RB110");
        expectDialog("Dlg173", [](Ui& preview) {
            // The preview numbers the list's folio 04, after the project's three, although the
            // document itself still has three when the dialog closes.
            EXPECT_EQ(preview.text("LabI5"), "Nombre de tableau Liste des folios: 1");
            EXPECT_EQ(preview.text("CBoxFolio"), "04 - Liste des folios");
            EXPECT_EQ(preview.text("PanFolio1"), "Folio: 04 - Liste des folios");
            preview.gallery("folio_list_preview");
            preview.cancel();
        });
        ui.click("SpeedButton1");
        ui.cancel();
    });
    run(Cmd::FolioList);
    // Both checks are needed: the first shows that the content is unchanged, the second that no
    // undo step was recorded.
    EXPECT_TRUE(schema() == before);
    EXPECT_FALSE(window().history().canUndo());
}

TEST_F(FolioList, ASettingsFileBringsBackTheTitleBlockTextsOfItsOwnFolio)
{
    open(project());
    const QString file = test::scratchPath("lieux.zvdl");
    {
        // Built directly instead of through the command, because the settings methods are called
        // on the dialog object. The inner scope destroys it before the second dialog exists.
        TDlg137 dialog(window());
        Ui ui(dialog);
        ui.check("CBUseFolioCart");
        expectDialog("Dlg115ZV", [](Ui& folios) {
            auto& list = folios.get<QListWidget>("CLB");
            // Moves the choice from the first folio to the second, the one with "Lieu". Its texts
            // are Client, Indice and Lieu, hence the count of 3.
            list.item(0)->setCheckState(Qt::Unchecked);
            list.item(1)->setCheckState(Qt::Checked);
            EXPECT_TRUE(folios.ok());
        });
        ui.click("BtnSelFolio");
        EXPECT_EQ(ui.text("LabF2"), "Nombre de texte du cartouche:  3");
        ui.check("CB14").choose("CBo14", "Lieu").check("CBTriInv").wheel("SPPolice", 1);
        EXPECT_EQ(ui.get<TSaisiePolice>("SPPolice").Police().Haut, 440);
        dialog.SauverReglage(file);
        ui.cancel();
    }
    TDlg137 dialog(window());
    Ui ui(dialog);
    // Sets the starting point: without the chosen folio, "Lieu" is not offered. Finding it
    // selected after loading therefore shows that the file restored the folio as well as the
    // column.
    ui.check("CBUseFolioCart", false);
    EXPECT_FALSE(ui.items("CBo14").contains("Lieu"));
    dialog.OuvrirReglage(file);
    EXPECT_EQ(ui.text("CBo14"), "Lieu");
    EXPECT_TRUE(ui.isChecked("CBTriInv"));
    EXPECT_EQ(ui.get<TSaisiePolice>("SPPolice").Police().Haut, 440);
    EXPECT_EQ(ui.text("LabZVDL"), "lieux.zvdl");
    ui.gallery("folio_list_settings");
    ASSERT_TRUE(ui.ok());
    const TTableau& table = schema().ListTab.front();
    // Three columns (number, name and "Lieu") by four rows (the headings and three folios) make
    // twelve cells.
    EXPECT_EQ(table.ListCase.size(), 3 * 4);
}

TEST_F(FolioList, ThePresetCellReachesEveryGeneratedCellAndComesBackFromASettingsFile)
{
    open(project());
    const QString file = test::scratchPath("cases.zvdl");
    {
        TDlg137 dialog(window());
        Ui ui(dialog);
        EXPECT_FALSE(ui.isEnabled("BtnCase"));
        ui.check("CBCase");
        expectDialog("Dlg144", [](Ui& cell) {
            EXPECT_EQ(cell.text("LabInfo"), "Toutes les cases du tableau (Liste des folios)");
            // Typed margins are stored multiplied by 100: 7 becomes 700 and 1 becomes 100. The
            // other two sides, 0 and 200, are not touched here.
            cell.choose("CBaH", "Centré").type("SNG", "7").type("SNH", "1");
            cell.gallery("folio_list_preset_cell");
            EXPECT_TRUE(cell.ok());
        });
        ui.click("BtnCase");
        dialog.SauverReglage(file);
        ui.cancel();
    }
    TDlg137 dialog(window());
    Ui ui(dialog);
    dialog.OuvrirReglage(file);
    ui.check("CBCase");
    ASSERT_TRUE(ui.ok());
    ASSERT_EQ(folioListTables(), 1);
    // Goes over the whole cell list, headings included, since the preset applies to the entire
    // table.
    for (const TCase& cell : schema().ListTab.front().ListCase) {
        EXPECT_EQ(cell.ZText.AlignH, alignCentre);
        EXPECT_EQ(cell.Marge, (Sides<int>{100, 0, 200, 700}));
    }
}

TEST_F(FolioList, AModelCellLineKeepsItsStoredForm)
{
    // Eight fields, each followed by a middle dot, the last one too. The third to sixth are the
    // margins, in the order in which Sides lists them.
    const QString stored = "1·0·100·0·200·700·0·0·";
    const TCase cell = LireCaseModele(stored, "6");
    EXPECT_EQ(cell.AlignV, TAlignV::avHaut);
    EXPECT_EQ(cell.Marge, (Sides<int>{100, 0, 200, 700}));
    EXPECT_EQ(cell.ZText.AlignH, alignCentre);
    // Writing must give back the identical text, final separator included, so that reading and
    // saving a line does not alter it.
    EXPECT_EQ(TexteCaseModele(cell), stored);
    // Text that cannot be read gives a usable cell with default margins and left alignment instead
    // of an error.
    const TCase fallback = LireCaseModele("damaged", "");
    EXPECT_EQ(fallback.Marge, (Sides<int>{0, 0, 200, 200}));
    EXPECT_EQ(fallback.ZText.AlignH, alignLeft);
}

TEST_F(FolioList, SettingsFilesAreListedSavedAndDeletedFromTheirPage)
{
    open(project());
    TDlg137 dialog(window());
    Ui ui(dialog);
    // No file is selected or active yet, so each of the two buttons only explains what it needs.
    expectMessage("Il faut sélectionner un fichier");
    ui.click("BitBtn7");
    expectMessage("Aucun fichier Réglage actif");
    ui.click("BitBtn8");

    const QString path = OptionDossier.ZV_RepExt + "essai.zvdl";
    // The chooser returns a name without extension, and the file checked next ends in .zvdl:
    // saving adds it.
    expectChooser(OptionDossier.ZV_RepExt + "essai");
    ui.click("BitBtn6");
    ASSERT_TRUE(QFile::exists(path));
    // Saving under a name leaves the active file as it was.
    EXPECT_EQ(ui.text("LabZVDL"), "- Aucun -");
    // Deletion works on the selected row, so the file is selected first. That selection also
    // serves the second attempt, after the No.
    ui.clickCell("FLB", 0);
    ui.gallery("folio_list_settings_files");
    expectMessage("essai.zvdl: \r\rCe fichier Réglage va être définitivement supprimé.",
                  Answer::No);
    ui.click("BitBtn9");
    EXPECT_TRUE(QFile::exists(path));
    expectMessage("Poursuivre  ?", Answer::Yes);
    ui.click("BitBtn9");
    EXPECT_FALSE(QFile::exists(path));
    // The list on the page is refreshed as part of the deletion, without reopening the dialog.
    EXPECT_EQ(ui.items("FLB"), QStringList());
    ui.cancel();
}

TEST_F(FolioList, ListsTheCellsOfEveryContentForEachFolio)
{
    const TSchema schematic = project();
    TTabString report;
    // The choices begin with the three revision roles, then the folio's own texts in insertion
    // order, and end with the blank entry.
    const QStringList labels = titleBlockColumnChoices(schematic, 1);
    EXPECT_EQ(labels, QStringList({"Dessiné par", "Vérifié par", "Approuvé par", "Client", "Indice",
                                   "Lieu", "[ Vide ]"}));
    FolioListSettings settings{.titleBlockFolio = 1, .reversed = true};
    // A title-block content is titleBlockContent plus a position in the labels above: 2 is
    // "Approuvé par", 5 is "Lieu" and 6 the blank entry.
    for (const int content :
         {int(FolioListContent::numero3Chiffres), int(FolioListContent::nomMajuscule),
          int(FolioListContent::approuvePar), titleBlockContent + 2, titleBlockContent + 5,
          titleBlockContent + 6})
        settings.columns.push_back({content, {}, 2000});
    ListeDesFolios(schematic, settings, report);
    ASSERT_EQ(report.Ligne.size(), 3);
    // The reversed order puts the third folio first: number "003", its default name in capitals,
    // "Chef 2" both as a fixed content and as a title-block one, then two blanks because it has no
    // "Lieu".
    const QStringList last(report.Ligne[0].Cell.begin(), report.Ligne[0].Cell.begin() + 6);
    EXPECT_EQ(last, QStringList({"003", "FOLIO 3", "Chef 2", "Chef 2", "", ""}));
    EXPECT_EQ(report.Ligne[1].Cell[5], "Gare");

    // Index 7 is beyond the three folios, so "Lieu" cannot be looked up and its column is blank.
    // The same report is reused: row 1 would still hold "Gare" if the call did not refill it.
    settings.titleBlockFolio = 7;
    ListeDesFolios(schematic, settings, report);
    EXPECT_EQ(report.Ligne[1].Cell[5], "");
    // Without any title-block text the first folio is the default; otherwise, as shown next, it is
    // the one that has texts.
    EXPECT_EQ(defaultTitleBlockFolio(Sketch(2)), 0);
    TSchema secondHasTexts = Sketch(2);
    addTitleText(secondHasTexts, 1, "Client", "Mairie");
    EXPECT_EQ(defaultTitleBlockFolio(secondHasTexts), 1);
}

TEST_F(FolioList, ADatabaseExportKeepsItsPasswordHiddenAndFailsWithARefusedRow)
{
    open(project());
    TTabString report;
    report.NbColonne = 2;
    // Headings and cells are filled from index 1 here, so columns 1 to NbColonne carry the data.
    report.TitreCol[1] = "Nom";
    report.TitreCol[2] = "Indice";
    // "Garde" appears twice so that the key requested below makes the database refuse the second
    // one.
    for (const char* name : {"Garde", "Garde", "Puissance"}) {
        TLigne& row = report.Ligne.emplace_back();
        row.Cell[1] = name;
        row.Cell[2] = "2.125";
    }
    const QString path = test::scratchPath("serveur.sqlite");
    QFile::remove(path);
    createDatabase(path);
    const QString secret = "m0t-de-passe";

    TDlg156 dialog(nullptr, window(), report, {.NomTable = "Folios"});
    Ui ui(dialog);
    ui.click("RB2").click("CBKey");
    expectDialog("DlgConnexionBase", [&](Ui& base) {
        base.click("RBServeur").type("EditPilote", "SQLite3").type("EditBase", path);
        base.type("EditMotDePasse", secret).gallery("database_connection");
        EXPECT_TRUE(base.ok());
    });
    EXPECT_TRUE(ui.ok());
    // The refused row counts as one fatal error in the journal, even though the dialog accepted
    // and closed.
    EXPECT_EQ(ErreurJournal.Nombre.Fatale, 1);
    EXPECT_TRUE(ui.text("Memo").contains("PWD=********"));
    EXPECT_FALSE(journal().lines().join('\n').contains(secret));
    EXPECT_FALSE(readFile(CheminFichierIni(SettingsFile::Dialogs)).contains(secret.toUtf8()));
    // The password is masked on display and absent in clear from the journal and the settings
    // file, yet the remembered connection must return it whole for a later export to connect.
    EXPECT_EQ(lastExportConnection(), "Driver=SQLite3;Database=" + path + ";PWD=" + secret);
    // Three rows less the duplicate leave two: the refusal did not stop "Puissance" from being
    // written after it. The table name is again in capitals.
    EXPECT_EQ(openDatabase(lastExportConnection())->read("FOLIOS").rows.size(), 2u);
}

TEST_F(FolioList, AnExistingTableIsKeptOrReplacedAsTheUserChose)
{
    open(project());
    TTabString report;
    report.NbColonne = 1;
    report.TitreCol[1] = "Nom";
    report.Ligne.resize(2);
    report.Ligne[0].Cell[1] = "Garde";
    report.Ligne[1].Cell[1] = "Puissance";
    const QString path = test::scratchPath("dernier.sqlite");
    QFile::remove(path);
    createDatabase(path);
    // The last-connection mode used below takes its target from here, so this must precede the
    // first export.
    rememberExportConnection("Data Source=" + path);
    // Each call builds a new dialog, picks the policy, then hands over to the caller. The report
    // is captured by reference, so resizing it between calls changes what the next export writes.
    const auto exportTo = [&](const QString& policy, const std::function<void(Ui&)>& drive) {
        TDlg156 dialog(nullptr, window(), report,
                       {.Mode = TModeConnectionMDB::mLastMDB, .NomTable = "Folios"});
        Ui ui(dialog);
        EXPECT_FALSE(ui.isEnabled("RB1"));
        drive(ui.click(policy));
    };
    const auto rows = [&] {
        return openDatabase("Data Source=" + path)->read("FOLIOS").rows.size();
    };

    exportTo("RB100", [](Ui& ui) { EXPECT_TRUE(ui.ok()); });
    // One row instead of two lets the row count tell whose data the table holds: 2 means the
    // earlier export was kept, 1 that it was replaced.
    report.Ligne.resize(1);
    exportTo("RB102", [](Ui& ui) {
        expectMessage("FOLIOS: Cette table existe déjà.\rL'exportation est annulée.");
        EXPECT_FALSE(ui.ok());
        ui.cancel();
    });
    EXPECT_EQ(rows(), 2u);
    exportTo("RB101", [](Ui& ui) {
        expectMessage("Poursuivre, en écrasant cette table ?", Answer::Yes);
        EXPECT_TRUE(ui.ok());
    });
    EXPECT_EQ(rows(), 1u);
}

TEST_F(FolioList, OpensAtOnceOnALargeDocument)
{
    open(Sketch(500));
    QElapsedTimer clock;
    clock.start();
    TDlg137 dialog(window());
    Ui ui(dialog);
    // Taken before any check, so that only the building of the dialog and its driver is measured.
    const qint64 opening = clock.elapsed();
    EXPECT_LT(opening, test::budgetMs(1000));
    RecordProperty("opening_ms", int(opening));

    // The preview copies the document and lays the list on it, but paints one folio only.
    expectDialog("Dlg173", [&](Ui& preview) {
        // Runs once the preview is up, so the value covers the time since the restart just before
        // the click. It is recorded only, with no limit applied.
        RecordProperty("preview_ms", int(clock.restart()));
        EXPECT_EQ(preview.text("CBoxFolio"), "501 - Liste des folios");
        preview.cancel();
    });
    clock.restart();
    ui.click("SpeedButton1");
    ui.cancel();
}

} // namespace quimbel::zarvel
