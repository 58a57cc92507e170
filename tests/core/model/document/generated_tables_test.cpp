/*
 * Generates tables from a report of numbered rows and checks how they are split over folios,
 * placed and refused. The fixture holds the schema, report, looks and options that one call of the
 * generator takes, so a test adjusts these first and then generates. The generator changes the
 * schema in place, and the tests read its tables back from there.
 */
#include "core/model/document/tables/generated_tables.h"

#include "core/model/table/string_table.h"
#include "support/foundation/scripted_messages.h"
#include "support/foundation/test_environment.h"
#include "support/model/sketch.h"

#include <gtest/gtest.h>

namespace quimbel {

class GeneratedTables : public testing::Test {
protected:
    GeneratedTables()
    {
        report.NbColonne = 2;
        report.LargeurColonneDefaut(4000);
        // The report counts this column from 1, while the cells of the generated table are read
        // from 0.
        report.TitreCol[1] = "Rang";
        fill(100);
        looks.Ligne.Height = 500;
        looks.NatureObjet = TNatureObjet::noZV_Nomenclature;
        options.NbLigne = {.Automatique = false, .ImposeMax = true, .Nombre = 31};
        options.Visible.ONF.Nom = {"Liste", true};
        options.Visible.ONF.Numero = "F08";
    }

    // Each row holds its own number, so a cell's text tells which report row landed there.
    void fill(int rows)
    {
        report.Ligne.resize(rows);
        for (int row = 0; row < rows; ++row)
            report.Ligne[row].Cell[1] = QString::number(row + 1);
    }

    std::optional<int> generate() { return GenererTableauSurFolio(schema, report, looks, options); }
    QString cell(int table, int row)
    {
        return schema.ListTab[table].CaseALaPos(0, row)->TexteExport();
    }

    // Compares the schema with a copy taken beforehand, so a refusal that comes after a partial
    // change fails.
    void expectRefusal(const QString& reason, Answer answer = Answer::Ok)
    {
        const TSchema before = schema;
        ScriptedMessages messages;
        messages.expect(reason, answer);
        EXPECT_EQ(generate(), std::nullopt);
        EXPECT_TRUE(schema == before);
    }

    TSchema schema = Sketch();
    TTabString report;
    TOptionTableau looks;
    TOptionGenererFolio options;
};

TEST_F(GeneratedTables, ALongReportIsCutOverNewFolios)
{
    // The title takes one of the 31 rows, leaving 30: 100 rows make parts of 30, 30, 30 and 10.
    // The last has 11 rows with its title and starts at 91.
    ASSERT_EQ(generate(), 4);
    EXPECT_EQ(schema.folio(4).Nom, "Liste 4");
    EXPECT_EQ(schema.folio(4).Numero, "F11");
    EXPECT_EQ(schema.ListTab[3].Folio, 4);
    EXPECT_EQ(schema.ListTab[3].Ligne.Nombre, 11);
    EXPECT_EQ(cell(3, 0), "Rang");
    EXPECT_EQ(cell(3, 1), "91");

    SupprimerTableau(schema, TNatureObjet::noZV_ListeFolio);
    SupprimerTableau(schema, 2, TNatureObjet::noZV_Nomenclature);
    EXPECT_EQ(schema.ListTab.size(), 3);
}

TEST_F(GeneratedTables, AStrictCountPadsTheLastPartAboveItsTitles)
{
    options.NbLigne = {.Automatique = false, .ImposeStrict = true, .Nombre = 31};
    options.TitreCol.EnBas = true;
    ASSERT_EQ(generate(), 4);
    EXPECT_EQ(cell(3, 9), "100");
    // Rows 0 to 9 hold data, 10 to 29 are padding, and the titles take row 30.
    EXPECT_EQ(cell(3, 29), "");
    EXPECT_EQ(cell(3, 30), "Rang");
}

TEST_F(GeneratedTables, AShortReportIsCentredOnTheActiveFolio)
{
    fill(9);
    options.Visible.Visible = true;
    options.NbLigne = {};
    // Nine rows and a title, 500 each, make 5000. Centring gives a left edge of 1400 + (27700 -
    // 8000) / 2 = 11250, brought to 11200.
    ASSERT_EQ(generate(), 1);
    // 8000 by 5000, in the 27700 by 19000 that start at (1400, 1400), to the millimetre.
    EXPECT_EQ(schema.ListTab[0].CalculerTaille(), (TTaille{11200, 8400, 19200, 13400}));
}

TEST_F(GeneratedTables, WhatCannotFitIsRefusedBeforeAnyChange)
{
    options.NbLigne.Nombre = 2;
    expectRefusal("trop faible: 1");
    options.NbLigne.Nombre = 3;
    // Three rows less the title leave two a part, so 6000 rows need 3000 parts.
    fill(6000);
    expectRefusal("Maximum: 3000");
    // From here the earlier faults stay in place, so each new message also shows which check
    // speaks first.
    options.Visible.Visible = true;
    expectRefusal("Nombre de folios nécessaires: 3000");
    // 30000 plus the other column's 4000 is 34000, or 340 mm.
    report.Largeur[1] = 30000;
    expectRefusal("Largeur du tableau: 340 mm");
    options.Police.Haut = 600;
    expectRefusal("Poursuivre  ?", Answer::No);
}

} // namespace quimbel
