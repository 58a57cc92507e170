#include "core/model/cabinet/cabinet.h"
#include "core/output/pdf/pdf_job.h"
#include "project_printer/output/sheet_style.h"
#include "project_printer/program.h"
#include "support/foundation/pdf_tools.h"
#include "support/foundation/test_environment.h"
#include "support/model/large_schematic.h"

#include <gmock/gmock.h>

namespace quimbel::tessup {
namespace {

using ::testing::HasSubstr;

constexpr int folioCount = 500;

/// The pages that each page's link areas lead to, as Poppler reads them.
std::vector<QStringList> targetsPerPage(const QString& pdf)
{
    const QString pages =
        QString::fromStdString(test::toolOutput("pdftohtml", {"-xml", "-stdout", "-i", pdf}));
    std::vector<QStringList> targets;
    for (const QString& page : pages.split("<page ").mid(1)) {
        QStringList anchors;
        for (const QString& link : page.split("<a href=\"").mid(1))
            anchors << link.section('"', 0, 0).section('#', 1);
        targets.push_back(anchors);
    }
    return targets;
}

TEST(LargeMergedOrder, OnePdfOfFiveHundredMixedFoliosIsWholeAndLinksOnlyItsSchematicPages)
{
    prepareCore();
    // A schematic folio and a cabinet folio in turn; each schematic folio leads to the next.
    const TSchema schema = largeSchematic(folioCount / 2);
    TArmoire cabinet;
    Sheets sheets;
    for (int folio = 0; folio < folioCount / 2; ++folio) {
        cabinet.ListFo.push_back(TFolioMK());
        sheets.push_back({&schema, folio});
        sheets.push_back({&cabinet, folio});
    }
    const TOption options;
    const PrintedWireTables wires;
    const QString path = test::scratchPath("merged.pdf");
    writePdf({.sheets = sheets,
              .style = sheetPrintStyle({}, {.options = options, .wires = wires}),
              .links = {.folioReferences = true}},
             path);

    EXPECT_THAT(test::toolOutput("pdfinfo", {path}), HasSubstr("Pages:           500"));
    EXPECT_THAT(test::toolOutput("qpdf", {"--check", path}), HasSubstr("No syntax or stream"));
    const std::vector<QStringList> targets = targetsPerPage(path);
    ASSERT_EQ(targets.size(), std::size_t(folioCount));
    for (std::size_t page = 1; page < targets.size(); page += 2)
        EXPECT_TRUE(targets[page].isEmpty()) << "cabinet page " << page + 1;
    // Schematic folio 1 is the merged order's third page.
    EXPECT_TRUE(targets[0].contains("3")) << qPrintable(targets[0].join(' '));
    EXPECT_TRUE(targets[2].contains("1")) << "and back: " << qPrintable(targets[2].join(' '));
}

} // namespace
} // namespace quimbel::tessup
