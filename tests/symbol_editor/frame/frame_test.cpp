/*
 * Drives the symbol editor's frame through its commands, keys, mouse and dialogs, then checks what
 * the window, the status text, the panels and the files on disk show. The tests share one fixture:
 * open() or Cmd::New gives an active window, helpers such as run(), key() and drag() act on it,
 * and window() and symbol() read back the result. Dialogs, messages and menus are registered
 * before the action that raises them, because that action returns only once they are answered.
 * Coordinates are in hundredths of a millimetre, so 400 is 4 mm.
 */
#include "core/editor/files/document_saver.h"
#include "core/foundation/geometry/rectangle.h"
#include "core/foundation/settings/folder_options.h"
#include "core/model/symbol/symbol_file.h"
#include "support/foundation/test_environment.h"
#include "support/symbol_editor/plenor_test.h"
#include "support/widgets/ui.h"
#include "symbol_editor/frame/information_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace quimbel::plenor {

using PlenorFrame = PlenorTest;

TEST_F(PlenorFrame, WithoutAWindowOnlyTheFileHelpOptionsAndToolsCommandsWork)
{
    for (const Cmd always : {Cmd::New, Cmd::Open, Cmd::Quit, Cmd::Help, Cmd::Options,
                             Cmd::StartLurvex, Cmd::NewFolder})
        EXPECT_TRUE(frame().commands().action(always).isEnabled()) << int(always);
    // Rotate90 is tested on both sides of open(): disabled here, enabled below on the same frame.
    // That shows the actions are refreshed when a window appears, not just set once.
    for (const Cmd needsWindow : {Cmd::Save, Cmd::Undo, Cmd::Rotate90, Cmd::CopyPart})
        EXPECT_FALSE(frame().commands().action(needsWindow).isEnabled()) << int(needsWindow);
    open();
    EXPECT_TRUE(frame().commands().action(Cmd::Rotate90).isEnabled());
    EXPECT_TRUE(frame().commands().action(Cmd::NewPin).isEnabled());
}

TEST_F(PlenorFrame, ANewSymbolIsNumberedAndTheTitleSaysWhichIsActive)
{
    run(Cmd::New);
    run(Cmd::New);
    // Two symbols were made, and the active one is expected to be "Symbole 1", not "Symbole 2".
    EXPECT_EQ(window().fileName(), "Symbole 1");
    EXPECT_TRUE(frame().windowTitle().startsWith("Symbole 1"));
    run(Cmd::WholeSymbol); // An empty symbol has nothing to frame.
    EXPECT_EQ(statusText(), "Impossible de centrer le circuit");
}

namespace {

/// A library symbol, drawn around its origin at (0, 0), with one more object reaching further.
TSymbole symbolAroundTheOrigin(const std::function<void(TSymbole&)>& reach)
{
    TSymbole symbol;
    symbol.Origine = {0, 0};
    symbol.LCo.emplace_back(TPoint{0, 100}, TPoint{-300, 500});
    TBroche pin;
    // Position, name and number start on one point, so a case can move a single one of them and
    // leave the others where they are.
    pin.Pos = pin.PosNom = pin.PosNum = {0, 1600};
    pin.Long = 300;
    symbol.LBr.push_back(pin);
    // Runs last because the "pin above" case edits LBr.back() and needs the pin to be in the list
    // already.
    reach(symbol);
    return symbol;
}

} // namespace

