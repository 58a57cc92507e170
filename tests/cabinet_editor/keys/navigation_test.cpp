/*
 * Checks how the user moves about a cabinet and reads positions in it: folios by key, zoom by
 * wheel, earlier views, snap steps, units and rulers. Tests send real key and wheel events or work
 * the frame's own widgets, then read the viewport, the status text or the position panels. Looking
 * around is no edit, and several tests end by checking that the history is not modified. Menus are
 * handled by a timer set before they open.
 */
#include "cabinet_editor/window/cabinet_snaps.h"
#include "core/editor/window/rulers.h"
#include "core/widgets/ruler/ruler.h"
#include "support/cabinet_editor/mokran_test.h"
#include "support/foundation/time_budget.h"
#include "support/model/every_kind_cabinet.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace quimbel::mokran {

class Navigation : public MokranTest {
protected:
    // The model point is turned into a pixel with the view as it is now, so after a zoom the same
    // point gives another pixel. One notch is 120 units of angle, and a positive count zooms in.
    // The pending events are handled before returning, so the caller sees the finished view.
    void turnWheel(TPoint point, int notches)
    {
        QWidget* surface = window().view().viewport();
        const QPointF pixel = window().viewport().ModeleVersEcran(point);
        QWheelEvent event(pixel, surface->mapToGlobal(pixel), {},
                          {0, notches * QWheelEvent::DefaultDeltasPerStep}, {}, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(surface, &event);
        QApplication::processEvents();
    }

    TPoint centreOfView()
    {
        const Viewport& view = window().viewport();
        return view.EcranVersModele(view.centre(), 50);
    }

    // `name` is the label's object name and must exist in the frame, since the pointer found is
    // used at once.
    QString panel(const char* name) { return frame().findChild<QLabel*>(name)->text(); }
};

TEST_F(Navigation, PageKeysCtrlArrowsAndATypedNumberChangeTheFolio)
{
    // Folios count from 0 inside, so the last of the twelve is 11.
    open(largeCabinet(12));
    const std::pair<Qt::Key, int> steps[] = {
        {Qt::Key_PageDown, 1}, {Qt::Key_End, 11}, {Qt::Key_PageUp, 10}, {Qt::Key_Home, 0}};
    for (const auto& [code, folio] : steps) {
        key(code);
        EXPECT_EQ(window().activeFolio(), folio);
    }
    // The folios go round, both ways.
    key(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(window().activeFolio(), 11);
    key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(window().activeFolio(), 0);
    key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(window().activeFolio(), 1);

    // Typed numbers count from 1, so 12 means index 11. The digits are not acted on at once, as 1
    // alone would also be a folio: right after typing the view is still on index 1, and the change
    // comes after a short wait.
    type("12");
    EXPECT_EQ(window().activeFolio(), 1);
    EXPECT_TRUE(QTest::qWaitFor([this] { return window().activeFolio() == 11; },
                                int(test::budgetMs(5000))));
    EXPECT_FALSE(window().history().isModified());
}

TEST_F(Navigation, TheWheelZoomsAboutThePointerAndViewsCanBeWalkedBack)
{
    open(everyKindCabinet());
    OptionsCourantes.Souris.ActionWheel = 1;
    OptionsCourantes.Souris.ZoomSurCurseur = true;
    OptionsCourantes.Souris.KZoom = 4;
    const double before = window().viewport().Zoom;
    run(Cmd::WholeFolio);
    // Read after WholeFolio, as the wheel's factor is measured from here and not from the zoom the
    // window opened with.
    const double whole = window().viewport().Zoom;

    for (const TPoint point : {TPoint{10000, 14000}, TPoint{12000, 16000}}) {
        turnWheel(point, 1);
        // The point under the pointer comes to the middle of the view, give or take 1 mm for the
        // rounding to pixels.
        EXPECT_NEAR(centreOfView().X, point.X, 100);
        EXPECT_NEAR(centreOfView().Y, point.Y, 100);
    }
    // Two notches at KZoom 4 multiply the zoom by 4 * 4 = 16.
    EXPECT_DOUBLE_EQ(window().viewport().Zoom, 16 * whole);

    // The whole folio was kept as a view; the wheel's zooms are not.
    run(Cmd::PreviousView);
    EXPECT_DOUBLE_EQ(window().viewport().Zoom, before);
    // More presses than there are views left, so the last one has nothing to go back to and says
    // so.
    for (int press = 0; press < 3; ++press)
        run(Cmd::PreviousView);
    EXPECT_EQ(statusText(), "Plus de vue précédente");
    EXPECT_FALSE(window().history().isModified());
}

TEST_F(Navigation, AViewIndexBeyondTheKeptViewsShowsThePresentViewAgain)
{
    open(everyKindCabinet());
    run(Cmd::WholeFolio);
    // As a damaged file may hold it.
    ViewHistory& views = window().documentWithoutUndo().folio(window().activeFolio()).Vue;
    // An index no list can have. The command must not use it to reach a view, but fall back on
    // Act, whose zoom of 2 is set here so that it can be recognised.
    views.Index = -5;
    views.Act.Zoom = 2;
    run(Cmd::PreviousView);
    EXPECT_DOUBLE_EQ(window().viewport().Zoom, 2);
    EXPECT_NE(statusText(), "Plus de vue précédente");
}

TEST_F(Navigation, TheSnapListOffersThirteenStepsInTheirOrder)
{
    // The two personal steps are set before the window opens, since the list is read from the
    // frame as it then stands; they become the last two rows.
    OptionsCourantes.AGPerso = {.Accro1 = 5, .Accro2 = 1};
    open();
    auto* list = frame().findChild<QComboBox*>("Accro");
    // Six metric steps, five inch steps from 100 mils (254) halved down to 15.875, then the two
    // personal ones.
    const double steps[] = {400, 200, 100, 50, 25, 10, 254, 127, 63.5, 31.75, 15.875, 5, 1};
    std::vector<double> offered;
    for (int row = 0; row < list->count(); ++row) {
        if (list->itemText(row).isEmpty())
            continue; // A separator.
        list->setCurrentIndex(row);
        // setCurrentIndex() does not emit activated(), which stands for a choice by the user, so
        // the test emits it itself.
        emit list->activated(row);
        offered.push_back(window().viewport().snapStep);
        // The step has just been added, so sizes 7 to 11 are the five inch steps. Those come with
        // a grid of 2.54 mm, the others with 4 mm.
        const bool inches = offered.size() > 6 && offered.size() <= 11;
        EXPECT_EQ(window().viewport().PasGrille, inches ? 254 : 400) << row;
    }
    EXPECT_THAT(offered, testing::ElementsAreArray(steps));
    // Six metric steps fill rows 0 to 5 and a separator takes row 6, so the first inch step is on
    // row 7.
    EXPECT_EQ(list->itemText(7), "100 mils | 2.54 mm");
    EXPECT_EQ(list->itemText(list->count() - 1), "[ 0.01 mm ]");
}

TEST_F(Navigation, EveryUnitAndTheFolioScaleShowThePointer)
{
    TArmoire drawn = everyKindCabinet();
    // Lengths are read from this origin: (4400, 2400) less (400, 400) is (4000, 2000), shown as 40
    // mm and 20 mm, or 40 / 25.4 = 1.575 in and 20 / 25.4 = 0.787 in. The half scale does not
    // count until it is chosen below.
    drawn.settings().Origine = {400, 400};
    drawn.ListFo[0].Echelle.Facteur = 0.5;
    open(std::move(drawn));
    const struct {
        TUnite unit;
        const char* x;
        const char* y;
    } units[] = {{TUnite::uMm, "40 mm", "20 mm"},
                 {TUnite::uCm, "4 cm", "2 cm"},
                 {TUnite::uInch, "1.575 in", "0.787 in"}};
    const auto pointAt = [this](TPoint point) {
        // Without this detour the second visit to the same point would be no movement, and the
        // panels would keep the text of the unit before.
        moveTo({}); // The panels follow the pointer when it moves.
        moveTo(point);
    };
    for (const auto& [unit, x, y] : units) {
        window().ChangerUnite(unit);
        pointAt({4400, 2400});
        EXPECT_EQ(panel("Pan0"), QString(x));
        EXPECT_EQ(panel("Pan1"), QString(y));
    }
    window().ChangerUnite(TUnite::uRe);
    pointAt({4400, 2400});
    EXPECT_EQ(panel("Pan0"), cabinet().folio(0).PositionH({4400, 2400}));

    // At the folio's scale, the real cabinet's lengths, from the rulers' menu.
    window().ChangerUnite(TUnite::uMm);
    // Set before showMenu() is called, so that the choice is made while the menu is open. The menu
    // is closed here as well, whether or not the item was found.
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* item : menu->actions()) {
            if (item->text() == "[ Echelle du folio ]")
                item->trigger();
        }
        menu->close();
    });
    window().rulers().showMenu();
    pointAt({4400, 2400});
    // 40 mm on paper at a scale of 0.5 is 40 / 0.5 = 80 mm on the real cabinet; the brackets mark
    // a length at the folio's scale.
    EXPECT_EQ(panel("Pan0"), "[ 80 mm ]");
    EXPECT_EQ(panel("Pan1"), "[ 40 mm ]");
}

