/*
 * Checks how a merged order becomes print jobs: with the last argument false each folio is a job
 * of its own, with it true each copy is one job.
 */
#include "project_printer/output/merged_order.h"

#include "support/model/sketch.h"

#include <gtest/gtest.h>

namespace quimbel::tessup {
namespace {

// The sheets point to the schema, so it must outlive the order and the jobs made from it.
MergedOrder fourFolios(const TSchema& schema)
{
    MergedOrder order;
    for (int folio = 0; folio < 4; ++folio) {
        order.sheets.push_back({&schema, folio});
        order.texts << QString("Schéma: %1").arg(folio);
        order.natures.push_back(TNatureFolio::nfSchema);
    }
    return order;
}

TEST(MergedPrintJobs, EachFolioIsAJobTitledWithItsPlaceInEveryCopy)
{
    const TSchema schema = Sketch(4);
    const auto jobs = mergedPrintJobs(fourFolios(schema), "/projets/Projet.zvp", 3, false);
    // 4 folios times 3 copies, laid out copy by copy: index 4 opens the second copy and index 11
    // is the last folio of the third.
    ASSERT_EQ(jobs.size(), 12u);
    EXPECT_EQ(jobs[2].title, "Projet | Page 3 | Schéma: 2");
    EXPECT_EQ(jobs[4].title, "Projet | Page 1 | Schéma: 0") << "the second copy starts again";
    EXPECT_EQ(jobs[11].sheets, (Sheets{{&schema, 3}}));
}

TEST(MergedPrintJobs, CollatedCopiesAreOneJobEachTitledWithTheProject)
{
    const TSchema schema = Sketch(4);
    MergedOrder one = fourFolios(schema);
    one.sheets.resize(1);
    const auto single = mergedPrintJobs(one, "Projet.zvp", 1, true);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0].sheets.size(), 1u);

    const auto jobs = mergedPrintJobs(fourFolios(schema), "Projet.zvp", 2, true);
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[1].title, "Projet");
    EXPECT_EQ(jobs[1].sheets.size(), 4u);
}

} // namespace
} // namespace quimbel::tessup
