/*
 * Drives the shared editor window, move tool and block tool on a document that holds one symbol. A
 * minimal window serves as the symbol host, while small pin-only handlers and a block site connect
 * the tools to the symbol. Simulated mouse events go from the view's surface to the current tool,
 * whose edits change the symbol and enter the undo history. The tests then check positions, zoom,
 * scrolling and undo counts.
 */
#include "core/editor/files/document_saver.h"
#include "core/editor/host/symbol_host.h"
#include "core/editor/picking/symbol_picker.h"
#include "core/editor/tools/block/block_tools.h"
#include "core/editor/tools/editing/editing_tools.h"
#include "core/editor/window/editor_window.h"
#include "core/foundation/geometry/transform.h"
#include "core/foundation/options/editor_options.h"
#include "core/model/symbol/symbol_file.h"
#include "core/render/paint_context.h"
#include "core/render/paint_options.h"
#include "core/render/symbol/symbol_painter.h"
#include "thirteen_steps.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QTest>

namespace quimbel {

static constexpr int drawableExtent = 356700;

/// The least window that holds one symbol: what the symbol editor's window builds on.
class OneSymbolWindow final : public EditorWindow, public SymbolHost {
public:
    OneSymbolWindow(TSymbole symbol, EditorOptions& options)
        : EditorWindow(std::make_unique<SymbolDocument>(std::move(symbol)), false, options,
                       test::thirteenSteps()),
          options_(options)
    {
        // Called in the constructor body, when options_, views_ and origin_ are already built, so
        // the overrides that use them can be reached.
        start();
    }
    // The host's users are dropped while this object is still whole; after this body the members
    // and overrides they may rely on are gone.
    ~OneSymbolWindow() override { dropHostUsers(); }

    const SymbolDocument& document() const override
    {
        // The cast holds because the constructor gives the base class a SymbolDocument.
        return static_cast<const SymbolDocument&>(ownedDocument());
    }
    SymbolDocument& documentWithoutUndo() override
    {
        return static_cast<SymbolDocument&>(ownedDocument());
    }
    EditorOptions& options() const override { return options_; }
    PaintOptions paintOptions() const override { return {}; }
    TPoint referenceOrigin() const override { return origin_; }
    DocumentSaver saver() override
    {
        // The writer captures the window and reads the symbol when it is called, so it saves the
        // current state but must not outlive the window.
        return {*this,
                {.extension = ".xsy",
                 .write = [this](const QString& path) { writeSymbolFile(symbol(), path); }},
                false};
    }
    void ChangerOrigine(TPoint origin) override { origin_ = origin; }

protected:
    // Index 0 is the 400-unit step, 4 mm, which the expected positions below rely on.
    int initialSnap() const override { return 0; }
    ViewHistory& viewHistory() override { return views_; }
    void AppliquerVueInitiale() override
    {
        Btn_ZoomSchemaEntier();
        settle(false);
    }
    std::optional<TTaille> drawingExtent() const override { return symbol().CalculerTaille(); }
    TPoint extent() const override { return {drawableExtent, drawableExtent}; }
    void paintContents(QPainter& painter) override
    {
        // The background is filled in pixels over the whole viewport, before the symbol is drawn
        // with the view's transform.
        painter.fillRect(QRectF(QPointF(), viewport().size), Qt::white);
        paint(PaintContext(painter, viewport().transform(), paintOptions()), symbol());
    }

private:
    EditorOptions& options_;
    ViewHistory views_;
    TPoint origin_;
};

/// Moves one pin, snapped as the view says.
class PinDrag : public LiveDrag {
public:
    // The edit belongs to the base class and so exists before pin_ is bound to the pin it hands
    // out for changing. The grip reads pin_.Pos, so pin_ must stay declared before grip_.
    PinDrag(SymbolHost& host, int index, const PointerEvent& grab)
        : LiveDrag(host, "Déplacer une broche"), pin_(edit().change(host.symbol().LBr.at(index))),
          grip_(pin_.Pos, grab)
    {
    }

