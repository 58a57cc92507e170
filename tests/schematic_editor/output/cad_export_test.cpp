/*
 * Exercises the export of folios to CAD and other formats through its two entrances.
 * Cmd::ExportFolio opens the options dialog Dlg161ZV, asks for a folder and writes the folio on
 * display; Cmd::ExportSchematic opens Dlg122, which has a page of formats and a button to the same
 * options. The options live in the DXF section of the options file, which the fixture deletes so
 * that each case starts from the defaults. Results are read back from the disk, the journal, the
 * recorded launches and the undo history.
 */
#include "core/foundation/files/text_file.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/settings/ini_file.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/output/cad/cad_options.h"
#include "core/widgets/dialog/form_dialog.h"
#include "support/foundation/recorded_launches.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QStyleOptionFrame>

namespace quimbel::zarvel {
namespace {

using test::expectChooser;
using test::expectDialog;
using test::expectMessage;
using test::scratchPath;
using test::Ui;

QString optionsFile()
{
    return CheminFichierIni(SettingsFile::Options);
}

// Reads the file again, so a check proves what was saved and not merely what the dialog or the
// window holds.
TCADOption savedOptions()
{
    TCADOption option;
    LireOptionCAD(option, optionsFile());
    return option;
}

// Subfolders are left out of the list, and the names come sorted, so a result can be compared with
// a fixed list.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

/// The room that the style leaves for the text inside a line edit's frame.
int textRoom(const QLineEdit& edit)
{
    // The edit keeps a margin of its own on each side of the text.
    constexpr int innerMargins = 2 * 2;
    // initFrom() fills the fields common to all widgets; the frame width belongs to this kind of
    // option and has to be set apart, or the style would work out the contents for another frame.
    QStyleOptionFrame frame;
    frame.initFrom(&edit);
    frame.rect = edit.rect();
    frame.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &edit);
    const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &frame, &edit);
    const QMargins margins = edit.textMargins();
    return contents.width() - margins.left() - margins.right() - innerMargins;
}

class CadExport : public ZarvelTest {
protected:
    CadExport() { QFile::remove(optionsFile()); }

    /// The options dialog, from the button of the modify-and-export dialog.
    void driveOptions(std::function<void(Ui&)> steps)
    {
        // The options dialog opens on top of Dlg122, so its script is queued from within the outer
        // one. The steps must close the inner dialog with OK or Cancel; the outer one is then
        // cancelled, which does not undo options already saved.
        expectDialog("Dlg122", [&](Ui& ui) {
            expectDialog("Dlg161ZV", steps);
            ui.click("BtnOptionsCAD");
            ui.cancel();
        });
        run(Cmd::ExportSchematic);
    }

    /// "Créer les fichiers" of the page that the command opens.
    void create(const QString& folder, const QStringList& formats, const QString& refusal)
    {
        expectDialog("Dlg122", [&](Ui& ui) {
            const TJppPageControl* pages = ui.window<FormDialog>().pages();
            EXPECT_EQ(pages->title(pages->currentIndex()), "Export DXF et autres");
            ui.type("path", folder);
            // Each format is set on or off explicitly, so boxes left checked by an earlier export
            // have no influence.
            for (const QString format : {"WMF", "EMF", "DXF", "DWG", "SVG", "PLT", "CGM", "PDF"})
                ui.check("CB" + format, formats.contains(format));
            expectMessage(refusal);
            ui.gallery("cad_export_page").click("BtnCreer");
            // A refusal leaves the page open, so the script has to close it.
            ui.cancel();
        });
        run(Cmd::ExportSchematic);
    }
};

