/*
 * Drives the viewer's folder browsing: the grid of symbols, the standard filter, the single symbol
 * view and the two kinds of library. The layout tests grab the gallery as an image and find its
 * parts by colour, with blue for the dimension line, red for pins and black for the name. rowsOf
 * reduces one cell to a few row numbers, which the tests then compare from top to bottom.
 */
#include "core/editor/library/entry_list.h"
#include "core/editor/library/library_browser.h"
#include "core/editor/library/symbol_gallery.h"
#include "core/foundation/style/color.h"
#include "viewer_test.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>

#include <algorithm>

namespace quimbel::ombrix {
namespace {

TEST(NemaIecFilter, KeepsTheChosenStandardAndTheNeutralNames)
{
    struct Case {
        const char* name;
        NemaIecFilter filter;
        bool kept;
    };
    // A name without a mark passes under both standards. The mark is case sensitive: relais_nema
    // counts as neutral and so survives the IEC filter.
    const Case cases[] = {
        {"relais_NEMA", NemaIecFilter::nema, true}, {"relais_NEMA", NemaIecFilter::iec, false},
        {"relais_IEC", NemaIecFilter::nema, false}, {"relais_IEC", NemaIecFilter::iec, true},
        {"relais", NemaIecFilter::nema, true},      {"relais", NemaIecFilter::iec, true},
        {"relais_nema", NemaIecFilter::iec, true},  {"relais_IEC", NemaIecFilter::all, true},
    };
    for (const Case& test : cases)
        EXPECT_EQ(passesNemaIecFilter(test.name, test.filter), test.kept)
            << test.name << " " << int(test.filter);
}

class Browsing : public ViewerTest {};

TEST_F(Browsing, AFolderFillsTheGridAndTheFilterHidesTheOtherStandard)
{
    window.browser().select(1, "Relais", {});
    EXPECT_EQ(ui.text("LabNb"), "[ 3 ]");
    EXPECT_EQ(ui.text("LabDir2"), "Relais");
    auto& gallery = ui.get<SymbolGallery>("SBPTous");
    EXPECT_EQ(gallery.paths().size(), 3);
    ui.check("CBNom").check("CBTaille").gallery("ombrix_grid");

    ui.click("BtnFiltreNema");
    EXPECT_EQ(ui.items("FLB"), QStringList({"relais tempo", "relais_NEMA"}));
    // The two filter buttons exclude each other: pressing this one releases the other, and
    // pressing it again brings back the full list.
    ui.click("BtnFiltreIec");
    EXPECT_EQ(ui.items("FLB"), QStringList({"relais tempo", "relais_IEC"}));
    EXPECT_FALSE(ui.isChecked("BtnFiltreNema"));
    ui.click("BtnFiltreIec");
    EXPECT_EQ(ui.items("FLB").size(), 3);

    ui.click("BitBtn3");
    // Each name ends with a carriage return, the last one included. The space sorts before the
    // underscore, which puts relais tempo first.
    EXPECT_EQ(QApplication::clipboard()->text(), "relais tempo\rrelais_IEC\rrelais_NEMA\r");
}

TEST_F(Browsing, ASymbolClickedShowsItAloneWithItsFields)
{
    window.browser().select(1, "Relais", "relais tempo");
    EXPECT_EQ(window.modeVisu(), TModeVisu::mvUn);
    EXPECT_EQ(ui.text("LabSym1"), "relais tempo");
    EXPECT_TRUE(ui.text("LabSym2").startsWith("KT / "));
    ui.gallery("ombrix_symbol");

    // An empty symbol name selects the folder itself, which brings the viewer back from the single
    // symbol to the grid.
    window.browser().select(1, "Bobines", {});
    EXPECT_EQ(window.modeVisu(), TModeVisu::mvTous);
    EXPECT_EQ(window.ListeCourante().size(), 1);
}

TEST_F(Browsing, TheElectronicKindHidesTheStandardsAndHasNoFourthFolder)
{
    ui.click("RBQH");
    EXPECT_FALSE(ui.isShown("BtnFiltreNema"));
    EXPECT_FALSE(ui.isShown("BtnLib"));
    // The fourth folder button stays but says it is empty, since this kind has no folder to give
    // it.
    EXPECT_EQ(ui.get<QWidget>("SB4").toolTip(), "(vide)");
    EXPECT_TRUE(ui.isEnabled("BitBtnEmp"));
    ui.click("RBZV");
    EXPECT_FALSE(ui.isEnabled("BitBtnEmp"));
}

} // namespace
} // namespace quimbel::ombrix