    // The position is assigned, not added to, so successive moves do not pile up rounding errors.
    void move(const PointerEvent& event) override { pin_.Pos = grip_.followConstrained(event); }

private:
    TBroche& pin_;
    AnchorGrip grip_;
};

using MoveHandlers = Handlers<SymbolHost, SymbolPicker, MoveTarget>;

// Finding the pin changes nothing: the drag, and with it the edit, is created only when act runs.
// An empty result means that there is no pin at this place.
static std::optional<MoveTarget> movePin(const MoveHandlers::HostPick& pick)
{
    const Hit<TBroche> pin = pick.picker.ChercherBroche();
    if (!pin)
        return std::nullopt;
    // Index and event are captured by value, as the pick may be gone when the action runs; the
    // host is held by reference and must outlive it.
    return MoveTarget{.cursor = Cursor::DEPLACER,
                      .act = [&host = pick.host, index = pin.index, grab = pick.event] {
                          return std::make_unique<PinDrag>(host, index, grab);
                      }};
}

/// The pins that lie in a rectangle, as copies that remember where they were taken.
class PinBlock : public EditorBlock {
public:
    // Runs parallel to copies: entry n holds the index in the symbol of the pin copied as entry n.
    // Both must be filled together.
    std::vector<int> taken;
    std::vector<TBroche> copies;
    TPoint handle_;

    TPoint handle() const override { return handle_; }
    void Deplacer(TPoint move) override
    {
        // The handle moves by the same amount as the copies, so it keeps its place relative to
        // them. The symbol itself is not touched.
        handle_ = handle_ + move;
        for (TBroche& pin : copies)
            pin.Pos = pin.Pos + move;
    }
    void Tourner(TPoint) override {}
    bool IsVide() const override { return copies.empty(); }
    QSet<const TVisible*> originals() const override { return {}; }
    void EcrireFichier(const QString&) const override {}
};

/// Moves pins only; the block tools ask for nothing else here.
class PinSite : public BlockSite {
public:
    explicit PinSite(SymbolHost& host) : host_(host) {}

    std::unique_ptr<EditorBlock> take(TPoint corner1, TPoint corner2,
                                      const BlockChoice&) const override
    {
        auto block = std::make_unique<PinBlock>();
        // Normalizing lets the band be drawn in any direction; a rectangle with negative width or
        // height would otherwise contain no pins.
        const QRect area = QRect(toQPoint(corner1), toQPoint(corner2)).normalized();
        for (int index = 0; index < int(host_.symbol().LBr.size()); ++index) {
            const TBroche& pin = host_.symbol().LBr[index];
            if (area.contains(toQPoint(pin.Pos))) {
                block->taken.push_back(index);
                block->copies.push_back(pin);
            }
        }
        block->handle_ = corner1;
        // A band that catches no pin gives a null pointer, not an empty block.
        return block->IsVide() ? nullptr : std::move(block);
    }
    void paint(const PaintContext&, const EditorBlock&) const override {}
    // Moving a block must not paste or delete, so reaching this method or deleteOriginals fails
    // the test.
    void place(EditorBlock&, const QString&, int&) override { ADD_FAILURE(); }
    void replaceOriginals(const EditorBlock& block, const QString& operation) override
    {
        // The cast relies on the block coming from take(), which makes nothing but PinBlock.
        const auto& pins = static_cast<const PinBlock&>(block);
        // One edit covers all the pins, so a move of several is a single undo step. The stored
        // indexes are right only if no pin was added, removed or reordered since take().
        SymbolEdit edit(host_, operation);
        for (std::size_t index = 0; index < pins.taken.size(); ++index)
            edit.document().symbol().LBr.at(pins.taken[index]) = pins.copies[index];
        edit.commitIfChanged();
    }
    bool deleteOriginals(const EditorBlock&, const QString&, const QString&) override
    {
        ADD_FAILURE();
        return false;
    }
    QString inventory(const EditorBlock&) const override { return {}; }

private:
    static QPoint toQPoint(TPoint point) { return {point.X, point.Y}; }