TEST_F(CadExport, AFreshOptionsFileShowsTheDefaultsAndCancelWritesNothing)
{
    open(Sketch());
    expectDialog("Dlg161ZV", [](Ui& ui) {
        for (const char* on : {"RBQF",     "RBColorO", "CBIm1",  "RBIm1",  "CBOuvrir", "RBC1",
                               "CBTex1",   "CBTex2",   "CBTex3", "CBTex4", "RBText1",  "RBMText1",
                               "RBBarre1", "CBInc1",   "CBInc2", "CBInc3", "CBInc4a",  "CBInc4b",
                               "CBInc5",   "CBInc6",   "RBNom1", "RBFor1"})
            EXPECT_TRUE(ui.isChecked(on)) << on;
        for (const char* off : {"CBGrSym", "CBGrDcb", "CBGrSSup"})
            EXPECT_FALSE(ui.isChecked(off)) << off;
        EXPECT_EQ(ui.text("SNTexte"), "0.65");
        EXPECT_EQ(ui.text("SNWidth"), "1");
        EXPECT_EQ(ui.text("SNSegC"), "100");
        EXPECT_EQ(ui.text("EditLayerU"), "Calque");
        EXPECT_EQ(ui.text("CBoVersion"), "2018");
        // The single layer name and the single colour stay disabled until RBC3 and RBColorU are
        // chosen.
        EXPECT_FALSE(ui.isEnabled("EditLayerU"));
        EXPECT_FALSE(ui.isEnabled("ColorPanel1"));
        ui.gallery("cad_options");
        // Two real changes come before the cancel, so the missing file below shows that they were
        // dropped and that opening the dialog writes nothing either.
        ui.check("CBOuvrir", false).click("RBC3");
        ui.cancel();
    });
    run(Cmd::ExportFolio);
    EXPECT_FALSE(QFileInfo::exists(optionsFile()));
}

TEST_F(CadExport, EveryLayerFieldShowsItsDefaultNameWhole)
{
    open(Sketch());
    driveOptions([](Ui& ui) {
        ui.click("RBC4");
        int fields = 0;
        for (const QLineEdit* edit : ui.window().findChildren<QLineEdit*>()) {
            // Qt's spin boxes and editable combo boxes hold line edits of their own; the name
            // prefix keeps the check to the fields for layer names.
            if (!edit->objectName().startsWith("Edit"))
                continue;
            ++fields;
            EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()), textRoom(*edit))
                << edit->objectName().toStdString() << ": " << edit->text().toStdString();
        }
        // The count keeps the loop from passing without having measured the fields, for instance
        // after a change of their names.
        EXPECT_EQ(fields, 31) << "the names of every kind, the single name and the prefix";
        ui.gallery("cad_options_layers");
        ui.cancel();
    });
}

TEST_F(CadExport, EachChoiceEnablesWhatDependsOnIt)
{
    open(Sketch());
    driveOptions([](Ui& ui) {
        ui.click("RBC3");
        EXPECT_TRUE(ui.isEnabled("EditLayerU"));
        EXPECT_FALSE(ui.isEnabled("EditCo"));
        ui.click("RBC4");
        EXPECT_TRUE(ui.isEnabled("EditCo"));
        EXPECT_TRUE(ui.isEnabled("EditImAP"));
        EXPECT_FALSE(ui.isEnabled("CBC5"));
        ui.click("RBC5");
        EXPECT_FALSE(ui.isEnabled("EditCo"));
        // Items 8, 9 and 10 of the list make use of the prefix, so they enable its field; item 2
        // stands for those that do not.
        for (const auto& [item, prefixed] : {std::pair{2, false}, {8, true}, {9, true}, {10, true}})
            EXPECT_EQ(ui.choose("CBC5", item).isEnabled("EditC5"), prefixed) << item;
        // Clearing CBTex2 disables the choices that hang on it, in both groups.
        ui.check("CBTex2", false);
        EXPECT_FALSE(ui.isEnabled("RBText0"));
        EXPECT_FALSE(ui.isEnabled("RBBarre2"));
        ui.click("RBColorU");
        EXPECT_TRUE(ui.isEnabled("ColorPanel1"));
        EXPECT_FALSE(ui.isEnabled("BitBtn2"));
        ui.click("BitBtn1");
        // The check of pictures reports to the journal, and here the document has none.
        EXPECT_TRUE(journal().page().contains("Aucun fichier image dans ce fichier"));
        ui.cancel();
    });
}