TEST_F(PlenorFrame, AFileOpensWithAllOfItsDrawingInView)
{
    // Each case stretches the drawing with another kind of object, towards negative coordinates. A
    // fit that leaves out one kind, or that starts the view at zero, fails under that case's name.
    const std::vector<std::pair<const char*, std::function<void(TSymbole&)>>> reaches = {
        {"outline far left",
         [](TSymbole& s) {
             s.LCo.emplace_back(TPoint{-6000, 0}, TPoint{0, 0});
         }},
        {"pin above",
         [](TSymbole& s) {
             // Only the pin's number moves, to y = -4000, while the pin stays at 1600: the
             // number's place has to count in the fit by itself.
             s.LBr.back().PosNum = {0, -4000};
         }},
        {"text above left",
         [](TSymbole& s) {
             s.LTe.emplace_back(0, TPoint{-2500, -1500}, "K", "K", 0, TPolice());
         }},
        {"mini drawing above",
         [](TSymbole& s) {
             TMiniDessin trigger;
             trigger.Dessin = TMicroDessin::mdTrigger;
             trigger.Pos = {-800, -3000};
             trigger.Taille = {400, 400};
             s.LMd.push_back(trigger);
         }},
    };
    for (const auto& [name, reach] : reaches) {
        SCOPED_TRACE(name);
        const TSymbole symbol = symbolAroundTheOrigin(reach);
        const QString path = test::scratchPath("autour.xsy");
        writeSymbolFile(symbol, path);
        ASSERT_TRUE(frame().files().open(path));
        // Delivers the queued show and resize events before the viewport's size and scale are
        // read.
        QApplication::processEvents();
        TTaille extent = symbol.CalculerTaille();
        // The mini drawings are joined in by hand, so the expected extent covers them whatever the
        // symbol's own CalculerTaille() counts.
        for (const TMiniDessin& drawing : symbol.LMd)
            extent = UnionTailles(extent, drawing.CalculerTaille());
        // The visible area in screen pixels, starting at (0, 0), the same space that
        // ModeleVersEcran gives its points in.
        const QRectF room(QPointF(), QSizeF(window().viewport().size));
        for (const TPoint corner : {extent.Min(), extent.Max()})
            EXPECT_TRUE(room.contains(window().viewport().ModeleVersEcran(corner)))
                << corner.X << ", " << corner.Y;
        // Centred, and filling the window along one of its sides.
        const QPointF first = window().viewport().ModeleVersEcran(extent.Min());
        const QPointF last = window().viewport().ModeleVersEcran(extent.Max());
        // The middle of the two corners minus the middle of the window. Its horizontal and
        // vertical parts together must stay under 4 pixels, which leaves room for rounding.
        const QPointF offCentre = (first + last) / 2 - room.center();
        EXPECT_LT(offCentre.manhattanLength(), 4);
        // The larger ratio is taken because the drawing's shape decides which side it fills: the
        // outline reaching -6000 is limited by the width, the number at -4000 by the height.
        // Without this check a tiny centred drawing would pass.
        EXPECT_GT(
            std::max((last.x() - first.x()) / room.width(), (last.y() - first.y()) / room.height()),
            0.8);
        // The four cases share one path, so this window goes before the next case rewrites the
        // file and opens it again.
        window().close();
        QApplication::processEvents();
    }
}

TEST_F(PlenorFrame, RenameRefusesAnExistingFileAndTypedFolders)
{
    open();
    // Saves first, so that essai.xsy exists on disk and the rename has a file to move.
    ASSERT_TRUE(window().saver().MenuFichierSauver());
    const QString taken = test::scratchPath("pris.xsy");
    writeSymbolFile(TSymbole(), taken);
    test::expectDialog("Dlg08", [](test::Ui& ui) {
        // A name with a folder in it is refused by the dialog itself, which stays open for a
        // second try. "pris" is a valid name, so OK accepts it, and the clash with the existing
        // file is reported only after the dialog has closed.
        ui.type("Edit1", "../ailleurs");
        test::expectMessage("caractères non valides");
        EXPECT_FALSE(ui.ok());
        ui.type("Edit1", "pris");
        EXPECT_TRUE(ui.ok());
    });
    test::expectMessage("Erreur lors du renommage du fichier");
    EXPECT_FALSE(MenuFichierRenommer(window()));
    // The failed rename must leave the window on its former file.
    EXPECT_EQ(window().fileName(), test::scratchPath("essai.xsy"));

    test::expectDialog("Dlg08", [](test::Ui& ui) {
        ui.type("Edit1", "nouveau");
        EXPECT_TRUE(ui.ok());
    });
    EXPECT_TRUE(MenuFichierRenommer(window()));
    EXPECT_EQ(window().fileName(), test::scratchPath("nouveau.xsy"));
    EXPECT_FALSE(QFile::exists(test::scratchPath("essai.xsy")));
    // Reads the file under its new name to show that the content moved with it: the opened symbol
    // has two pins.
    EXPECT_EQ(readSymbolFile(window().fileName()).LBr.size(), 2u);
}

