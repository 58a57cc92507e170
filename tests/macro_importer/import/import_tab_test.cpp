/*
 * Exercises the import tab inside a complete main window, from the list of drawings through
 * layers, preview, table frames and optimisation to the saved schematic. For each test the fixture
 * has a Python script make new drawings in a temporary folder, points the settings there and
 * brings the import page forward. Tests then pick a drawing with view() and look at the schematic
 * of the preview, or work on it with mouse events whose places are given in model coordinates.
 */
#include "core/foundation/interaction/progress.h"
#include "core/foundation/journal/html.h"
#include "core/foundation/journal/journal.h"
#include "core/model/schematic/file/schematic_file.h"
#include "core/widgets/messages/wait_window.h"
#include "macro_importer/import/drawing_files_page.h"
#include "macro_importer/import/drawing_view.h"
#include "macro_importer/import/import_tab.h"
#include "macro_importer/import/schematic_preview.h"
#include "macro_importer/import/table_tools.h"
#include "macro_importer/window/main_window.h"
#include "support/foundation/test_environment.h"
#include "support/widgets/ui.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace quimbel::bravik {
namespace {

constexpr int galleryWidth = 900;
constexpr int galleryHeight = 600;

class ImportTabTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The window is built before SetUp() runs and so knows nothing of the new folder. The
        // drawings must be made first, then the setting changed, then the list refreshed by hand.
        QProcess maker;
        maker.start("/usr/bin/python3",
                    {test::sourcePath("core/model/drawing_import/make_drawings.py"), dir_.path()});
        ASSERT_TRUE(maker.waitForFinished());
        ASSERT_EQ(maker.exitCode(), 0);
        window_.settings().DossierCAD = dir_.path() + "/";
        tab().files().ActualiserListeFichiersCAD();
        // Page 1 is the import page. A widget of a page that is not in front reports isVisible()
        // as false, which would upset the visibility checks.
        window_.pages()->setCurrentIndex(1);
    }

    ImportTab& tab() { return window_.importTab(); }
    SchematicPreview& preview() { return tab().preview(); }

    // Making the line current is what loads the drawing into the preview. A name that is not
    // listed gives a null item, which leaves no line current instead of reading past the end of
    // the matches.
    void view(const QString& name)
    {
        auto& files = ui_.get<QListWidget>("CLBFichierCAD");
        files.setCurrentItem(files.findItems(name, Qt::MatchExactly).value(0));
    }

    // The pixel is computed anew for each event, so a model point stays right after a zoom or a
    // change of size.
    QPoint pixelOf(TPoint point)
    {
        return preview().view().view().ModeleVersEcran(point).toPoint();
    }

    void press(TPoint point, Qt::MouseButton button = Qt::LeftButton)
    {
        // The event goes to the viewport, the child on which a scroll area receives its mouse
        // events.
        QTest::mousePress(preview().view().viewport(), button, {}, pixelOf(point));
    }

    void moveTo(TPoint point) { QTest::mouseMove(preview().view().viewport(), pixelOf(point)); }

    void release(TPoint point, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(preview().view().viewport(), button, {}, pixelOf(point));
    }

    // Members are destroyed in reverse order: the helper goes before the window it refers to, and
    // the window before its folder of drawings.
    QTemporaryDir dir_;
    TForm1 window_;
    test::Ui ui_{window_};
};