TEST_F(CadExport, APictureFoundBesideTheDocumentIsRelinkedInAnUndoStepOfItsOwn)
{
    const QString beside = scratchPath("logo.png");
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(beside));
    // The stored path leads to a folder that does not exist, while a file of the same name lies in
    // the scratch folder.
    TLogoQH logo(800, 800, scratchPath("ailleurs/logo.png"), 0);
    open(Sketch().add(logo));
    const QString before = savedText();

    driveOptions([](Ui& ui) {
        ui.click("BitBtn1");
        EXPECT_TRUE(journal().page().contains("Nombre de fichiers images: 1"));
        ui.cancel();
    });
    // Both dialogs were cancelled, yet the new path stays: the relinking changes the document, not
    // the options, and has its own undo step.
    EXPECT_EQ(schema().ListLo.front().Fichier, beside);
    EXPECT_TRUE(window().history().isModified());
    EXPECT_EQ(window().history().undoCaption(), "Annuler: Vérification de la présence des images");
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(CadExport, CurvesOfSymbolsAndCurveDrawingsKeepLayersOfTheirOwn)
{
    open(Sketch());
    driveOptions([](Ui& ui) {
        ui.click("RBC4").type("EditCbe", "Courbes symbole").type("EditDcb", "Courbes libres");
        ui.type("EditTex", "Textes libres").type("EditTe", "Textes symbole");
        EXPECT_TRUE(ui.ok());
    });
    const TCADOption saved = savedOptions();
    EXPECT_EQ(saved.LayerGestion, TLayerGestion::PerKind);
    EXPECT_EQ(saved.LayerName.Symbole.Courbe, "Courbes symbole");
    EXPECT_EQ(saved.LayerName.DessinDcb, "Courbes libres");
    EXPECT_EQ(saved.LayerName.Texte, "Textes libres");
    EXPECT_EQ(saved.LayerName.Symbole.Texte, "Textes symbole");

    // A file that knows only the shared key gives that name to both.
    TCAOIniFile old(optionsFile());
    // The whole section goes, so that the names saved above cannot hide the shared key 38.
    old.EraseSection("DXF");
    old.WriteString("DXF", "38", "Courbes");
    // The dialog reads the file from the disk, so the change has to be written out before it
    // opens.
    old.UpdateFile();
    driveOptions([](Ui& ui) {
        EXPECT_EQ(ui.text("EditCbe"), "Courbes");
        EXPECT_EQ(ui.text("EditDcb"), "Courbes");
        ui.cancel();
    });
}

TEST_F(CadExport, LayerNamesAreCheckedOnlyBeforeAnExport)
{
    open(Sketch());
    driveOptions([](Ui& ui) {
        ui.click("RBC3").type("EditLayerU", "");
        // From Dlg122 the OK only saves the options, so an empty name is accepted.
        EXPECT_TRUE(ui.ok());
    });
    EXPECT_EQ(savedOptions().LayerNomUnique, "");

    expectDialog("Dlg161ZV", [](Ui& ui) {
        EXPECT_TRUE(ui.isChecked("RBC3"));
        expectMessage("Certains noms de calque sont incorrects ( ou vides ).");
        // Here the OK would go straight on to the export, so the same empty name is refused and
        // the dialog has to be cancelled.
        EXPECT_FALSE(ui.ok());
        ui.cancel();
    });
    run(Cmd::ExportFolio);
}

