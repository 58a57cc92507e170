/*
 * Exercises the placing of equipment views on a rail, the packing of symbols along it, the laying
 * out of a long table on folios and the removal of mounted symbols. The placing tests pass list
 * entries and a rail to PlacerVues, then look where it leaves its results: the symbols in ListS,
 * the EnPlace flag and view folder of the entries, and the journal. An entry and its symbol are
 * separate objects, so the tests check both. Lengths are in hundredths of a millimetre: a rail of
 * 50000 is reported as 500 mm.
 */
#include "core/foundation/journal/html.h"
#include "core/foundation/journal/journal.h"
#include "core/model/cabinet/cabinet.h"
#include "core/model/cabinet/mounted_symbols.h"
#include "core/model/cabinet/views/view_placement.h"
#include "core/model/document/tables/generated_tables.h"
#include "core/model/symbol/symbol_file.h"
#include "core/model/table/string_table.h"
#include "support/foundation/test_environment.h"
#include "support/model/sample_symbols.h"

#include <QDir>

#include <gmock/gmock.h>

namespace quimbel {

namespace {

// The journal page is HTML, so the text sought is escaped in the same way first. Without that,
// accents or quotes in a message could keep it from matching.
bool journalSays(const QString& text)
{
    return journal().page().contains(EchapperHTML(text));
}

TArmoire oneFolio()
{
    TArmoire cabinet;
    cabinet.ListFo.push_back(TFolioMK("Platine", "01", 0, 2));
    cabinet.FileName = test::scratchPath("armoire.mkvu");
    return cabinet;
}

TMkli sized(const QString& tag, const QString& size)
{
    TMkli entry("01", tag, "A1", {});
    entry.Taille = size;
    return entry;
}

} // namespace

TEST(ViewPlacement, ViewsGoSideBySideOnTheRailWhichIsThenLengthened)
{
    TArmoire cabinet = oneFolio();
    TRail& rail = cabinet.ListR.push_back(TRail(0));
    rail.Origine = {1000, 5000};
    rail.Dim.Longueur = 50000;
    rail.Champ.Text = "R1";
    // K3 has no size, so no rectangle can be built for it. It stands between valid entries to show
    // that it is skipped without leaving a gap and without stopping K4.
    for (const auto& [tag, size] :
         {std::pair{"K1", "45x80"}, {"K2", "45x80"}, {"K3", ""}, {"K4", "18x80"}})
        cabinet.ListMkli.push_back(sized(tag, size));

    const TOptionPlacerVueArmoire options{.AjusterRailAl = true,
                                          .EspaceEntreVues = 200,
                                          .MargeG = 500,
                                          .Rail_Ajustement = 3000,
                                          .Ajustement = TAjustementRail::tarAll};
    PlacerVues(cabinet, cabinet.ListMkli.pointers(), rail, options, {});
    ASSERT_EQ(cabinet.ListS.size(), 3);
    std::vector<int> lefts;
    for (const TSymbole& view : cabinet.ListS)
        lefts.push_back(view.CalculerTaille(true).Xmin);
    // The first view starts at the rail origin plus the left margin, 1000 + 500 = 1500. The next
    // ones add a width of 4500 and a gap of 200: 6200, then 10900, where K4 takes the place K3
    // would have had.
    EXPECT_THAT(lefts, testing::ElementsAre(1500, 6200, 10900));
    EXPECT_EQ(cabinet.ListS[2].CalculerTaille(true).width(), 1800);
    EXPECT_EQ(cabinet.ListS[0].Champ[1].Text, "K1");
    EXPECT_EQ(cabinet.ListS[0].Champ[3].Text, "(45x80)");
    // The view's origin is half of 3500 below the rail's own, 5000 + 1750 = 6750.
    EXPECT_EQ(cabinet.ListS[0].Origine.Y, 5000 + 3500 / 2);
    EXPECT_TRUE(cabinet.ListMkli[0].EnPlace && !cabinet.ListMkli[2].EnPlace);

    // The rail grows by the fixed step of Rail_Ajustement, 50000 + 3000, although the last view
    // ends at 10900 + 1800 = 12700 and would have fitted.
    EXPECT_EQ(rail.Dim.Longueur, 53000);
    EXPECT_TRUE(journalSays("Ce rail est rallongé"));
    EXPECT_TRUE(journalSays("Longueur initiale: 500 mm"));
    EXPECT_TRUE(journalSays("Longueur finale: 530 mm"));
    EXPECT_TRUE(journalSays("Taille non valide(  ): symbole non créé et non placé"));
    EXPECT_TRUE(journalSays("Symbole (rectangulaire) créé avec succès: K1"));
}

TEST(ViewPlacement, AViewFileIsFoundInTheLibrarySubFoldersAndScaledToTheFolio)
{
    TArmoire cabinet = oneFolio();
    cabinet.ListFo[0].Echelle.Facteur = 0.5;
    const QString library = test::scratchPath("Bibliothèque/");
    ASSERT_TRUE(QDir().mkpath(library + "Relais"));
    writeSymbolFile(sampleDevice("KA", {0, 0}, {2000, 0}), library + "Relais/Bobine.xsy");
    TMkli& entry = cabinet.ListMkli.push_back(TMkli("01", "KA1", "A1", "Bobine"));
    TRail& rail = cabinet.ListR.push_back(TRail(0));

    ViewLibraries libraries;
    // The library sits in the second slot and the first is left unset, so the search has to go
    // past an empty slot. The file itself is one level down, in Relais.
    libraries.folders[1] = library;
    libraries.explored[1] = true;
    PlacerVues(cabinet, {&entry}, rail, {}, libraries);
    ASSERT_EQ(cabinet.ListS.size(), 1);
    // The entry named no folder. The placement writes the one it found back into it, relative to
    // the library and with a backslash.
    EXPECT_EQ(entry.SymboleArmoire.Dossier, "\\Relais");
    EXPECT_TRUE(entry.EnPlace);
    const TTaille box = cabinet.ListS[0].CalculerTaille(true);
    // The folio's factor of 0.5 must shrink the view, so it is compared with the same sample
    // device at its own size.
    EXPECT_LT(box.width(), sampleDevice("KA", {0, 0}, {2000, 0}).CalculerTaille(true).width());
    EXPECT_TRUE(journalSays("Symbole (extrait de la libraire) placé avec succès: KA1"));
    EXPECT_EQ(ChercherSymboleSurRail(cabinet, rail).size(), 1u);
}

TEST(MountedSymbols, SymbolsPackFromTheLeftMostAlongTheRail)
{
    // The list order B, A, C differs from the order along the rail, A, B, C, so the result shows
    // whether packing follows position or index.
    TListSym symbols;
    symbols.push_back(sampleDevice("B", {9000, 0}, {12000, 0}));
    symbols.push_back(sampleDevice("A", {5000, 0}, {7000, 0}));
    symbols.push_back(sampleDevice("C", {20000, 0}, {21000, 0}));
    const auto widthOf = [](const TSymbole& symbol) {
        return symbol.CalculerTaille(false).width();
    };
    // Taken before the call, because the leftmost symbol, A, is the anchor: it keeps its left
    // edge, B starts where A ends, and C starts after the widths of both.
    const int first = symbols[1].CalculerTaille(false).Xmin;
    AlignerSurRail(symbols.pointers(), TRail(), {});
    EXPECT_EQ(symbols[0].CalculerTaille(false).Xmin, first + widthOf(symbols[1]));
    EXPECT_EQ(symbols[2].CalculerTaille(false).Xmin,
              first + widthOf(symbols[1]) + widthOf(symbols[0]));
    EXPECT_EQ(SymboleADroite({&symbols[0], &symbols[1], &symbols[2]})->Champ[1].Text, "C");

    ModifierFondVisible(symbols, false, -1);
    EXPECT_TRUE(std::ranges::none_of(
        symbols, [](const TSymbole& symbol) { return symbol.VueArmoire.FondVisible; }));
}

TEST(CabinetTables, ALongTableGoesOnNewFoliosNamedFromZero)
{
    TArmoire cabinet = oneFolio();
    TTabString report;
    report.NbColonne = 1;
    report.LargeurColonneDefaut(4000);
    report.TitreCol[1] = "Repère";
    report.Ligne.resize(45);
    TOptionTableau looks;
    looks.Ligne.Height = 500;
    TOptionGenererFolio options;
    options.NbLigne = {.Automatique = false, .ImposeMax = true, .Nombre = 21};
    options.Visible.ONF.Nom.Valeur = "Liste";
    // The 45 rows, with at most 21 on a folio, need three new folios. The cabinet already has
    // folio 0, so they get the indexes 1 to 3 while their names count from 0.
    ASSERT_EQ(GenererTableauSurFolio(cabinet, report, looks, options), 3);
    EXPECT_EQ(cabinet.folioMK(1).Nom, "Liste 0");
    EXPECT_EQ(cabinet.folioMK(3).Nom, "Liste 2");
    EXPECT_EQ(cabinet.ListTab.size(), 3);
}

} // namespace quimbel