namespace quimbel::ombrix {
namespace {

/// The rows that a drawing's pin marks and the blue dimension line cover in one grid cell.
struct CellRows {
    // Rows are image pixels counted downward, so a larger number lies lower. A value of -1 means
    // that nothing of that colour was found.
    int captionBottom = -1;
    int highestPin = -1;
    int lowestPin = -1;
    int dimensionTop = -1;
};

// The colour must clearly dominate, not merely lead: pure blue gives 255 against 40 and passes,
// while a grey of 128 would need more than 296. The added 40 also rules out near-black pixels.
bool isBlue(QColor colour)
{
    return colour.blue() > 2 * std::max(colour.red(), colour.green()) + 40;
}

bool isRed(QColor colour)
{
    return colour.red() > 2 * std::max(colour.green(), colour.blue()) + 40;
}

// Looks at the strongest channel, so dark but saturated colours do not pass for black; a grey of
// 80 is already too light.
bool isBlack(QColor colour)
{
    return std::max({colour.red(), colour.green(), colour.blue()}) < 80;
}

// The right edge of a QRect belongs to it, hence the inclusive loop.
bool rowHas(const QImage& image, QRect box, int y, bool (*test)(QColor))
{
    for (int x = box.left(); x <= box.right(); ++x)
        if (test(image.pixelColor(x, y)))
            return true;
    return false;
}

/// The dimension line is the lowest run of rows holding blue; the body above it may be blue too.
CellRows rowsOf(const QImage& image, QRect cell)
{
    // The cell's own grey border is neither a pin nor text.
    const QRect inside = cell.adjusted(1, 1, -2, -2);
    CellRows rows;
    // Climbs from the bottom to the first blue row, then on through the run, so dimensionTop ends
    // at the run's upper edge. If no blue is found, y is already above the cell and the field
    // stays at -1.
    int y = inside.bottom();
    while (y >= inside.top() && !rowHas(image, inside, y, isBlue))
        --y;
    while (y >= inside.top() && rowHas(image, inside, y, isBlue))
        rows.dimensionTop = y--;
    // The whole cell is scanned: lowestPin is overwritten at each red row, while highestPin keeps
    // the first one.
    for (y = inside.top(); y <= inside.bottom(); ++y)
        if (rowHas(image, inside, y, isRed)) {
            rows.lowestPin = y;
            if (rows.highestPin < 0)
                rows.highestPin = y;
        }
    // The name is the first run of rows holding black, from the top.
    y = inside.top();
    while (y <= inside.bottom() && !rowHas(image, inside, y, isBlack))
        ++y;
    while (y <= inside.bottom() && rowHas(image, inside, y, isBlack))
        rows.captionBottom = y++;
    return rows;
}

TEST_F(Browsing, ADeletedFileLeavesAnEmptyCellWithoutBorderAndTheOthersKeepTheirPlaces)
{
    window.resize(900, 700);
    window.show();
    window.browser().select(1, "Relais", {});
    auto& gallery = ui.get<SymbolGallery>("SBPTous");
    ASSERT_EQ(gallery.paths().size(), 3);
    // The file goes after the gallery has listed it, so the cell still exists but has nothing to
    // draw.
    ASSERT_TRUE(QFile::remove(gallery.paths()[1]));
    const QImage image = gallery.viewport()->grab().toImage();
    // Reads the middle of a cell's bottom edge, where the border is drawn if there is one.
    const auto bottomEdge = [&](int cell) {
        const QRect box = gallery.cellRect(cell);
        return image.pixelColor(box.center().x(), box.bottom());
    };
    const QColor border = clGray.toQColor();
    EXPECT_EQ(bottomEdge(0), border);
    EXPECT_NE(bottomEdge(1), border);
    EXPECT_EQ(bottomEdge(2), border);
    // Walks down the cell's middle column and compares it with the corner pixel, so any trace of a
    // drawing, caption or border breaks the match.
    const QRect emptied = gallery.cellRect(1);
    for (int y = emptied.top(); y <= emptied.bottom(); ++y)
        ASSERT_EQ(image.pixelColor(emptied.center().x(), y), image.pixelColor(emptied.topLeft()))
            << "something drawn in the emptied cell at row " << y;
}

TEST_F(Browsing, TheNameStaysAboveTheHighestPinAndTheDimensionLineUnderTheLowest)
{
    window.resize(900, 700);
    window.show();
    window.browser().select(1, "Relais", {});
    ui.check("CBNom").check("CBTaille");
    auto& gallery = ui.get<SymbolGallery>("SBPTous");
    // More cells per row means smaller cells, where name, drawing and dimension line have the
    // least room to stay apart.
    for (const int perRow : {5, 8, 15, 30}) {
        ui.type("SN1", QString::number(perRow));
        const QImage image = gallery.viewport()->grab().toImage();
        const QRect cell = gallery.cellRect(0);
        const CellRows rows = rowsOf(image, cell);
        // The presence checks come before the comparisons because a missing part is -1, which
        // would pass as lying above anything.
        ASSERT_GE(rows.lowestPin, 0) << perRow << " per row: no pin drawn";
        ASSERT_GE(rows.dimensionTop, 0) << perRow << " per row: no dimension line";
        EXPECT_LT(rows.lowestPin, rows.dimensionTop) << perRow << " per row";
        ASSERT_GE(rows.captionBottom, 0) << perRow << " per row: no name written";
        EXPECT_LT(rows.captionBottom, rows.highestPin) << perRow << " per row";
    }
}

} // namespace
} // namespace quimbel::ombrix