    SymbolHost& host_;
};

// The pins lie 1600 units apart on one vertical line, with the origin halfway: (100000 + 101600) /
// 2 = 100800. That is far enough for a small band or a click to reach only one of them.
static TSymbole twoPins()
{
    TSymbole symbol;
    symbol.Origine = {100000, 100800};
    for (const TPoint point : {TPoint{100000, 100000}, TPoint{100000, 101600}}) {
        TBroche pin;
        pin.Pos = pin.PosNom = pin.PosNum = point;
        symbol.LBr.push_back(pin);
    }
    return symbol;
}

class SymbolWindow : public testing::Test {
protected:
    SymbolWindow()
    {
        // The window is already built at this point; it sees the change because it keeps a
        // reference to these options.
        options.Souris.ClicSourisDeplacer = true;
        // The tests use fixed pixel positions up to 460, so the window must be large enough to
        // contain them.
        window.resize(800, 600);
        window.show();
    }

    QWidget* surface() const { return window.view().viewport(); }
    /// At zoom 2, one pixel is ten model units, from (96000, 96000) at the top left.
    void lookAtTheCorner()
    {
        ASSERT_TRUE(window.ChangerZoom(2, false));
        // Scrolling is counted in pixels: 9600 pixels at ten units each put 96000 at the corner.
        window.scrollTo({9600, 9600});
    }

    // Declared before window, which refers to it, so it is built first and destroyed last.
    EditorOptions options;
    OneSymbolWindow window{twoPins(), options};
};

TEST_F(SymbolWindow, OpensOnTheWholeSymbolAndZoomsWithinItsLimits)
{
    // A reference to the live viewport, so the later checks see each zoom without fetching it
    // again. The one-pixel tolerance below allows for rounding in the scroll position.
    const Viewport& view = window.viewport();
    const QPointF centre = view.ModeleVersEcran(MilieuDeuxPoints(
        window.symbol().CalculerTaille().Min(), window.symbol().CalculerTaille().Max()));
    EXPECT_NEAR(centre.x(), view.centre().x(), 1);
    EXPECT_NEAR(centre.y(), view.centre().y(), 1);

    // Both limits, 300 and 0.1, are themselves allowed. A zoom beyond them returns false and
    // leaves the current one as it was.
    EXPECT_TRUE(window.ChangerZoom(300, false));
    EXPECT_FALSE(window.ChangerZoom(301, false));
    EXPECT_EQ(view.Zoom, 300);
    EXPECT_TRUE(window.ChangerZoom(0.1, false));
    EXPECT_FALSE(window.ChangerZoom(0.09, false));
    EXPECT_EQ(view.Zoom, 0.1);

    window.Btn_VuePrecedente(); // The whole symbol, as it opened.
    EXPECT_NE(view.Zoom, 0.1);
}

TEST_F(SymbolWindow, TheSharedMoveToolDragsAPinToTheSnapAndOneUndoPutsItBack)
{
    lookAtTheCorner();
    window.setTool(std::make_unique<MoveTool>(window, MoveHandlers::inOrder(window, {movePin})));

    // Pixel 400 is 96000 + 400 × 10 = 100000, exactly on the first pin.
    QTest::mousePress(surface(), Qt::LeftButton, {}, {400, 400});
    QTest::mouseMove(surface(), {441, 439});
    QTest::mouseRelease(surface(), Qt::LeftButton, {}, {441, 439});
    // Moved by 410 and 390 units, then snapped to 4 mm.
    EXPECT_EQ(window.symbol().LBr[0].Pos, (TPoint{100400, 100400}));
    EXPECT_EQ(window.symbol().LBr[1].Pos, (TPoint{100000, 101600}));
    // Press, move and release together make one undo step, however many moves came between.
    EXPECT_EQ(window.history().undoCount(), 1);
    EXPECT_TRUE(window.history().isModified());

    window.MenuEditionAnnuler();
    EXPECT_EQ(window.symbol().LBr[0].Pos, (TPoint{100000, 100000}));
}

TEST_F(SymbolWindow, APressThatFindsNothingMarksNothing)
{
    lookAtTheCorner();
    window.setTool(std::make_unique<MoveTool>(window, MoveHandlers::inOrder(window, {movePin})));
    // Pixel 100 is 97000 in the model, 3000 units from the nearest pin on each axis, so the
    // handler finds nothing and no edit is opened.
    QTest::mouseClick(surface(), Qt::LeftButton, {}, {100, 100});
    EXPECT_EQ(window.history().undoCount(), 0);
    EXPECT_FALSE(window.history().isModified());
}

TEST_F(SymbolWindow, SnapsByTheEditorsOwnTable)
{
    lookAtTheCorner();
    struct Case {
        int snap;
        int pixel;
        int expected;
    };
    // At 4 mm, 2.1 mm past a step goes up and 1.9 mm down; 25 mils round their halves to even.
    const Case cases[] = {{0, 21, 96400}, {0, 19, 96000}, {8, 10, 96076}, {11, 16, 96300}};
    // Step 8 is 63.5: pixel 10 is 96100, the nearest multiple is 1513 × 63.5 = 96075.5, and the
    // half goes to the even 96076. Step 11 is 300: pixel 16 is 96160, which goes up to 96300.
    for (const Case c : cases) {
        window.ChangerAccro(c.snap);
        QTest::mouseMove(surface(), {c.pixel, c.pixel});
        EXPECT_EQ(window.view().pointer().snapped, (TPoint{c.expected, c.expected})) << c.snap;
    }
    window.ChangerAccro(8);
    EXPECT_TRUE(window.viewport().inInches());
    // The grid follows the unit of the step: a step in mils brings the 254 grid.
    EXPECT_EQ(window.viewport().PasGrille, 254);
}

TEST_F(SymbolWindow, TheMiddleButtonPansOverAnyTool)
{
    lookAtTheCorner();
    QTest::mousePress(surface(), Qt::MiddleButton, {}, {300, 300});
    QTest::mouseMove(surface(), {250, 260});
    QTest::mouseRelease(surface(), Qt::MiddleButton, {}, {250, 260});
    // The drawing follows the pointer: going 50 pixels left and 40 up raises the scroll from 9600
    // to 9650 and 9640. Panning is not an edit, so the history stays empty.
    EXPECT_EQ(window.viewport().scroll, (QPoint{9650, 9640}));
    EXPECT_EQ(window.history().undoCount(), 0);
}

} // namespace quimbel

