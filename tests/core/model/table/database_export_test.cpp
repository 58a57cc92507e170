/*
 * Exports a small report to a scratch database, once with a key and twice without, and reads the
 * tables back. A row that breaks the key makes the export return false and is logged, while the
 * rows around it are still written.
 */
#include "core/model/table/database_export.h"

#include "core/formats/database/database.h"
#include "core/foundation/journal/html.h"
#include "core/foundation/journal/journal.h"
#include "core/model/table/string_table.h"
#include "support/foundation/test_environment.h"

#include <gtest/gtest.h>

namespace quimbel {

TEST(DatabaseExport, ARefusedRowFailsTheExportButNotTheOtherRows)
{
    TTabString report;
    report.NbColonne = 2;
    report.TitreCol[1] = "Repère";
    report.TitreCol[2] = "Prix unitaire";
    for (const char* name : {"KM1", "KM1", "l'autre"}) {
        TLigne& row = report.Ligne.emplace_back();
        row.Cell[1] = name;
        row.Cell[2] = "0.125";
    }

    const auto base = createDatabase(test::scratchPath("export.sqlite"));
    // Clears earlier entries so that the count below belongs to this export.
    journal().EffacerTout();
    EXPECT_FALSE(SQL_Exporter(report, *base, "Avec clé", true));
    EXPECT_EQ(
        journal().page().count(EchapperHTML(u"Requete SQL: INSERT INTO [Avec clé] VALUES (?, ?)")),
        1);
    // The second KM1 is missing, the space in the title has become an underscore, and the text
    // 0.125 comes back as a number.
    const DataTable written = base->read("Avec clé");
    EXPECT_EQ(written.columns.join(u','), "Repère,Prix_unitaire");
    EXPECT_TRUE(written.rows == std::vector<QVariantList>({{"KM1", 0.125}, {"l'autre", 0.125}}));

    EXPECT_TRUE(SQL_Exporter(report, *base, "Libre", false));
    // The table now exists, so the export is refused and its three rows are not doubled.
    EXPECT_FALSE(SQL_Exporter(report, *base, "Libre", false));
    EXPECT_EQ(base->read("Libre").rows.size(), 3u);
}

} // namespace quimbel