TEST_F(ImportTabTest, OnlyDrawingsAreListedAndLayersFilterThePreview)
{
    // PLAN.DXF between loin and tableau shows that the sorting ignores case, and that the
    // extension is accepted in capitals too.
    EXPECT_EQ(ui_.items("CLBFichierCAD"),
              (QStringList{"feuilles.dxf", "loin.dxf", "PLAN.DXF", "tableau.dxf"}));
    view("PLAN.DXF");
    EXPECT_EQ(preview().schematic().ListDst.size(), 3);
    EXPECT_EQ(preview().schematic().ListT.size(), 1);
    EXPECT_EQ(preview().schematic().folioCount(), 1);
    EXPECT_TRUE(ui_.items("CLBCalque").contains("murs: 3 Entités"));

    auto& layers = ui_.get<QListWidget>("CLBCalque");
    // Unticking a layer acts at once: its three lines leave the schematic, while the text, which
    // is on another layer, stays.
    layers.findItems("murs: 3 Entités", Qt::MatchExactly)[0]->setCheckState(Qt::Unchecked);
    EXPECT_EQ(preview().schematic().ListDst.size(), 0);
    EXPECT_EQ(preview().schematic().ListT.size(), 1);

    ui_.click("BtnCalqueAucun");
    EXPECT_TRUE(preview().info().isVisible());
    EXPECT_EQ(preview().info().text(), "Il faut sélectionner au minimum un calque.");
}

TEST_F(ImportTabTest, AMissingFolderShowsTheRedPanelUntilParcourirChoosesOne)
{
    auto& missing = ui_.get<QLabel>("PanDossierDXF");
    EXPECT_FALSE(missing.isVisible());
    const QString gone = dir_.path() + "/disparu/";
    window_.settings().DossierCAD = gone;
    tab().files().ActualiserListeFichiersCAD();
    EXPECT_TRUE(missing.isVisible());
    EXPECT_EQ(missing.text(), "Dossier introuvable: \n" + gone);
    EXPECT_TRUE(ui_.items("CLBFichierCAD").isEmpty());

    // The chooser answers without a final slash and the setting gains one, as the folder given in
    // SetUp() has.
    test::expectChooser(dir_.path());
    ui_.click("BtnParcourir");
    EXPECT_EQ(window_.settings().DossierCAD, dir_.path() + "/");
    EXPECT_FALSE(missing.isVisible());
    EXPECT_EQ(ui_.items("CLBFichierCAD").size(), 4);
}

TEST_F(ImportTabTest, TheZoomStopsAtItsLimitAndSaysSo)
{
    view("PLAN.DXF");
    // A request beyond the limit is refused outright and not cut down to it: the zoom is still 1,
    // so the accepted request below starts from 1 as well.
    EXPECT_FALSE(preview().changeZoom(301));
    EXPECT_EQ(preview().title().text(), "Zoom: Limite atteinte");
    EXPECT_DOUBLE_EQ(preview().view().view().Zoom, 1);
    EXPECT_TRUE(preview().changeZoom(300 / SchematicPreview::wheelStep));
}

TEST_F(ImportTabTest, APressOnTheDrawingWithTheFrameToolSaysWhereTablesAreDrawn)
{
    view("tableau.dxf");
    auto* drawing = window_.findChild<QWidget*>("PanDXF");
    ASSERT_NE(drawing, nullptr);
    // With no table tool chosen a click on the drawing is silent. Once action 903 is on, even a
    // click with the right button brings the message, and no frame is begun.
    QTest::mouseClick(drawing, Qt::LeftButton);
    EXPECT_TRUE(test::lastMessage().isEmpty());
    tab().action("903")->trigger();
    test::expectMessage("Le tableau à extraire se trace sur l'apercu KVS.");
    QTest::mouseClick(drawing, Qt::RightButton);
    EXPECT_FALSE(preview().table().Defini);
}