TEST_F(CadExport, ResetsAskFirstAndTouchOnlyTheirPage)
{
    open(Sketch());
    driveOptions([](Ui& ui) {
        // The changes are spread over several pages on purpose: each reset below must leave those
        // of the other pages alone.
        ui.check("CBTex1", false).click("RBText2").check("CBGrSym").click("RBNom4");
        ui.choose("CBoVersion", "2004").check("CBInc2", false).type("SNSegC", "40");
        expectMessage("Avancé ( 2 ): \r\rRéinitialiser les options de cet onglet ?", Answer::No);
        ui.click("BitBtn5");
        // Answering No leaves the page as it was.
        EXPECT_TRUE(ui.isChecked("CBGrSym"));
        expectMessage("Réinitialiser les options de cet onglet", Answer::Yes);
        ui.click("BitBtn5");
        EXPECT_FALSE(ui.isChecked("CBGrSym"));
        EXPECT_TRUE(ui.isChecked("RBNom1"));
        EXPECT_TRUE(ui.isChecked("CBInc2"));
        EXPECT_EQ(ui.text("CBoVersion"), "2018");
        // CBTex1 belongs to the other page, so it keeps its change until the second reset.
        EXPECT_FALSE(ui.isChecked("CBTex1"));

        expectMessage("Avancé ( 1 )", Answer::Yes);
        ui.click("BitBtn4");
        EXPECT_TRUE(ui.isChecked("CBTex1"));
        EXPECT_TRUE(ui.isChecked("RBText1"));
        // SNSegC is on neither of the two pages, and its 40 outlives both resets.
        EXPECT_EQ(ui.text("SNSegC"), "40");
        ui.cancel();
    });
}

TEST_F(CadExport, TheFolioCommandWritesTheVisibleFolioAndOpensIt)
{
    open(Sketch(2).on(1).text("Départ moteur", {4000, 4000}));
    window().ChangerFolio(1);
    const QString folder = scratchPath("dessins");
    QDir().mkpath(folder);
    // Stands in for the desktop while it is in scope: the file that the export opens is recorded
    // here, so it has to exist before the command runs.
    RecordedLaunches launches;
    expectDialog("Dlg161ZV", [](Ui& ui) { EXPECT_TRUE(ui.ok()); });
    expectChooser(folder);
    run(Cmd::ExportFolio);
    EXPECT_EQ(filesIn(folder), QStringList{"essai - Folio 02.dxf"});
    ASSERT_EQ(launches.opened.size(), 1);
    // Folio index 1 is the second folio, hence the number 02 in the name.
    EXPECT_EQ(launches.opened[0].toLocalFile(), folder + "/essai - Folio 02.dxf");
    // The chosen folder is remembered in the options. Comparing as QDir ignores a difference such
    // as a trailing slash.
    EXPECT_EQ(QDir(savedOptions().DossierCible), QDir(folder));
}

TEST_F(CadExport, FolioNamesMakeSafeAndDistinctFiles)
{
    TSchema schematic = Sketch(3);
    for (TFolio* folio : schematic.folios().all())
        folio->Nom = "Puissance/Commande";
    open(std::move(schematic));
    TCAOIniFile options(optionsFile());
    options.WriteInteger("DXF", "cn", int(TCompositionNom::Name));
    options.WriteBool("DXF", "of", false);
    options.UpdateFile();
    const QString folder = scratchPath("noms");
    QDir().mkpath(folder);
    expectDialog("Dlg122", [&](Ui& ui) {
        ui.type("path", folder).click("RB110E").check("CBDXF").check("CBSVG").click("BtnCreer");
        ui.cancel();
    });
    run(Cmd::ExportSchematic);
    const QStringList files = filesIn(folder);
    // Three folios in two formats make six files. Were the equal names not told apart, one file
    // would overwrite another and the count would fall short.
    EXPECT_EQ(files.size(), 6) << files.join(", ").toStdString();
    for (const QString& file : files)
        EXPECT_FALSE(file.contains('/'));
    EXPECT_EQ(files.filter(".dxf").size(), 3);
}