TEST_F(PlenorFrame, ANewFolderGoesUnderTheFirstLibrary)
{
    test::expectDialog("Dlg08", [](test::Ui& ui) {
        ui.type("Edit1", "Mes symboles");
        EXPECT_TRUE(ui.ok());
    });
    test::expectMessage("Succès");
    run(Cmd::NewFolder);
    // The typed name is looked for under ZV_RepSym1, and on disk, so the success message alone is
    // not enough.
    EXPECT_TRUE(QDir(QDir(OptionDossier.ZV_RepSym1).filePath("Mes symboles")).exists());
}

TEST_F(PlenorFrame, TheInformationWindowFollowsTheActiveSymbol)
{
    run(Cmd::New);
    auto& info = frame().information();
    // Looks the label up at each call, so every check reads the text shown at that moment.
    const auto row = [&info](const char* name) { return info.findChild<QLabel*>(name)->text(); };
    EXPECT_THAT(row("PanOrigine").toStdString(), testing::HasSubstr("Origine non positionnée"));
    EXPECT_THAT(row("PanAbr").toStdString(), testing::HasSubstr("Abréviation non définie"));
    TSymbole wide = sampleSymbol();
    // This outline runs from x = 10000 to 11250, that is 1250 hundredths or the 12.5 mm expected
    // below. The sample's other objects do not widen that range.
    wide.LCo.emplace_back(TPoint{10000, 10000}, TPoint{11250, 10000});
    open(wide);
    EXPECT_EQ(row("PanBroche"), "Nb de broches: 2");
    EXPECT_EQ(row("PanX"), "Taille X: 12.5 mm");
    EXPECT_THAT(row("PanAbr").toStdString(), testing::HasSubstr("Abréviation: KM"));

    // Another grid, a zoom: the view's rows follow, the symbol's stay.
    const QString grid = row("PanGrille");
    type("G");
    EXPECT_NE(row("PanGrille"), grid);
    run(Cmd::WholeSymbol);
    EXPECT_EQ(row("PanX"), "Taille X: 12.5 mm");
    EXPECT_EQ(row("PanBroche"), "Nb de broches: 2");

    QPushButton* special = info.findChild<QPushButton*>("PanSpecial");
    EXPECT_EQ(special->text(), "Spécial: Néant");
    std::vector<TSpecialQH> kinds;
    // Four clicks go once round the kinds and come back to sNone, where the caption "Néant"
    // started. The kind is read from the symbol, which shows that the button changes the document
    // and not just its own text.
    for (int click = 0; click < 4; ++click) {
        special->click();
        kinds.push_back(symbol().Divers.Special);
    }
    EXPECT_EQ(kinds, (std::vector{TSpecialQH::sBorne, TSpecialQH::sCable, TSpecialQH::sVueArmoire,
                                  TSpecialQH::sNone}));
    photograph("plenor_information");
}

} // namespace quimbel::plenor

namespace quimbel::plenor {

TEST_F(PlenorFrame, TheUnitButtonGoesFromMillimetresToCentimetresToInches)
{
    open();
    auto* button = frame().findChild<QAbstractButton*>("BtnUnite");
    std::vector<TUnite> units;
    // The unit is read after each click, so the third entry shows the cycle closing on
    // millimetres.
    for (int click = 0; click < 3; ++click) {
        button->click();
        units.push_back(window().Unite());
    }
    EXPECT_EQ(units, (std::vector{TUnite::uCm, TUnite::uInch, TUnite::uMm}));
}

} // namespace quimbel::plenor

