/*
 * Tests the explorer window on real files in the scratch libraries: how it lists, searches and
 * previews them, and what dragging them onto the folio produces. A test opens the window through
 * explorer(), works its controls by name and, for a drop, goes through dropFile(), which asks the
 * window for the item and sends it to the schematic as drag events. Files and folder options are
 * prepared before the explorer is opened, so that it finds them.
 */
#include "core/editor/library/symbol_gallery.h"
#include "core/editor/tool_windows/explorer/explorer_window.h"
#include "core/model/schematic/block/schematic_block.h"
#include "core/widgets/dialog/file_chooser.h"
#include "library_test.h"
#include "support/foundation/time_budget.h"

#include <QElapsedTimer>
#include <QFileDialog>

namespace quimbel::zarvel {

using testing::ElementsAre;

class Explorer : public LibraryTest {
protected:
    test::Ui explorer() { return toolWindow(Cmd::ShowExplorer, "ToolExplo"); }

    // Returns false in two cases: the explorer makes no item from the file, or the schematic
    // window refuses the item.
    bool dropFile(const test::Ui& ui, const QString& path, TPoint point)
    {
        const auto item = ui.window<TToolExplo>().PreparerGlisser(path);
        return item && dragOnto(*item, point);
    }
};

TEST_F(Explorer, ShowsALargeFamilyAtOnceAndSaysWhatItCannotRead)
{
    // Opening for writing creates the file, and as nothing is written it stays empty and cannot be
    // read as a symbol.
    QFile damaged(libraryFile("Bobines/bobine 0 cassée"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // With the original coil and the damaged file, the 2000 copies bring the folder to the 2002
    // entries expected below.
    for (int copy = 1; copy <= 2000; ++copy)
        QFile::copy(libraryFile("Bobines/bobine"), libraryFile(QString("Bobines/c%1").arg(copy)));
    open();

    QElapsedTimer clock;
    clock.start();
    test::Ui ui = explorer();
    // Grabbing forces the window to paint, so the measured time includes drawing and not just
    // filling the list.
    ui.window().grab();
    EXPECT_LT(clock.elapsed(), test::budgetMs(5000));
    EXPECT_EQ(ui.text("PanFile2"), "Bobines [ 2002 ]");
    EXPECT_EQ(ui.get<SymbolGallery>("Galerie").paths().size(), 2002);
    photograph("placing_explorer");

    ui.click("BtnLV").choose("ShellLV", "bobine 0 cassée.xsy");
    EXPECT_TRUE(ui.text("Message").contains("Aperçu non disponible"));
    // The damaged file is listed and counted, but must not be placeable.
    EXPECT_FALSE(dropFile(ui, damaged.fileName(), {4000, 4000}));
}

// Case does not matter: "CONTACT" first finds the two files of that name in the first library.
// Once texts are searched as well, "spéciale" joins them because its Champ[2] holds "contact",
// which makes three.
TEST_F(Explorer, SearchesNamesAndOnRequestTexts)
{
    TSymbole marked = sampleCoil("K");
    marked.Champ[2].Text = "contact";
    store("Bobines/spéciale", marked, "K");
    test::Ui ui = explorer();
    ui.type("EditC", "CONTACT").press("EditC", Qt::Key_Return);
    EXPECT_EQ(ui.text("PanFile2"), "Nombre de symboles trouvés: 2");

    test::expectDialog("Dlg182", [](test::Ui& options) {
        // The dialog has to be expected before BtnOpt opens it; the search is then started again
        // for the new options to count.
        options.check("CBR3").check("CBA2", false).gallery("placing_dlg182").ok();
    });
    ui.click("BtnOpt").click("BitBtnC1");
    EXPECT_THAT(ui.items("LBRech"), ElementsAre("Bobines/spéciale", "Contacts NO NF/contact nc",
                                                "Contacts NO NF/contact no"));
    ui.choose("LBRech", 1);
    photograph("placing_explorer_search");
}

// The sample coil has its pins one above the other. After the two buttons they must lie side by
// side at twice the span, so both size and angle went with the drag.
TEST_F(Explorer, DragsSymbolsAtItsOwnSizeAndAngle)
{
    open();
    test::Ui ui = explorer();
    ui.click("SBTa").click("BtnRot");
    ASSERT_TRUE(dropFile(ui, libraryFile("Bobines/bobine"), {8000, 8000}));
    const TListBro& pins = schema().ListS[0].LBr;
    // The absolute value leaves open which way round the pins lie after the turn.
    EXPECT_EQ(std::abs(pins[1].Pos.X - pins[0].Pos.X), 2 * samplePinSpan);
}

TEST_F(Explorer, PreviewsAndDropsBlocksAndPictures)
{
    // The closing slash matters, because file names are appended to this string directly.
    const QString folder = test::scratchPath("blocs/");
    QDir().mkpath(folder);
    OptionDossier.ZV_RepBlo = folder;
    TBlock block;
    block.Creer(Sketch().coil("K1", {4000, 4000}).wire({4000, 2000}, {4000, 4000}).schema(), {},
                {9000, 9000});
    block.EcrireFichier(folder + "départ.KVB");
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save(folder + "logo.png");
    open();

    test::Ui ui = explorer();
    ui.click("BtnD5");
    EXPECT_TRUE(ui.text("Message").contains("Sélectionner le fichier à afficher"));
    ui.choose("ShellLV", "départ.KVB");
    photograph("placing_explorer_block");
    test::expectDialog("FileChooser", [&folder](test::Ui& chooser) {
        const QImage blank = chooser.get("Apercu").grab().toImage();
        // The signal is emitted by hand in place of a user moving to the file. The preview is
        // grabbed before and after, and has to differ from the blank one.
        emit chooser.window<QFileDialog>().currentChanged(folder + "départ.KVB");
        EXPECT_NE(chooser.get("Apercu").grab().toImage(), blank);
        chooser.gallery("placing_block_chooser").window().close();
    });
    chooseFileToOpen(nullptr, {.filter = "Bloc|*.kvb", .folder = folder});

    ASSERT_TRUE(dropFile(ui, folder + "logo.png", {2000, 2000}));
    ASSERT_EQ(schema().ListLo.size(), 1);
    // The box keeps the picture's proportions: 40 by 20 pixels become 400 by 200 units, starting
    // at the point of the drop.
    EXPECT_EQ(schema().ListLo[0].CalculerTaille(), (TTaille{2000, 2000, 2400, 2200}));
    // The block brings its coil and its wire into a schematic that had neither, hence one of each
    // below.
    ASSERT_TRUE(dropFile(ui, folder + "départ.KVB", {12000, 8000}));
    EXPECT_EQ(schema().ListS.size(), 1);
    EXPECT_EQ(schema().ListF.size(), 1);
}

} // namespace quimbel::zarvel
