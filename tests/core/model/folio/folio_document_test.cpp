/*
 * Checks a schematic through its FolioDocument base: which folio is active, and whether font
 * changes and undo reach the folios as well as the objects in the lists.
 */
#include "core/foundation/line_format/line_writer.h"
#include "core/model/object/fonts.h"
#include "core/model/object/undo.h"
#include "core/model/schematic/schematic.h"
#include "support/foundation/test_environment.h"

#include <gtest/gtest.h>

namespace quimbel {

TEST(FolioDocument, AnActiveIndexOutOfRangeMeansTheFirstFolio)
{
    TSchema schema;
    FolioDocument& document = schema;
    EXPECT_EQ(document.FolioActif(), nullptr);
    document.folios().insertNew(0, "Garde", "01", noFrame);
    // Too high and negative alike fall back to 0, and the setting itself is corrected, not just
    // the folio returned.
    for (int index : {7, -1}) {
        document.setActiveFolio(index);
        EXPECT_EQ(document.FolioActif(), &document.folio(0));
        EXPECT_EQ(document.settings().FActif, 0);
    }
}

TEST(FolioDocument, FontChangesAndUndoReachFoliosAndObjects)
{
    TSchema schema;
    FolioDocument& document = schema;
    document.folios().insertNew(0, "Garde", "01", fourBands).LCartoucheTex.push_back({});
    document.ListZt.push_back({});
    document.ListDat.push_back({});
    document.ListRev.push_back({"26/12/2026", "Anne", "Création"});
    // Taken before the fonts and the revision list change, as it is the state to come back to.
    const Snapshot before(document);

    RemplacerToutesPolices(document, "Aucune Pareille");
    document.ListRev.clear();
    const int rulers = 2, titleTexts = 1, objects = 2;
    // At least 2 + 1 + 2 = 5 uses of the absent font must be found.
    EXPECT_GE(std::ssize(VerifierPoliceAbs(document)), rulers + titleTexts + objects);

    before.restore(document);
    EXPECT_TRUE(VerifierPoliceAbs(document).empty());
    EXPECT_EQ(document.folio(0).LCartoucheTex.NombreObjet(0), 1);
    // The cleared revision is back with its fields intact.
    EXPECT_EQ(toLine(document.ListRev[0]), "Anne·26/12/2026·Création·0·");
}

} // namespace quimbel