namespace quimbel {

TEST(MountedSymbols, ADeletedSymbolsEntryIsDeletedOrGoesBackAmongThoseToPlace)
{
    TArmoire cabinet = oneFolio();
    for (const char* tag : {"K1", "K2"}) {
        TSymbole& symbol = cabinet.ListS.push_back(sampleDevice(tag, {0, 0}, {2000, 0}));
        symbol.Divers.Fichier.Fichier = "Relais";
        cabinet.ListMkli.push_back({"01", tag, "A1", "Relais"}).EnPlace = true;
    }
    // With false, the symbol goes but its entry stays in the list with EnPlace cleared, ready to
    // be placed again.
    ASSERT_TRUE(RemoveSymbole(cabinet, cabinet.ListS[0], false));
    EXPECT_FALSE(cabinet.ListMkli[0].EnPlace);
    // The first removal shifted the list, so index 0 is now K2. With true its entry is deleted as
    // well, which leaves K1 as the one entry.
    ASSERT_TRUE(RemoveSymbole(cabinet, cabinet.ListS[0], true));
    ASSERT_EQ(cabinet.ListMkli.size(), 1);
    EXPECT_EQ(cabinet.ListMkli[0].Champ.T1, "K1");
    EXPECT_TRUE(cabinet.ListS.empty());
}

} // namespace quimbel
