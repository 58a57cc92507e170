/*
 * Checks operations on a whole cabinet: zooming and turning, folio boxes, scaling, descriptive
 * texts, merging, opening a schematic as a cabinet, and the checks run on loading. Cases build
 * their own cabinet from everyKindCabinet or object by object, then compare fields or texts after
 * one call. The load checks share a fixture that sets the cabinet's path and begins a journal
 * report, since their results are read back from the journal through journalHas. Questions and
 * messages are scripted before the call that raises them.
 */
#include "core/foundation/journal/html.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/model/cabinet/cabinet.h"
#include "core/model/cabinet/cabinet_checks.h"
#include "core/model/cabinet/cabinet_merge.h"
#include "core/model/cabinet/cabinet_operations.h"
#include "core/model/cabinet/cabinet_texts.h"
#include "core/model/cabinet/file/cabinet_file.h"
#include "core/model/document/checks/linked_files.h"
#include "core/model/document/checks/outside_folio.h"
#include "core/model/document/object_text.h"
#include "core/model/schematic/file/schematic_file.h"
#include "support/foundation/scripted_messages.h"
#include "support/foundation/test_environment.h"
#include "support/model/every_kind_cabinet.h"
#include "support/model/every_kind_schematic.h"
#include "support/model/sample_symbols.h"

#include <QImage>

#include <gtest/gtest.h>

namespace quimbel {

namespace {

bool journalHas(const QString& text)
{
    // The page is HTML, so the expected text is escaped the same way before the search.
    return journal().page().contains(EchapperHTML(text));
}

} // namespace

TEST(CabinetOperations, ZoomingTakesTheActiveFolioAloneAndTurningTakesThemAll)
{
    TArmoire cabinet = everyKindCabinet();
    cabinet.ListR[1].Dim.Longueur = 60000;
    const TRail otherFolio = cabinet.ListR[2];
    // Folio 0 is active; rail 1 lies on it and rail 2 on folio 1. With false the length is halved,
    // 60000 to 30000, and the other folio's rail stays equal to its copy.
    Agrandir(cabinet, false);
    EXPECT_EQ(cabinet.ListR[1].Dim.Longueur, 30000);
    EXPECT_TRUE(cabinet.ListR[2] == otherFolio);

    const TPoint before = cabinet.ListR[2].Origine;
    Tourner(cabinet, {0, 0}, 90);
    EXPECT_NE(cabinet.ListR[2].Origine, before);
    EXPECT_TRUE(cabinet.ListR[2].IsHorizontal());
}

TEST(CabinetOperations, TheBoxOfAFolioLeavesRailsDuctsAndZonesOut)
{
    TArmoire cabinet;
    cabinet.ListFo.push_back(TFolioMK());
    cabinet.ListR.push_back(TRail(0)).Origine = {1000, 1000};
    cabinet.ListZr.push_back(TZoneReserve(0));
    EXPECT_EQ(CalculerTaille(cabinet), std::nullopt);
    cabinet.ListS.push_back(sampleDevice("Q1", {2000, 2000}, {4000, 2000}));
    ASSERT_TRUE(CalculerTaille(cabinet));
    // The rail starts at x 1000, so a left edge of 1600 or more shows it is still left out once a
    // symbol gives the folio a box.
    EXPECT_GE(CalculerTaille(cabinet)->Xmin, 1600);
    EXPECT_TRUE(SymboleALaPosition(cabinet, 0, cabinet.ListS[0].Origine));
    EXPECT_FALSE(SymboleALaPosition(cabinet, 1, cabinet.ListS[0].Origine));
}

TEST(CabinetOperations, ASymbolTakesTheScaleOfTheActiveFolio)
{
    TArmoire cabinet = everyKindCabinet();
    TSymbole symbol = sampleDevice("Q2", {0, 0}, {4000, 0});
    const TSymbole original = symbol;
    MettreSymboleAEchelleDuFolio(cabinet, symbol);
    EXPECT_TRUE(symbol == original);
    cabinet.setActiveFolio(1);
    MettreSymboleAEchelleDuFolio(cabinet, symbol);
    // Folio 1 is at 0.5, so the width is halved; on folio 0, at full scale, the symbol came back
    // unchanged.
    EXPECT_EQ(symbol.CalculerTaille(true).width(), original.CalculerTaille(true).width() / 2);
    // The third rail lies on folio 1 and counts at half its length: 10000 + 20000 + 15000 = 45000.
    EXPECT_EQ(LongueurTotaleRails(cabinet), 10000 + 20000 + 30000 * 0.5);
    ModifierColorSupport(cabinet, clRed);
    EXPECT_EQ(cabinet.folioMK(1).Support.Color, clRed);
}

TEST(CabinetTexts, TheStatusTextGivesTheScaleAndDescriptionsNoLinkRoles)
{
    TArmoire cabinet = everyKindCabinet();
    cabinet.Dive0.GestionNumeroFolio = TGestionNumeroFolio::gnfOrdre;
    cabinet.setActiveFolio(1);
    EXPECT_EQ(TexteFolioVisibleAvecEchelle(cabinet), "2/2 - Porte [ Ech: 0.5 ]");
    const TSymbole& master = cabinet.ListS[0];
    ASSERT_TRUE(master.IsMaitre());
    EXPECT_FALSE(TexteInfo_Symbole(cabinet, master, 8).contains("maître"));
    EXPECT_TRUE(PositionObjet(cabinet, master).startsWith("F01 - "));
    EXPECT_TRUE(PositionObjet(cabinet, master)
                    .endsWith(": Symbole KM1 ( " + master.Divers.Fichier.Fichier + " )"));
    EXPECT_EQ(PositionObjet(cabinet, cabinet.ListR[0]), QString());
}

TEST(CabinetMerge, ClashingIdentifiersAreRenumberedAndTheSourceKept)
{
    const TArmoire source = everyKindCabinet();
    TArmoire target = everyKindCabinet();
    const int shift = target.folioCount();
    RefC_AjouterArmoire(source, target, shift);
    EXPECT_TRUE(source == everyKindCabinet());
    // The target's own symbols come first, then the source's in order, so this is the source's
    // second symbol, the slave. Its identifier 2 was already taken, and its folio 0 becomes 2 by
    // the shift.
    const TSymbole& slave = target.ListS[source.ListS.size() + 1];
    ASSERT_TRUE(slave.IsEsclave());
    EXPECT_EQ(slave.Folio, shift);
    EXPECT_NE(slave.RefCroise.ID, 2);
    // Looking the master up through the slave's link shows that the link followed the renumbering;
    // its folio, 2, rules out the target's own master.
    const TSymbole* master = target.ListS.SymboleID(slave.RefCroise.Maitre.ID);
    ASSERT_TRUE(master);
    EXPECT_EQ(master->Folio, shift);
}

TEST(CabinetTemplates, ASchematicModelOpensWithTheSectionsTheyShare)
{
    const QString path = test::scratchPath("normal.kvm");
    const TSchema model = everyKindSchematic();
    writeSchematic(model, path);
    const TArmoire cabinet = readCabinet(path);
    EXPECT_EQ(cabinet.folioCount(), model.folioCount());
    EXPECT_EQ(cabinet.folioMK(1).Nom, model.folio(1).Nom);
    EXPECT_TRUE(cabinet.folioMK(0).LCartoucheTex == model.folio(0).LCartoucheTex);
    EXPECT_EQ(cabinet.ListS.size(), model.ListS.size());
    EXPECT_EQ(cabinet.ListT.size(), model.ListT.size());
    EXPECT_EQ(cabinet.ListTab.size(), model.ListTab.size());
    // The schematic brings neither rails nor equipment entries, so these lists stay empty, and
    // folio 0 gets no plate.
    EXPECT_TRUE(cabinet.ListR.empty() && cabinet.ListMkli.empty());
    EXPECT_EQ(cabinet.Dive0.Titre, "Mokran");
    EXPECT_EQ(cabinet.folioMK(0).Support.Nature, TNatureSupport::tsAucun);
}

class CabinetLoadChecks : public testing::Test {
protected:
    CabinetLoadChecks()
    {
        // Lost files are looked for beside the cabinet, so it is given a path in the scratch
        // folder, where the tests put theirs.
        cabinet.FileName = test::scratchPath("armoire.mkvu");
        beginJournalReport(cabinet.FileName, "Essai");
    }