namespace quimbel::plenor {

TEST_F(PlenorFrame, ARightClickWithNoToolOpensTheActionMenuAndAnotherPressSaysSo)
{
    open();
    test::expectMenu("Se déplacer dans le symbole");
    press({10000, 10400}, Qt::RightButton);
    release({10000, 10400}, Qt::RightButton);
    // The menu alone must not start a tool: the window is still in its main mode.
    EXPECT_EQ(window().currentTool().mode(), TMode::mMain);
    key(Qt::Key_Escape);
    click({10000, 10400});
    EXPECT_EQ(statusText(), "Bouton non actif actuellement");
    // Neither click may leave a modification in the history.
    EXPECT_FALSE(window().history().isModified());
}

} // namespace quimbel::plenor

namespace quimbel::plenor {

TEST_F(PlenorFrame, TheSnapListShowsTheChosenStepInItsOwnWords)
{
    open();
    auto* list = frame().findChild<QComboBox*>("Accro");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->count(), 15); // Thirteen steps and two separators.
    struct Case {
        int index;
        const char* caption;
    };
    // The index counts steps without the separators: 0 to 5 are in millimetres, 6 to 10 in mils,
    // and 11 starts the bracketed ones. The caption is read from the placeholder text, which gives
    // one unit where the list's item gives two.
    for (const Case c : {Case{0, "4 mm"}, Case{5, "0.1 mm"}, Case{6, "100 mils"},
                         Case{10, "6.25 mils"}, Case{11, "[ 5 mm ]"}}) {
        window().ChangerAccro(c.index);
        QApplication::processEvents();
        EXPECT_EQ(list->placeholderText(), c.caption) << c.index;
    }
    // Step 6 is item 7 here, as the first separator takes item 6.
    EXPECT_EQ(list->itemText(7), "100 mils | 2.54 mm"); // After the separator.
}

TEST_F(PlenorFrame, TheMouseSnapsToTheNearestStepAndAMilsStepRepaintsOnAMilsGrid)
{
    open();
    window().ChangerAccro(0); // 4 mm.
    ASSERT_TRUE(window().ChangerZoom(40, false));
    window().scrollTo({0, 0});
    QSignalSpy shown(&window(), &EditorWindow::pointerAt);
    // Gives the last position reported by the window. With no signal at all it gives (-1, -1),
    // which is on no 4 mm step, so the comparison fails instead of reading an empty list.
    const auto shownAt = [&](TPoint point) {
        moveTo(point);
        return shown.isEmpty() ? TPoint{-1, -1} : shown.last().front().value<TPoint>();
    };
    // Half a step is 200: 201 goes up to 400, and 199 below goes down to 0.
    EXPECT_EQ(shownAt({201, 201}), (TPoint{400, 400}));
    EXPECT_EQ(shownAt({199, 199}), (TPoint{0, 0}));
    // A pin follows the snapped pointer too, unless Shift lifts the snap to 0.01 mm.
    TSymbole onePin;
    TBroche pin;
    pin.Pos = pin.PosNom = pin.PosNum = {400, 400};
    pin.Long = 400;
    onePin.LBr.push_back(pin);
    open(onePin);
    // Snap, zoom and scroll are set again for the symbol just opened, since the drag below relies
    // on all three.
    window().ChangerAccro(0);
    ASSERT_TRUE(window().ChangerZoom(40, false));
    window().scrollTo({0, 0});
    run(Cmd::Move);
    // The same drag to (199, 199) is made twice: snapped, the pin lands on (0, 0); with Shift it
    // stays at (199, 199).
    for (const auto& [keys, place] :
         {std::pair{Qt::KeyboardModifiers{}, TPoint{0, 0}},
          std::pair{Qt::KeyboardModifiers{Qt::ShiftModifier}, TPoint{199, 199}}}) {
        drag({400, 400}, {199, 199}, keys);
        ASSERT_EQ(symbol().LBr.size(), 1u);
        EXPECT_EQ(symbol().LBr[0].Pos, place) << int(keys);
        // Puts the pin back at (400, 400), where the next drag has to pick it up.
        run(Cmd::Undo);
    }

    window().ChangerAccro(6); // "100 mils".
    EXPECT_TRUE(window().viewport().inInches());
    // 127 hundredths of a millimetre are 1.27 mm, or 50 mils, so a grid step that is a multiple of
    // 127 falls on round mils; 100 mils make 254.
    EXPECT_EQ(std::fmod(window().viewport().PasGrille, 127), 0);

    // Both limits belong to the range: 0.1 and 300 are accepted, 0.09 and 301 refused. A refused
    // zoom leaves the former one, 300, in place.
    EXPECT_FALSE(window().ChangerZoom(0.09, false));
    EXPECT_TRUE(window().ChangerZoom(0.1, false));
    EXPECT_TRUE(window().ChangerZoom(300, false));
    EXPECT_FALSE(window().ChangerZoom(301, false));
    EXPECT_EQ(window().viewport().Zoom, 300);
}

} // namespace quimbel::plenor