TEST_F(ImportTabTest, TheDrawingZoomsOnAFramedPartPansWithTheRightButtonAndFitsAgain)
{
    view("PLAN.DXF");
    auto* drawing = dynamic_cast<DrawingView*>(window_.findChild<QWidget*>("PanDXF"));
    ASSERT_NE(drawing, nullptr);
    const QRectF whole = drawing->shownPart();
    ASSERT_FALSE(whole.isEmpty());

    // The frame starts a quarter of the way in and covers a quarter of each side, so the part
    // shown afterwards must be well under half of the whole width.
    const QRect frame(drawing->width() / 4, drawing->height() / 4, drawing->width() / 4,
                      drawing->height() / 4);
    QTest::mousePress(drawing, Qt::LeftButton, {}, frame.topLeft());
    QTest::mouseMove(drawing, frame.center());
    QTest::mouseRelease(drawing, Qt::LeftButton, {}, frame.bottomRight());
    const QRectF framed = drawing->shownPart();
    EXPECT_LT(framed.width(), whole.width() / 2);
    EXPECT_TRUE(whole.contains(framed.center()));

    // Dragging to the right shows what lay left of the framed part.
    QTest::mousePress(drawing, Qt::RightButton, {}, frame.center());
    QTest::mouseMove(drawing, frame.center() + QPoint(40, 0));
    QTest::mouseRelease(drawing, Qt::RightButton, {}, frame.center() + QPoint(40, 0));
    EXPECT_LT(drawing->shownPart().left(), framed.left());
    // Panning moves the shown part without changing its scale, hence the same width as before.
    EXPECT_DOUBLE_EQ(drawing->shownPart().width(), framed.width());

    // A click zooms in twice about the point.
    const double before = drawing->shownPart().width();
    QTest::mouseClick(drawing, Qt::LeftButton, {}, frame.center());
    EXPECT_NEAR(drawing->shownPart().width(), before / 2, before * 1e-9);

    // The rectangle has to equal the first one exactly, so the fit may not carry over rounding
    // from the zooms and the pan before it.
    tab().action("100")->trigger();
    EXPECT_EQ(drawing->shownPart(), whole);
}

TEST_F(ImportTabTest, AFrameDrawnOverATableSnapsToItsLinesAndEscapeLeavesItAsItWas)
{
    view("tableau.dxf");
    preview().wholeFolio();
    // The drawn table, 60 × 40 mm, lies centred on the page of its folio.
    TTaille box = TTaille::none();
    // The box grows to hold each line. In X the first end is taken as the left one and the second
    // as the right one, while in Y both ends are compared because a line may run either way.
    for (const TDessinDsT& line : preview().schematic().ListDst)
        box = {std::min(box.Xmin, line.A1.X), std::min(box.Ymin, std::min(line.A1.Y, line.A2.Y)),
               std::max(box.Xmax, line.A2.X), std::max(box.Ymax, std::max(line.A1.Y, line.A2.Y))};
    tab().action("903")->trigger();
    // Both corners lie 150 units outside the outer lines, so the frame has to snap inwards to find
    // the table.
    const TPoint from{box.Xmin - 150, box.Ymin - 150};
    const TPoint to{box.Xmax + 150, box.Ymax + 150};
    // The frame is drawn with two clicks, one for each of two opposite corners, and the mouse
    // moves between them with no button held.
    press(from);
    release(from);
    moveTo(to);
    press(to);
    release(to);
    const TTableauExtrait& table = preview().table();
    ASSERT_TRUE(table.Defini);
    EXPECT_EQ(table.NbLigne, 4);
    EXPECT_EQ(table.NbColonne, 3);

    tab().action("904")->trigger();
    // A copy from before the drag, to compare with while the corner moves and after Escape.
    const TDessinDsT frame = table.Cadre;
    press(table.Cadre.A1);
    moveTo(table.Cadre.A1 + TPoint{-500, -500});
    EXPECT_NE(preview().table().Cadre.A1, frame.A1);
    QTest::keyClick(preview().view().viewport(), Qt::Key_Escape);
    // The button comes up only after Escape; this late release must not apply the move that was
    // given up.
    release(frame.A1 + TPoint{-500, -500});
    EXPECT_EQ(preview().table().Cadre, frame);
}

