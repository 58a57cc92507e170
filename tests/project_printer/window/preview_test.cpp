#include "tessup_test.h"

#include "core/editor/panels/folio_preview_panel.h"
#include "core/render/paint_order.h"
#include "core/widgets/controls/paint_box.h"
#include "core/widgets/form/form.h"
#include "project_printer/window/option_tab.h"

#include <QPainter>

namespace quimbel::tessup {
namespace {

TEST_F(TessupTest, APageWiderThanThePrinterByMoreThanHalfAMillimetreIsTooSmall)
{
    struct Case {
        int wider;
        const char* warning;
    };
    const TPage printerPaper = printer.paper;
    for (const Case& expected : {Case{100, "Page trop petite"}, Case{40, ""}}) {
        TPage shown = printerPaper;
        shown.X += expected.wider;
        EXPECT_EQ(checkPage(shown, printerPaper, printerPaper).warning(), expected.warning)
            << expected.wider;
    }
    TPage narrow = printerPaper;
    narrow.mG = 300;
    EXPECT_EQ(checkPage(narrow, printerPaper, printerPaper).warning(), "Marges trop petites");
}

TEST_F(TessupTest, TheTabPreviewWarnsOfASmallPrinterAndLeavesOutUntickedKinds)
{
    openBoth();
    printer.paper = {.X = 20000, .Y = 29700};
    ui.click("RBPage1Sch");
    ui.choose("LBFolioSch", 0);
    EXPECT_TRUE(ui.isShown("PanAvertissementSch"));
    EXPECT_EQ(ui.text("PanAvertissementSch"), "Page trop petite");
    ui.gallery("tessup_schematic_tab");

    ui.click("RBPage2Sch");
    printer.present = false;
    ui.choose("LBFolioSch", 1);
    QImage shown(400, 300, QImage::Format_RGB32);
    QPainter painter(&shown);
    ui.get<FolioPreview>("ApercuSch").picture()->viewport()->render(&painter);
    EXPECT_EQ(shown.pixelColor(2, 2), QColor(192, 192, 192)) << "a silver box with its message";
}

TEST(TessupOptionTab, UntickedKindsLeaveThePrintOrderInBothPasses)
{
    TOption options;
    QWidget page;
    OptionTab tab(Form(&page), TNatureFolio::nfSchema, options, {[] {}, [] {}, [](int) {}});
    test::Ui ui(page);
    ui.check("CBSch1", false);
    const PaintOrder order = tab.choices().options.order.value();
    EXPECT_FALSE(order.contains(PaintKind::SymboleContour));
    EXPECT_FALSE(order.contains(PaintKind::SymboleTexte));
    EXPECT_TRUE(order.contains(PaintKind::FilBus));
    EXPECT_EQ(order.indexOf(PaintKind::ImageAP), 0) << "the stored order stands";
    EXPECT_FALSE(tab.present().at(int(PaintKind::SymboleContour)));
}

} // namespace
} // namespace quimbel::tessup