    TArmoire cabinet = everyKindCabinet();
    ScriptedMessages messages;
};

TEST_F(CabinetLoadChecks, PicturesAndDrawingsMovedBesideTheCabinetAreFoundAgain)
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(test::scratchPath("logo.png")));
    TLogoQH& logo = cabinet.ListLo.push_back({800, 800, "C:\\Plans\\logo.png", 0});
    logo.Pos = {2000, 2000};
    // Opening for writing creates an empty file; the temporary QFile closes it at the end of the
    // statement.
    ASSERT_TRUE(QFile(test::scratchPath("fond.dxf")).open(QIODevice::WriteOnly));
    for (TFolioMK& folio : cabinet.ListFo) {
        folio.DxfDwgAP.Visible = true;
        folio.DxfDwgAP.Fichier = "D:\\fond.dxf";
    }
    VerifierFichierImage(cabinet);
    EXPECT_EQ(cabinet.ListLo[0].Fichier, test::scratchPath("logo.png"));
    EXPECT_TRUE(journalHas("Tous les fichiers images sont présents"));
    // The image was replaced without a scripted answer, but a drawing is asked about first, so the
    // answer is queued before the call.
    messages.expect("Voulez vous utiliser ce fichier", Answer::Yes, true);
    VerifierFichierDxfDwgAP(cabinet);
    EXPECT_EQ(cabinet.folioMK(1).DxfDwgAP.Fichier, test::scratchPath("fond.dxf"));
}

TEST_F(CabinetLoadChecks, MissingFilesAreListed)
{
    cabinet.ListLo.push_back({800, 800, "C:\\Plans\\perdue.png", 0});
    messages.expect("Nombre de fichiers images introuvables: 1");
    VerifierFichierImage(cabinet, {.ShowListe = true});
    EXPECT_TRUE(journalHas("Liste des fichiers images absents ( 1 ) : "));
    EXPECT_TRUE(journalHas("perdue.png"));
}

TEST_F(CabinetLoadChecks, ObjectsOffThePageAreListedButRailsAreNotExamined)
{
    cabinet.ListR[0].Origine = {-50000, 0};
    EXPECT_TRUE(ObjetHorsFolio(cabinet, 0).isEmpty());
    cabinet.ListS[0].Deplacer({0, 40000});
    const QStringList lines = ObjetHorsFolio(cabinet, 0);
    // One symbol off the page gives two lines, and its own is the second. The rail at x -50000
    // still adds none.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].startsWith("- Symbole: Folio "));
}

} // namespace quimbel

namespace quimbel {

TEST_F(CabinetLoadChecks, SymbolsWithoutProductAreListedFolioByFolio)
{
    EXPECT_EQ(VerifierProduitSymbole(cabinet, {TSpecialQH::sBorne}), 2);
    EXPECT_TRUE(journalHas("Liste des produits avec une classe ou un code non définis"));
    // The count returned is also the one written to the journal. The match is literal, both spaces
    // included.
    EXPECT_TRUE(journalHas("Nombre de symboles:  2"));
}

} // namespace quimbel
