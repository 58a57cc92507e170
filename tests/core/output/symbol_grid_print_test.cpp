/*
 * Checks the grid in which symbols are printed, first as a plan worked out from the printable area
 * and then as a real PDF read back with Poppler, where one symbol file is missing.
 */
#include "core/model/symbol/symbol_file.h"
#include "core/output/print/symbol_grid_print.h"
#include "support/foundation/pdf_tools.h"
#include "support/foundation/test_environment.h"
#include "support/model/sample_symbols.h"

#include <QPdfWriter>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace quimbel {
namespace {

TEST(SymbolGrid, FillsWholeRowsAndPages)
{
    struct Case {
        int count;
        int pages;
    };
    // A page 8 cells wide and a little over 3 high.
    const QSize printable(800, 330);
    // 800 / 8 gives cells of 100 and 330 holds 3 whole rows, so 24 fit on a page: the 25th symbol
    // opens a second page, and no symbols need no page.
    for (const Case& test : {Case{20, 1}, Case{24, 1}, Case{25, 2}, Case{30, 2}, Case{0, 0}}) {
        const SymbolGridLayout layout = planSymbolGrid(printable, 8, test.count);
        EXPECT_EQ(layout.cell, 100);
        EXPECT_EQ(layout.perPage, 24);
        EXPECT_EQ(layout.pages, test.pages) << test.count;
    }
    const SymbolGridLayout layout = planSymbolGrid(printable, 8, 30);
    // Index 25 is the second cell of page two, as 25 - 24 = 1; index 23 closes page one at column
    // 7, row 2.
    EXPECT_EQ(layout.cellRect(25), QRect(100, 0, 100, 100));
    EXPECT_EQ(layout.cellRect(23), QRect(700, 200, 100, 100));
    // A page lower than one cell still gets one row.
    EXPECT_EQ(planSymbolGrid({800, 50}, 8, 30).rowsPerPage, 1);
}

TEST(SymbolGrid, PrintsThirtySymbolsAtEightARowOnTwoPages)
{
    QStringList paths;
    for (int index = 0; index < 30; ++index) {
        paths << test::scratchPath(QString("grille/bobine %1.xsy").arg(index));
        QDir().mkpath(QFileInfo(paths.back()).path());
        writeSymbolFile(sampleCoil("K"), paths.back());
    }
    // The fourth file does not exist: its name is never asked for, hence 29 calls, while the later
    // symbols keep their numbers up to 30.
    paths[3] = test::scratchPath("grille/absent.xsy");
    const QString pdf = test::scratchPath("grille.pdf");
    {
        // The writer completes the PDF when it is destroyed, so the tools run after this block.
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QSizeF(320, 125), QPageSize::Millimeter));
        writer.setPageMargins({});
        int named = 0;
        printSymbolGrid(writer, paths, 8,
                        {.name =
                             [&](int index, const TSymbole&) {
                                 ++named;
                                 return QString("%1-bobine").arg(index + 1);
                             },
                         .withSize = true});
        EXPECT_EQ(named, 29);
    }
    const QString info = QString::fromStdString(test::toolOutput("pdfinfo", {pdf}));
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2\\b"))) << qPrintable(info);
    const QString text = QString::fromStdString(test::pdfText(pdf));
    EXPECT_TRUE(text.contains("30-bobine"));
    // 14-bobine and 24-bobine are in the text, so the 4 must follow a space or the start.
    EXPECT_FALSE(text.contains(QRegularExpression("(^|\\s)4-bobine")));
}

} // namespace
} // namespace quimbel
