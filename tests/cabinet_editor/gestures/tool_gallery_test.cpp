/*
 * Draws one folio with the cabinet's drawing tools, moves a symbol, pulls a zone's corner, and
 * photographs the result. Three helpers cover the usual ways of working: two clicks, two clicks
 * with a caption dialog, and one click after a dialog. All steps act on the same window and add to
 * the same document, so the counts at the end depend on every step before them.
 */
#include "cabinet_gesture.h"
#include "laid_out_cabinet.h"
#include "support/widgets/ui.h"

namespace quimbel::mokran {

namespace {

class ToolGallery : public MokranTest {
protected:
    // The pointer is moved to the second point before the click there, as a user's would be. No
    // Escape follows, so the next run() has to take over from whatever state this tool is left in.
    void twoClicks(Cmd tool, TPoint first, TPoint second)
    {
        run(tool);
        click(first);
        moveTo(second);
        click(second);
    }

    // The dialog's answer is registered first, because the dialog opens somewhere within the
    // gesture that follows.
    void captioned(Cmd tool, TPoint first, TPoint second, const QString& caption)
    {
        test::expectDialog("Dlg106", [=](test::Ui& ui) { ui.type("Edit1", caption).ok(); });
        twoClicks(tool, first, second);
    }

    void placed(Cmd tool, const QString& dialog, const QString& control, const QString& text,
                TPoint at)
    {
        test::expectDialog(dialog, [=](test::Ui& ui) { ui.type(control, text).ok(); });
        run(tool);
        moveTo(at);
        click(at);
    }
};

TEST_F(ToolGallery, AFolioWithWhatEachToolMakes)
{
    open(laidOutCabinet());
    twoClicks(Cmd::Rectangle, {2000, 18000}, {6000, 20000});
    twoClicks(Cmd::RoundedRectangle, {8000, 18000}, {12000, 20000});
    twoClicks(Cmd::Circle, {14000, 19000}, {17000, 19000});
    twoClicks(Cmd::Line, {2000, 22000}, {6000, 23000});
    captioned(Cmd::FunctionBlock, {8000, 22000}, {12000, 24000}, "Alimentation");
    captioned(Cmd::Arrow, {14000, 22000}, {18000, 22000}, "Sortie");
    twoClicks(Cmd::Curve, {2000, 25000}, {6000, 25000});
    twoClicks(Cmd::ReservedZone, {12000, 7000}, {18000, 10000});
    placed(Cmd::Text, "Dlg105ZV", "Edit1", "Armoire A1", {8000, 26000});
    placed(Cmd::TextZone, "Dlg131ZV", "Memo", "Zone de texte", {12000, 26000});
    placed(Cmd::Note, "DlgNote", "Memo", "A revoir", {17000, 25000});
    test::expectDialog("Dlg145", [](test::Ui& ui) { ui.ok(); });
    run(Cmd::Table);
    moveTo({12000, 12000});
    click({12000, 12000});

    run(Cmd::Move);
    click(coilBody);
    moveTo(coilBody + TPoint{2000, 2000});
    click(coilBody + TPoint{2000, 2000});
    // The zone's corner is pulled with the button held down, whereas the coil above is taken by
    // one click and put down by another.
    press(zoneBottomRight);
    moveTo({10000, 17000});
    release({10000, 17000});
    // Parks the pointer clear of everything drawn here, which starts at X 2000, before the
    // photograph.
    moveTo({1000, 1000});

    EXPECT_EQ(cabinet().ListDst.size(), 4);
    EXPECT_EQ(cabinet().ListDat.size(), 2);
    // The ReservedZone tool drew one of the two; the other came with laidOutCabinet() and had its
    // corner pulled.
    EXPECT_EQ(cabinet().ListZr.size(), 2);
    EXPECT_EQ(cabinet().ListTab.size(), 1);
    run(Cmd::WholeFolio);
    photograph("mokran_tools_folio");
}

} // namespace

} // namespace quimbel::mokran
