/*
 * Checks what the user sees before printing and what reaches the sheet. The window tests set the
 * fake printer, then choose or hover over a folio and look at the warning, the picture or the
 * hint. The others call the layout functions directly or build an OptionTab on a bare widget, and
 * paint into a recorder whose texts can be searched. PrintChoices links the two halves: the tab
 * turns its ticks into choices, and paintSheet draws by them.
 */
#include "tessup_test.h"

#include "core/editor/panels/folio_preview_panel.h"
#include "core/foundation/settings/folder_options.h"
#include "core/render/cabinet/recorded_shapes.h"
#include "core/render/paint_order.h"
#include "core/render/text_resolver.h"
#include "core/widgets/controls/paint_box.h"
#include "core/widgets/form/form.h"
#include "project_printer/preview/folio_hint.h"
#include "project_printer/window/option_tab.h"

#include <QApplication>
#include <QListWidget>
#include <QPainter>

#include <gmock/gmock.h>

namespace quimbel::tessup {
namespace {

TEST_F(TessupTest, APageWiderThanThePrinterByMoreThanHalfAMillimetreIsTooSmall)
{
    struct Case {
        int wider;
        const char* warning;
    };
    const TPage printerPaper = printer.paper;
    // Sizes are in hundredths of a millimetre, so 100 is 1 mm too wide and warns, while 40 is 0.4
    // mm and stays within the tolerance.
    for (const Case& expected : {Case{100, "Page trop petite"}, Case{40, ""}}) {
        TPage shown = printerPaper;
        shown.X += expected.wider;
        EXPECT_EQ(checkPage(shown, printerPaper, printerPaper).warning(), expected.warning)
            << expected.wider;
    }
    // The page size equals the printer's here, so the reduced margin alone causes the warning.
    TPage narrow = printerPaper;
    narrow.mG = 300;
    EXPECT_EQ(checkPage(narrow, printerPaper, printerPaper).warning(), "Marges trop petites");
}

TEST_F(TessupTest, TheTabPreviewWarnsOfASmallPrinterAndLeavesOutUntickedKinds)
{
    openBoth();
    // The paper is set before the folio is chosen, because choosing is what makes the tab compare
    // the page with the printer. This paper is 200 mm wide, too small for the schematic folio.
    printer.paper = {.X = 20000, .Y = 29700};
    ui.click("RBPage1Sch");
    ui.choose("LBFolioSch", 0);
    EXPECT_TRUE(ui.isShown("PanAvertissementSch"));
    EXPECT_EQ(ui.text("PanAvertissementSch"), "Page trop petite");
    ui.gallery("tessup_schematic_tab");
    printer.paper = {.X = 29700, .Y = 42000};
    ui.click("RBPage1Arm").choose("LBFolioArm", 0);
    EXPECT_FALSE(ui.isShown("PanAvertissementArm"));
    ui.gallery("tessup_cabinet_tab");

    ui.click("RBPage2Sch");
    // Without a printer there is no paper to compare with, and the preview draws a plain box
    // instead of the folio.
    printer.present = false;
    ui.choose("LBFolioSch", 1);
    QImage shown(400, 300, QImage::Format_RGB32);
    QPainter painter(&shown);
    // The viewport is painted into an image of known size, so a pixel near the corner can be read
    // without a screen.
    ui.get<FolioPreview>("ApercuSch").picture()->viewport()->render(&painter);
    EXPECT_EQ(shown.pixelColor(2, 2), QColor(192, 192, 192)) << "a silver box with its message";
}

TEST(FolioHint, AHintNearTheCornerMovesUpAndLeftAndKeepsItsSize)
{
    const QRect desktop(0, 0, 1366, 768);
    struct Case {
        QRect wanted;
        QPoint placed;
    };
    // A hint that would cross the right or bottom edge is pushed back by its own size: 1366 - 400
    // = 966 and 768 - 283 = 485. Negative positions become 0, and one that fits is unchanged.
    for (const Case& expected :
         {Case{{1200, 600, 400, 283}, {966, 485}}, Case{{100, 100, 400, 283}, {100, 100}},
          Case{{-20, -10, 283, 400}, {0, 0}}})
        EXPECT_EQ(keptOnDesktop(expected.wanted, desktop), expected.placed) << expected.wanted.x();
}

TEST_F(TessupTest, HoveringAMergedLineShowsItsFolioFourHundredPixelsWide)
{
    openBoth();
    ui.click("BtnToutDroiteArm");
    auto& merged = ui.get<QListWidget>("LBFusion");
    QTest::mouseMove(merged.viewport(), merged.visualItemRect(merged.item(1)).center());
    QWidget* hint = nullptr;
    // The hint is a window of its own and not a child of the main window, so it is looked for by
    // name among the top-level widgets.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == "HintFolio")
            hint = widget;
    }
    ASSERT_NE(hint, nullptr);
    // The hint may appear after a delay, hence the wait. Hiding it, further down, has to happen at
    // once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return hint->isVisible(); }));
    EXPECT_EQ(hint->width(), 400) << "a landscape cabinet folio";
    test::saveToGallery(hint->grab().toImage(), "tessup_hint");
    // Two pixels above the bottom of the list lies below its last line, so the mouse is still in
    // the list but over no entry.
    QTest::mouseMove(merged.viewport(), {2, merged.viewport()->height() - 2});
    EXPECT_FALSE(hint->isVisible()) << "no line under the mouse";
}

TEST(TessupPrintedSheet, TheVersionWatermarkIsPrintedRightAlignedWhenTheSuiteAsksForIt)
{
    // The static initialiser prepares the core once, even if this test is repeated in the same
    // process.
    static const bool prepared = (prepareCore(), true);
    (void)prepared;
    TSchema schema = Sketch(1).schema();
    // Paints the sheet afresh at each call, so a changed option takes effect, and returns the
    // alignment of the watermark, or nothing when it was not painted.
    const auto watermark = [&] {
        const ShapeRecorder recorder = recorded({}, [&](const PaintContext& context) {
            paintSheet(context, {&schema, 0}, PrintChoices{.options = {.order = PaintOrder()}});
        });
        for (const RecordedText& text : recorder.texts) {
            if (text.text.text.startsWith("Zarvel "))
                return std::optional(text.text.align);
        }
        return std::optional<int>();
    };
    ASSERT_TRUE(watermark().has_value());
    EXPECT_EQ(*watermark(), 2) << "right-aligned";
    OptionDossier.InclureFiligraneVersion = false;
    EXPECT_FALSE(watermark().has_value());
    // The option is shared by the whole process, so it is switched on again for later tests.
    OptionDossier.InclureFiligraneVersion = true;
}

TEST(TessupOptionTab, UntickedKindsLeaveThePrintOrderInBothPasses)
{
    TOption options;
    QWidget page;
    const TextResolver shownAsWritten;
    // The tab needs its five callbacks, but this test looks only at the choices, so they do
    // nothing.
    OptionTab tab(Form(&page), TNatureFolio::nfSchema, options, shownAsWritten,
                  {[] {}, [] {}, [](int) {}, [] {}, [] {}});
    test::Ui ui(page);
    // One tick box governs two paint kinds, the outline and the text of symbols. Both must leave
    // the order while the other kinds keep their places.
    ui.check("CBSch1", false);
    const PaintOrder order = tab.choices().options.order.value();
    EXPECT_FALSE(order.contains(PaintKind::SymboleContour));
    EXPECT_FALSE(order.contains(PaintKind::SymboleTexte));
    EXPECT_TRUE(order.contains(PaintKind::FilBus));
    EXPECT_EQ(order.indexOf(PaintKind::ImageAP), 0) << "the stored order stands";
    EXPECT_FALSE(tab.present().at(int(PaintKind::SymboleContour)));
}

/// The title-block texts that the option tab's choices paint on folio 0.
QStringList paintedTitleBlock(const FolioDocument& document, TNatureFolio nature)
{
    // Starts from the default options, so the tab's ticks do not depend on an ini file.
    TOption options = InitialiserOptionsDefautZVP();
    QWidget page;
    const TextResolver shownAsWritten;
    const OptionTab tab(Form(&page), nature, options, shownAsWritten,
                        {[] {}, [] {}, [](int) {}, [] {}, [] {}});
    const PrintChoices choices = tab.choices();
    const ShapeRecorder recorder = recorded(choices.options, [&](const PaintContext& context) {
        paintSheet(context, {&document, 0}, choices);
    });
    QStringList texts;
    for (const RecordedText& text : recorder.texts)
        texts << text.text.text;
    return texts;
}

TEST(TessupOptionTab, TitleBlocksShowTheNumbersOfTheMergedOrder)
{
    static const bool prepared = (prepareCore(), true);
    (void)prepared;
    TSchema schema = Sketch(1).schema();
    TArmoire cabinet;
    cabinet.ListFo.push_back(TFolioMK());
    for (FolioDocument* document : std::initializer_list<FolioDocument*>{&schema, &cabinet}) {
        // Code 0 is a folio number and code 5 a folio count. In a one-folio document a recomputed
        // number would be 1, so finding "7" and "012" shows that the stored texts are painted as
        // they are.
        for (const auto& [code, stored] : {std::pair(0, "7"), std::pair(5, "012")}) {
            TTexte field(0, {1000 * code, 20000}, stored, "", 0, {});
            field.IndexChamp = code;
            document->folio(0).LCartoucheTex.push_back(field);
        }
    }
    // A superset is enough, since the sheet may paint other texts as well.
    EXPECT_THAT(paintedTitleBlock(schema, TNatureFolio::nfSchema),
                testing::IsSupersetOf({"7", "012"}));
    EXPECT_THAT(paintedTitleBlock(cabinet, TNatureFolio::nfArmoire),
                testing::IsSupersetOf({"7", "012"}));
}

} // namespace
} // namespace quimbel::tessup
