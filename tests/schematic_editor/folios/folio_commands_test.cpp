/*
 * Runs the folio commands on small sketches and checks the resulting document: create, insert,
 * rename, sort, duplicate, erase, delete, copy from a file and copy as a picture. A test opens a
 * schematic, registers the dialogs and messages it expects, then runs the command and reads folio
 * names, object lists, the active folio or the undo history. Registration has to come first, since
 * the dialogs open while the command runs. Refusals are tested inside the dialog: OK returns
 * false, the drive corrects the entry and goes on in the same dialog.
 */
#include "core/editor/dialogs/folio/creation/new_folio_dialog.h"
#include "core/editor/panels/folio_preview_panel.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/settings/folder_options.h"
#include "core/model/schematic/file/schematic_file.h"
#include "core/widgets/grid/grid.h"
#include "folio_test.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMimeData>
#include <QScopedValueRollback>

namespace quimbel::zarvel {

using test::expectChooser;
using test::expectDialog;
using test::expectMessage;
using test::Ui;

namespace {

// Rows of the list match folio indexes, so a folio is its own row number. Ticks are added to
// whatever is already ticked, then the dialog is accepted.
void tickFolios(Ui& ui, const TSetFolio& folios)
{
    for (const int folio : folios)
        ui.get<QListWidget>("CLB").item(folio)->setCheckState(Qt::Checked);
    ui.ok();
}

} // namespace

using FolioCommands = FolioTest;

TEST_F(FolioCommands, CancelChangesNothing)
{
    TSchema schematic = project();
    // Without its own frame model the folio would be refused by the FrameMarks command, and that
    // case could not open its dialog.
    schematic.folio(0).ModelePerso = true;
    open(schematic);
    const QString before = savedText();
    // Each drive makes a real change before the cancel. The cases share one window and one
    // reference text, so a change that leaks out is reported under the name of the command that
    // caused it.
    const std::vector<std::tuple<Cmd, QString, Drive>> cases{
        {Cmd::NewFolio, "Dlg112", [](Ui& ui) { ui.click("RBPaysage").gallery("folios_new"); }},
        {Cmd::InsertFolio, "Dlg102",
         [](Ui& ui) { ui.click("RB2").click("RB320").gallery("folios_insert"); }},
        {Cmd::RenameFolios, "Dlg101",
         [](Ui& ui) { ui.gallery("folios_rename").get<TCAOGrid>("SG").setText(0, 3, "x"); }},
        {Cmd::SortFolios, "Dlg127",
         [](Ui& ui) { ui.clickCell("LBAct", 1).click("BtnDroite").gallery("folios_sort"); }},
        {Cmd::DuplicateFolio, "Dlg115ZV", [](Ui& ui) { ui.click("BitBtn4"); }},
        {Cmd::PageSetup, "Dlg104ZV", [](Ui& ui) { ui.click("RBA3").gallery("folios_page"); }},
        {Cmd::FrameMarks, "Dlg116ZV",
         [](Ui& ui) { ui.type("SNH", "9").gallery("folios_frame").click("BitBtn4"); }},
        {Cmd::EditTitleBlock, "Dlg123",
         [](Ui& ui) {
             // The nested label dialog is accepted while the outer one is cancelled: the new label
             // must be dropped with the rest.
             expectDialog("DlgLibelle", [](Ui& label) { label.type("Edit1", "Acheteur").ok(); });
             ui.clickCell("ST", 0, 0).click("BitBtn5").gallery("folios_title_block");
         }},
        {Cmd::BackgroundSymbols, "Dlg166Sym", [](Ui& ui) { ui.click("RBP2_1"); }},
    };
    for (const auto& [command, name, drive] : cases) {
        runDialog(command, name, [&](Ui& ui) {
            drive(ui);
            ui.cancel();
        });
        EXPECT_EQ(savedText(), before) << name.toStdString();
        EXPECT_FALSE(window().history().isModified()) << name.toStdString();
    }
}

TEST_F(FolioCommands, DeletingTellsOfTheReferencesLost)
{
    // The reference leaves folio 1, which is deleted, so it is counted as lost although its
    // target, folio 2, stays. The text on folio 4 shows how the indexes shift.
    open(Sketch(6).on(1).reference({4000, 4000}, 2, {4000, 4000}).on(4).text("x", {4000, 4000}));
    window().ChangerFolio(3);
    expectDialog("Dlg115ZV", [](Ui& ui) { tickFolios(ui, {1, 3}); });
    expectMessage("Les folios suivants vont être supprimés", Answer::Yes);
    expectMessage("Nombre de renvoi de folio supprimés:  1");
    run(Cmd::DeleteFolios);
    EXPECT_EQ(folioNames(), "Folio 1,Folio 3,Folio 5,Folio 6");
    // Two folios before it are gone, so the text moves from folio 4 to 2. The folio on show, 3,
    // was deleted too, and the view goes back to folio 0.
    EXPECT_EQ(schema().ListT[0].Folio, 2);
    EXPECT_EQ(window().activeFolio(), 0);
    run(Cmd::Undo);
    EXPECT_EQ(schema().folioCount(), 6);
}

TEST_F(FolioCommands, DuplicatingSparesTheSourceAndErasingKeepsTheFolio)
{
    open(Sketch(3).text("a", {4000, 4000}).on(2).text("b", {4000, 4000}));
    // Folio 0 is the source and is ticked as well: it is reported and left out, while the copy to
    // the others goes on. Folio 2 is not empty, hence the second question.
    expectDialog("Dlg115ZV", [](Ui& ui) { tickFolios(ui, {0, 1, 2}); });
    expectMessage("Un folio ne peut être dupliqué sur lui même.");
    expectMessage("Certains folios cibles ne sont pas vides.", Answer::Yes);
    run(Cmd::DuplicateFolio);
    EXPECT_EQ(schema().ListT.NombreObjet(0), 1);
    // The copy joins what was there: folio 2 holds b and the copied a. With the texts on folios 0
    // and 1 that makes four, so erasing folio 2 leaves two texts and still three folios.
    EXPECT_EQ(schema().ListT.NombreObjet(2), 2);

    expectDialog("Dlg115ZV", [](Ui& ui) { tickFolios(ui, {2}); });
    expectMessage("vont être éffacés", Answer::Yes);
    run(Cmd::EraseFolios);
    EXPECT_EQ(schema().ListT.size(), 2);
    EXPECT_EQ(schema().folioCount(), 3);
}

TEST_F(FolioCommands, RenamingRefusesEmptyNumbersAndSpreadsRevisionNames)
{
    open(Sketch(2).on(1).named(""));
    runDialog(Cmd::RenameFolios, "Dlg101", [](Ui& ui) {
        auto& grid = ui.get<TCAOGrid>("SG");
        // BitBtn5 fills the numbers from the name column. Folio 0 gets the number Folio 1, but the
        // second folio has no name, so its number becomes empty and OK is refused.
        expectMessage("de la colonne Nom.", Answer::Yes);
        expectMessage("numéro vide: \r - 02: 02 - ");
        EXPECT_FALSE(ui.click("BitBtn5").ok());

        // Cells are addressed by row, then column. Column 2 holds the number, which lifts the
        // refusal; column 5 holds the first of the revision names.
        grid.setText(1, 2, "B");
        grid.setText(1, 5, "Lise");
        ui.clickCell("SG", 1, 5);
        test::expectMenu("Dessiné par: Copier sur tous les folios");
        // The signal stands in for a right click; the menu acts on the cell clicked just before.
        // Lise is copied to folio 0 while its two other revision names stay empty.
        emit grid.customContextMenuRequested({});
        EXPECT_TRUE(ui.ok());
    });
    EXPECT_EQ(schema().folio(0).Numero, "Folio 1");
    EXPECT_EQ(schema().folio(0).InfoRevision, (TInfoRevision{"Lise", "", ""}));
}

TEST_F(FolioCommands, SortingNeedsEveryFolio)
{
    open(Sketch(3).named("b").on(1).named("C").on(2).named("a"));
    runDialog(Cmd::SortFolios, "Dlg127", [](Ui& ui) {
        // One folio is sent back to the left list, and OK is refused until that list is empty: a
        // partial order would leave a folio without a place.
        ui.click("BtnToutDroite").clickCell("LBFut", 1).click("BtnGauche");
        expectMessage("doit être vide");
        EXPECT_FALSE(ui.ok());
        ui.click("BtnToutDroite").click("BtnTrier").ok();
    });
    // The order ignores case: by character code, C would come before a and b.
    EXPECT_EQ(folioNames(), "a,b,C");
}

TEST_F(FolioCommands, TheInsertionSaysThatThereIsNoFolioBeforeTheFirstOrAfterTheLast)
{
    open(project());
    runDialog(Cmd::InsertFolio, "Dlg102", [](Ui& ui) {
        const auto neighbour = [&ui](const QString& name) {
            return ui.get<FolioPreview>(name).message();
        };
        ui.click("RB310").choose("CB310", 0);
        EXPECT_EQ(neighbour("ImAp1"), "Aucun folio");
        EXPECT_EQ(neighbour("ImAp2"), "");
        EXPECT_FALSE(ui.get<QLabel>("ImInsertion").pixmap().isNull());
        // The arrow points from the previous folio to the next one, between them.
        const auto span = [&ui](const QString& name) {
            // Positions are taken relative to the window, so widgets with different parents can be
            // compared. The pair holds the top and the bottom edge.
            const QWidget& widget = ui.get<QWidget>(name);
            const int top = widget.mapTo(widget.window(), QPoint()).y();
            return std::pair(top, top + widget.height());
        };
        EXPECT_LE(span("ImAp1").second, span("ImInsertion").first);
        EXPECT_LE(span("ImInsertion").second, span("ImAp2").first);
        ui.gallery("folios_insert_first");
        // Index 2 is the last of the three folios, so now the following neighbour is the one that
        // does not exist.
        ui.click("RB320").choose("CB320", 2);
        EXPECT_EQ(neighbour("ImAp1"), "");
        EXPECT_EQ(neighbour("ImAp2"), "Aucun folio");
        ui.cancel();
    });
}

TEST_F(FolioCommands, AnInsertedFolioNeedsANumberAndTakesItsPlace)
{
    open(project());
    runDialog(Cmd::InsertFolio, "Dlg102", [](Ui& ui) {
        // The refusals come one at a time: no number, a number already in use with the question
        // answered No, then a character not allowed in the name. The dialog stays open throughout.
        expectMessage("Il faut obligatoirement un numéro");
        EXPECT_FALSE(ui.ok());
        expectMessage("Ce numéro de folio est déjà utilisé.", Answer::No);
        EXPECT_FALSE(ui.type("EditNum", "02").ok());
        expectMessage("interdits");
        ui.get<QLineEdit>("Edit2").setText("a·b");
        EXPECT_FALSE(ui.type("EditNum", "1b").ok());
        ui.click("BitBtn4").click("RBA2").click("RB320").choose("CB320", 0).ok();
    });
    EXPECT_EQ(folioNames(), "Folio 1,Folio inséré,Folio 2,Folio 3");
    EXPECT_EQ(window().activeFolio(), 1);
    // Lengths are in hundredths of a millimetre: 420 by 594 mm is A2 upright.
    EXPECT_EQ(schema().folio(1).DimPage, (TPoint{42000, 59400}));
    // The contact stood on folio 1; the new folio takes that index and pushes it to 2.
    EXPECT_EQ(schema().ListS[1].Folio, 2);
}

TEST_F(FolioCommands, StoredFolioOptionsComeBackAndAModelIsBrowsed)
{
    open();
    // The models folder is a global option, so it is put back when the test ends, even after a
    // failure. The path ends with a slash because the file name is appended directly.
    const QScopedValueRollback folder(OptionDossier.ZV_RepMod, test::scratchPath("modèles/"));
    QDir().mkpath(OptionDossier.ZV_RepMod);
    writeSchematic(project(), OptionDossier.ZV_RepMod + "trois.kvm");
    TOptionNouveauFolio options{.Nom = {"Liste", true},
                                .Numero = "L1",
                                .Choix = TONF_choix::onf_Modele,
                                .Vierge = {.DimFormat = TDimFormat::ftA1},
                                .Modele = {"trois.kvm", 2},
                                .InfoRevision = {"a", "b", "c"}};
    TDlg112 dialog(nullptr, window(), options);
    Ui ui(dialog);
    EXPECT_EQ(dialog.ONF(), options);
    // From the stored index 2, SB2 leads to the first of the three folios, and the options read
    // back from the dialog follow with index 0.
    EXPECT_EQ(ui.click("SB2").gallery("folios_new_model").text("LabFolio"), "Folio: 1 / 3");
    EXPECT_EQ(dialog.ONF().Modele.FolioActif, 0);

    // A remembered model whose file no longer exists does not stop the dialog from being built; it
    // is OK that refuses it.
    options.Modele.FileName = "perdu.kvm";
    TDlg112 lost(nullptr, window(), options);
    expectMessage("Il faut sélectionner un modèle.");
    EXPECT_FALSE(Ui(lost).ok());
}

TEST_F(FolioCommands, AFolioIsCopiedFromAnotherFile)
{
    const QString source = test::scratchPath("source.kvs");
    const QString damaged = test::scratchPath("abîmé.kvs");
    writeSchematic(project(), source);
    // Opening for writing creates an empty file, which exists but cannot be read as a schematic.
    QFile(damaged).open(QFile::WriteOnly);
    open(Sketch().named("Seul"));

    runDialog(Cmd::CopyFolioFrom, "Dlg141", [&](Ui& ui) {
        expectMessage("Ce fichier est introuvable");
        EXPECT_FALSE(ui.ok());
        expectChooser(damaged);
        // Two messages are expected, as the unreadable file is reported both in choosing it and in
        // pressing OK.
        expectMessage("abîmé.kvs");
        expectMessage("abîmé.kvs");
        EXPECT_FALSE(ui.click("BtnFichier").ok());

        expectChooser(source);
        ui.click("BtnFichier").click("RB310").check("CBNom").gallery("folios_copy");
        expectDialog("Dlg173", [](Ui& preview) {
            EXPECT_EQ(preview.text("LabI5"), "Nombre total de folios: 2");
            EXPECT_EQ(preview.text("LabI1"), "Avertissement: 1");
            EXPECT_TRUE(preview.click("SB2").gallery("folios_result").isShown("PanFol"));
            expectChooser(test::scratchPath("aperçu.kvs"));
            preview.click("BtnSch").cancel();
        });
        ui.click("BtnApercu");
        // The preview works on a result of its own, which can even be saved to a file: the
        // document has no undo step until OK.
        EXPECT_FALSE(window().history().canUndo());
        ui.ok();
    });
    EXPECT_EQ(readSchematic(test::scratchPath("aperçu.kvs")).folioCount(), 2);
    EXPECT_EQ(folioNames(), "Folio 1,Seul");
    EXPECT_EQ(window().activeFolio(), 0);
    EXPECT_EQ(schema().folio(0).DimPage, (TPoint{29700, 21000}));
    EXPECT_EQ(schema().ListF.NombreObjet(0), 2);
    // The two wires of the source folio arrive, but its coil does not; the journal names KM1
    // instead.
    EXPECT_TRUE(schema().ListS.empty());
    EXPECT_TRUE(journal().page().contains("KM1"));

    // The file is remembered.
    runDialog(Cmd::CopyFolioFrom, "Dlg141", [](Ui& ui) {
        expectMessage("Ce folio n'est pas vide.", Answer::No);
        ui.click("RB300").ok();
    });
    // Answering No left no undo step behind, so this single undo takes back the first copy.
    run(Cmd::Undo);
    EXPECT_EQ(folioNames(), "Seul");
}

TEST_F(FolioCommands, AWholeFolioIsCopiedAsAPictureWithTheChosenMetafiles)
{
    OptionsCourantes.Edition.ExportWMF = true;
    open(project());
    run(Cmd::CopyFolio);
    // The clipboard keeps ownership of this data, so it must not be deleted here.
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    EXPECT_TRUE(copied->data("image/svg+xml").contains("<svg"));
    // The A4 page and 4 mm on each side, at 200 dots an inch.
    EXPECT_EQ(qvariant_cast<QImage>(copied->imageData()).width(), qRound((297 + 8) / 25.4 * 200));
    EXPECT_TRUE(QFileInfo::exists(test::scratchPath("essai.wmf")));
    EXPECT_FALSE(QFileInfo::exists(test::scratchPath("essai.emf")));
    EXPECT_FALSE(window().history().isModified());
}

} // namespace quimbel::zarvel