namespace quimbel::plenor {

TEST_F(PlenorFrame, TheDetectionPanelShowsAFilterAndARightClickLiftsIt)
{
    open();
    auto* panel = frame().findChild<QLabel*>("PanD");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->text(), "-");
    TDetection noPins;
    noPins.Broche_Dessin = false;
    window().setDetection(noPins);
    // The filter was set straight on the window, so the frame's signal is emitted by hand to make
    // the panel read it again.
    emit frame().activeWindowChanged();
    EXPECT_EQ(panel->text(), "D");
    QTest::mouseClick(panel, Qt::RightButton);
    EXPECT_EQ(panel->text(), "-");
    // Checks the window's own filter too, since the caption could change without it.
    EXPECT_TRUE(window().detection().AllSelect());
}

TEST_F(PlenorFrame, AltLettersPressToolButtonsBeforeTheMenusSeeThem)
{
    open();
    const std::vector<std::pair<Qt::Key, TMode>> keys = {
        {Qt::Key_F, TMode::mBlockCopier}, // Not "&Fichier".
        {Qt::Key_E, TMode::mBlockDeplacer},
        {Qt::Key_G, TMode::mBlockSupprimer},
    };
    for (const auto& [code, mode] : keys) {
        key(code, Qt::AltModifier);
        EXPECT_EQ(window().tool().mode(), mode) << code;
        // An open menu would be the active popup, so null shows that the key reached the tool
        // only.
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << code;
    }
}

} // namespace quimbel::plenor

namespace quimbel::plenor {

TEST_F(PlenorFrame, TheEmptyFrameShowsTheProgramsNameEngravedInGrey)
{
    frame().show();
    QApplication::processEvents();
    auto* title = frame().findChild<QWidget*>("EngravedTitle");
    ASSERT_TRUE(title);
    EXPECT_TRUE(title->isVisible());
    photograph("plenor_empty_frame");

    const QImage picture = title->grab().toImage();
    const QColor grey(128, 128, 128);
    // This point lies outside the area of the letters scanned below, so it gives the plain
    // background.
    EXPECT_EQ(picture.pixelColor(10, 10), grey);
    // The name's letters: light on one side, shadow on the other, the page's grey between.
    bool light = false;
    bool shadow = false;
    // One pure white and one pure black pixel are enough: the exact shape of the letters depends
    // on the fonts installed.
    for (int y = 70; y < 130; ++y) {
        for (int x = 40; x < 260; ++x) {
            light = light || picture.pixelColor(x, y) == Qt::white;
            shadow = shadow || picture.pixelColor(x, y) == Qt::black;
        }
    }
    EXPECT_TRUE(light);
    EXPECT_TRUE(shadow);

    open();
    EXPECT_FALSE(title->isVisible());
}

} // namespace quimbel::plenor