namespace quimbel {

TEST_F(SymbolWindow, TheSharedBlockToolsMoveAPartOfTheSymbolThroughItsOwnSite)
{
    lookAtTheCorner();
    window.setTool(std::make_unique<MoveBlockTool>(window, std::make_shared<PinSite>(window)));

    // A band around the first pin only, then a drop 4 mm to the right.
    QTest::mousePress(surface(), Qt::LeftButton, {}, {380, 380});
    // The band's corners are 99800 and 100200 in model units on both axes: around the pin at
    // 100000, well clear of the one at 101600.
    QTest::mouseMove(surface(), {420, 420});
    QTest::mouseRelease(surface(), Qt::LeftButton, {}, {420, 420});
    // After the band the tool holds copies and waits for the drop; the symbol has not changed, so
    // there is nothing to undo yet.
    EXPECT_TRUE(window.tool().isBusy());
    EXPECT_EQ(window.history().undoCount(), 0);
    QTest::mouseMove(surface(), {460, 420});
    // The pointer has gone 40 pixels right, which is 400 units or one snap step. The click drops
    // the block, and only then are the original pins replaced.
    QTest::mouseClick(surface(), Qt::LeftButton, {}, {460, 420});

    EXPECT_EQ(window.symbol().LBr[0].Pos, (TPoint{100400, 100000}));
    EXPECT_EQ(window.symbol().LBr[1].Pos, (TPoint{100000, 101600}));
    EXPECT_EQ(window.history().undoCount(), 1);
    window.MenuEditionAnnuler();
    EXPECT_EQ(window.symbol().LBr[0].Pos, (TPoint{100000, 100000}));
}

} // namespace quimbel