TEST_F(ImportTabTest, ConvertingTwoCheckedDrawingsSavesOneSchematicBesideThem)
{
    auto& files = ui_.get<QListWidget>("CLBFichierCAD");
    for (const char* name : {"PLAN.DXF", "feuilles.dxf"})
        files.findItems(name, Qt::MatchExactly)[0]->setCheckState(Qt::Checked);
    // Two drawings are ticked out of the four listed.
    EXPECT_EQ(ui_.text("LabelNbDXF"), "2 / 4");
    ui_.type("EditSKVS", "converti").check("CBSKVS");
    test::expectMessage("Importation DXF/DWG terminée avec succès");
    ui_.click("BtnConvertir");
    const TSchema converted = readSchematic(dir_.filePath("converti.kvs"));
    // PLAN.DXF gives one folio and feuilles.dxf the other three. The numbering runs on from one
    // drawing to the next, so the folio at index 3 is numbered 04.
    ASSERT_EQ(converted.folioCount(), 4);
    EXPECT_EQ(converted.folio(3).Numero, "04");
    EXPECT_TRUE(journal().page().contains(EchapperHTML(u"Point: 1")));
}

TEST_F(ImportTabTest, ThePreviewStandsInTheGalleryBesideTheDrawingsOwnRendering)
{
    view("tableau.dxf");
    // Large enough to be compared with the schematic editor's screen.
    preview().resize(galleryWidth, galleryHeight);
    // The folio is fitted after the resize, since a fit made earlier would suit the old size.
    preview().wholeFolio();
    test::saveToGallery(preview().grab().toImage(), "bravik_import_preview");
    // For a look at the same schematic on the schematic editor's screen.
    writeSchematic(preview().schematic(), test::galleryPath("bravik_import_preview.kvs"));
    QProcess renderer;
    renderer.start("/usr/bin/python3",
                   {test::sourcePath("macro_importer/import/render_drawing.py"),
                    dir_.filePath("tableau.dxf"), test::galleryPath("bravik_import_ezdxf.png")});
    // The script gets a minute, twice the default wait of QProcess. Its picture is for comparison
    // by eye; the test asks only that it ends with code 0.
    ASSERT_TRUE(renderer.waitForFinished(60000));
    EXPECT_EQ(renderer.exitCode(), 0) << renderer.readAllStandardError().toStdString();
    // Twelve texts, as many as the 4 × 3 cells that the frame test finds in this drawing.
    EXPECT_EQ(preview().schematic().ListT.size(), 12);
}

TEST_F(ImportTabTest, TheModalWaitWindowOfAnOptimisationStopsItAndTheFreshDrawingComesBack)
{
    // The handler in place is kept so that it can be put back once the wait window has served.
    ProgressHandler* previous = installProgressHandler(nullptr);
    installWaitWindow();
    view("PLAN.DXF");
    const TSchema fresh = preview().schematic();
    bool stopOffered = false;
    // optimise() does not return before the work ends, so the click on the stop button is queued
    // beforehand and runs when the optimisation lets events through. If no wait window ever shows,
    // stopOffered stays false and the test fails.
    QTimer::singleShot(0, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* stop = window->findChild<QPushButton*>("BtnStopper");
            // Other top-level windows may have no such button and give a null pointer; the test of
            // the name comes first so that stop is not used for them.
            if (window->objectName() == "Wait" && window->isVisible() && stop->isVisible()) {
                stopOffered = window->isModal();
                test::saveToGallery(window->grab().toImage(), "bravik_optimisation_wait");
                stop->click();
            }
        }
    });
    tab().optimise();
    installProgressHandler(previous);

    EXPECT_TRUE(stopOffered);
    EXPECT_EQ(ui_.text("PanOpti"), "[ Optimisation stoppée ]");
    // A stopped optimisation leaves no half-done result: the schematic equals the copy taken
    // before it began.
    EXPECT_TRUE(preview().schematic() == fresh);
    EXPECT_FALSE(QApplication::activeModalWidget());
}

TEST_F(ImportTabTest, UndoingAnOptimisationGivesBackTheSameSchematic)
{
    view("PLAN.DXF");
    // A copy taken before the optimisation, against which the undone schematic is compared in
    // full.
    const TSchema before = preview().schematic();
    tab().optimise();
    tab().undoOptimisation();
    EXPECT_TRUE(preview().schematic() == before);
}

} // namespace
} // namespace quimbel::bravik
