/*
 * Collects the outside files that a schematic refers to and rewrites their paths, treating paths
 * that differ by letter case alone as one file. Both tests start from the same schematic, with a
 * linked file on each of three folios and one numbering style file. Collecting comes first and
 * gives separate records, which are then merged by file for one type.
 */
#include "core/model/document/links/link_change.h"
#include "core/model/document/links/outside_files.h"
#include "support/model/sketch.h"

#include <gtest/gtest.h>

namespace quimbel {

namespace {

TSchema schematicWithLinks()
{
    TSchema schematic = Sketch(3)
                            .coil("KA1", {4000, 4000})
                            .on(1)
                            .coil("KA2", {4000, 4000})
                            .on(2)
                            .coil("KA3", {4000, 4000});
    schematic.ListS[0].LienExterne.Fichier1 = "/plans/Notice.pdf";
    // The same path as the first in other letters; the third has the same file name but another
    // folder, so it must stay apart.
    schematic.ListS[1].LienExterne.Fichier1 = "/PLANS/notice.PDF";
    schematic.ListS[2].LienExterne.Fichier2 = "/autres/notice.pdf";
    schematic.StyleNum.FileName = "/methodes/perso.stn";
    return schematic;
}

} // namespace

TEST(OutsideFiles, OneFileInAnyLetterCaseIsOneRecordForAllItsFolios)
{
    const TSchema schematic = schematicWithLinks();
    const std::vector<TEnrFichier> records = CollecterFichiers(schematic);
    // One style file and three links, still one record for each link.
    ASSERT_EQ(records.size(), 4U);
    EXPECT_EQ(records[0].TypeObjet, TTypeObjet::toFichierSTN);
    const std::vector<TEnrFichier> merged = mergedByFile(records, TTypeObjet::toFichierLie);
    ASSERT_EQ(merged.size(), 2U);
    // The spelling first met is kept, and the folios of both spellings are joined.
    EXPECT_EQ(merged[0].Fichier, "/plans/Notice.pdf");
    EXPECT_EQ(merged[0].SetFolio, TSetFolio({0, 1}));
    EXPECT_EQ(merged[1].SetFolio, TSetFolio({2}));
}

TEST(OutsideFiles, StrippingAFolderRelinksEveryLinkOfThatPathInAnyCase)
{
    TSchema schematic = schematicWithLinks();
    ModifierLiens(schematic, {{TTypeObjet::toFichierLie, "/plans/notice.pdf", "notice.pdf"},
                              {TTypeObjet::toFichierSTN, "/methodes/perso.stn", "perso.stn"},
                              {TTypeObjet::toImageAP, "/fond.png", "fond.png"}});
    EXPECT_EQ(schematic.ListS[0].LienExterne.Fichier1, "notice.pdf");
    EXPECT_EQ(schematic.ListS[1].LienExterne.Fichier1, "notice.pdf");
    EXPECT_EQ(schematic.ListS[2].LienExterne.Fichier2, "/autres/notice.pdf");
    EXPECT_EQ(schematic.StyleNum.FileName, "perso.stn");
}

} // namespace quimbel