TEST_F(Navigation, AtTheFoliosScaleTheRulersReadTheRealCabinetsLengths)
{
    TArmoire halved = everyKindCabinet();
    halved.settings().Origine = {400, 400};
    halved.ListFo[0].Echelle.Facteur = 0.5;
    open(std::move(halved));
    window().ChangerUnite(TUnite::uMm);
    window().rulers().setVisible(true);
    const auto* ruler = window().findChild<TRegleHori*>("RH");
    ASSERT_NE(ruler, nullptr);
    // Marks without a number have an empty text and are left out, so the lists compare only what
    // can be read on the ruler.
    const auto labels = [ruler] {
        std::vector<double> values;
        for (const QString& text : ruler->scale().Texte) {
            if (!text.isEmpty())
                values.push_back(text.toDouble());
        }
        return values;
    };

    QStringList units;
    QTimer::singleShot(0, [&units] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        // Only the first four entries are the units; the entries after them are not compared.
        for (const QAction* item : menu->actions().mid(0, 4))
            units.push_back(item->text());
        menu->close();
    });
    window().rulers().showMenu();
    EXPECT_EQ(units, QStringList({"Mm", "Cm", "Inch", "P/r repères"}));

    const std::vector<double> onPaper = labels();
    // With no labels at all the comparisons below would hold for empty lists and prove nothing.
    ASSERT_GE(onPaper.size(), 2u);
    window().ChangerEchelleAffichage(TEchelleAffichage::eaEchelleF);
    std::vector<double> doubled;
    for (const double value : onPaper)
        doubled.push_back(2 * value);
    // The marks stay where they are and only their numbers change, so the two lists match entry by
    // entry: 20 on paper would read 40.
    EXPECT_EQ(labels(), doubled) << "1:2, so each paper millimetre is two real ones";

    // Going back to paper lengths must restore the first labels exactly, so the change of scale
    // leaves nothing behind on the ruler.
    window().ChangerEchelleAffichage(TEchelleAffichage::eaEchelle1);
    EXPECT_EQ(labels(), onPaper);
}

} // namespace quimbel::mokran