TEST_F(CadExport, DeletingWhatLiesOutsideTheFoliosIsAnUndoStep)
{
    // The second text lies at x = 90000, far to the right of the folio.
    open(Sketch().text("Départ", {4000, 4000}).text("Perdu", {90000, 4000}));
    const QString before = savedText();
    const QString folder = scratchPath("hors");
    QDir().mkpath(folder);
    RecordedLaunches launches;
    expectDialog("Dlg122", [&](Ui& ui) {
        ui.type("path", folder).check("CBDXF");
        // Cancel stops the export before it writes a file and leaves the stray text in place, so
        // the same question comes again.
        expectMessage("Il y a des objets en dehors des folios", Answer::Cancel);
        ui.click("BtnCreer");
        EXPECT_TRUE(filesIn(folder).isEmpty());
        // Yes deletes the one object counted in the message and goes on with the export.
        expectMessage("Il y a des objets en dehors des folios ( 1 )", Answer::Yes);
        ui.click("BtnCreer");
        ui.cancel();
    });
    run(Cmd::ExportSchematic);
    EXPECT_EQ(filesIn(folder), QStringList{"essai - Folio 01.dxf"});
    EXPECT_EQ(schema().ListT.size(), 1);
    EXPECT_TRUE(window().history().isModified());
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(CadExport, TheFoliosExportReportKeepsWhatItsChecksFound)
{
    TSchema schematic = Sketch().text("Départ moteur", {4000, 4000});
    schematic.ListT[0].Police.Nom = "Introuvable";
    open(std::move(schematic));
    const QString folder = scratchPath("polices");
    QDir().mkpath(folder);
    RecordedLaunches launches;
    expectDialog("Dlg161ZV", [](Ui& ui) { EXPECT_TRUE(ui.ok()); });
    expectChooser(folder);
    // Yes exports in spite of the missing font.
    expectMessage("police vide et/ou absente", Answer::Yes);
    run(Cmd::ExportFolio);
    EXPECT_EQ(filesIn(folder), QStringList{"essai - Folio 01.dxf"});
    // The report has to hold the finding made before the export as well as the export's own lines,
    // so the font is still named in it.
    const QString report = journal().page();
    EXPECT_TRUE(report.contains("Introuvable"));
    EXPECT_TRUE(report.contains("Nombre d'erreurs importantes: 1"));
}

TEST_F(CadExport, AFolderThatCannotBeWrittenIsReportedAndLeftUntouched)
{
    open(Sketch().text("Départ moteur", {4000, 4000}));
    // A plain file stands where a folder is needed, so no folder can be made below it, whatever
    // rights the tests run with.
    const QString blocker = scratchPath("fichier");
    writeFileAtomically(blocker, "x");
    create(blocker + "/dessins", {"DXF", "PDF"}, "Répertoire non valide: ");
    create(scratchPath(), {}, "Il faut sélectionner au moins un format.");
    // Still one byte, the x written above: the failed attempts did not replace the file.
    EXPECT_EQ(QFileInfo(blocker).size(), 1);

    // A folder that refuses the file: a folder already has its name.
    const QString folder = scratchPath("dessins");
    QDir().mkpath(folder + "/essai - Folio 01.dxf");
    RecordedLaunches launches;
    expectDialog("Dlg161ZV", [](Ui& ui) { EXPECT_TRUE(ui.ok()); });
    expectChooser(folder);
    expectMessage("essai - Folio 01.dxf");
    run(Cmd::ExportFolio);
    EXPECT_TRUE(launches.opened.isEmpty());
    // The blocking folder itself does not appear, since filesIn() lists files only.
    EXPECT_EQ(filesIn(folder), QStringList());
    EXPECT_TRUE(journal().page().contains("Nombre d'erreurs fatales: 1"));

    // From the page too, whose report is saved with the failure in it.
    QFile::remove(CheminJournal());
    create(folder, {"DXF"}, "essai - Folio 01.dxf");
    ASSERT_TRUE(QFileInfo::exists(CheminJournal()));
    const QString saved = QString::fromUtf8(readFile(CheminJournal()));
    EXPECT_TRUE(saved.contains("Nombre d'erreurs fatales: 1")) << saved.toStdString();
}

} // namespace
} // namespace quimbel::zarvel
