/*
 * Checks that adding, inserting, moving, deleting and duplicating folios keeps the cabinet's
 * object lists in step with the folio each object lies on. Several cases start from threeFolios,
 * which builds a new cabinet and brings its numbers and position texts up to date.
 * contentsByFolioName then turns a cabinet into a map that can be compared before and after an
 * operation. Other cases cover folio scale, the folio limit, templates, terminal folios and
 * filtering by folio.
 */
#include "core/model/cabinet/cabinet.h"
#include "core/model/cabinet/file/cabinet_file.h"
#include "core/model/cabinet/folio_operations.h"
#include "core/model/document/folios/folio_copy.h"
#include "core/model/document/folios/folio_management.h"
#include "core/model/document/position_text.h"
#include "core/model/folio/new_folio_options.h"
#include "support/foundation/scripted_messages.h"
#include "support/foundation/test_environment.h"
#include "support/model/every_kind_cabinet.h"

#include <gmock/gmock.h>

namespace quimbel {

namespace {

/// For each folio, by its name, what lies on it: a word per object, kind by kind.
std::map<QString, QStringList> contentsByFolioName(const TArmoire& cabinet)
{
    std::map<QString, QStringList> contents;
    for (int folio = 0; folio < cabinet.folioCount(); ++folio) {
        // Keyed by name, not index, so the map stays equal when folios are reordered. Two folios
        // of the same name would pour their words into one entry, so names must differ, as
        // threeFolios sees to by renaming its copy.
        QStringList& words = contents[cabinet.folioMK(folio).Nom];
        for (const TSymbole* symbol : cabinet.ListS.onFolio(folio))
            words << "S" + symbol->Champ[1].Text;
        for (const TRail* rail : cabinet.ListR.onFolio(folio))
            words << "R" + QString::number(rail->ID);
        for (const TGoulotte* duct : cabinet.ListG.onFolio(folio))
            words << "G" + QString::number(duct->Dim.Longueur);
        words << "Z" + QString::number(cabinet.ListZr.NombreObjet(folio))
              << "T" + QString::number(cabinet.ListT.NombreObjet(folio))
              << "Tab" + QString::number(cabinet.ListTab.NombreObjet(folio));
    }
    return contents;
}

// The third folio copies the settings of folio 1 but none of its objects, as those live in the
// cabinet's own lists. The one rail added here is all it holds.
TArmoire threeFolios()
{
    TArmoire cabinet = everyKindCabinet();
    cabinet.ListFo.push_back(cabinet.folioMK(1));
    cabinet.ListFo[2].Nom = "Côté";
    cabinet.ListFo.InitOrdreFolio();
    TRail& rail = cabinet.ListR.push_back(TRail(2));
    rail.ID = cabinet.ListR.NewID();
    cabinet.Dive0.GestionNumeroFolio = TGestionNumeroFolio::gnfOrdre;
    // Numbers first, then positions: the position texts quote the folio number.
    ActualiserNumeroFolio(cabinet);
    ActualiserPositionObjet(cabinet);
    return cabinet;
}

TOptionNouveauFolio blankFolio(const QString& name)
{
    TOptionNouveauFolio options;
    options.Nom.Valeur = name;
    return options;
}

// Takes the last KM1 in the list, so the slave must follow its master. The reference points into
// ListS, so a text needed after a change has to be copied out first.
const TSymbole& slaveOf(const TArmoire& cabinet)
{
    return *cabinet.ListS.CreerListeNom("KM1", nullptr).back();
}

} // namespace

// The folios start as Platine, Porte, Côté. The insertion gives Nouveau, Platine, Porte, Côté, and
// the move gives Côté, Nouveau, Platine, Porte. Index 2 is then Platine, the folio deleted at the
// end.
TEST(CabinetFolios, InsertingDeletingAndMovingFoliosKeepEveryObjectOnItsFolio)
{
    TArmoire cabinet = threeFolios();
    const auto contents = contentsByFolioName(cabinet);
    const QString slavePlace = slaveOf(cabinet).Champ[2].Text;

    InsererUnFolioAvant(cabinet, 0, blankFolio("Nouveau"));
    ASSERT_EQ(cabinet.folioCount(), 4);
    EXPECT_EQ(cabinet.folioMK(0).Nom, "Nouveau");
    for (int folio = 0; folio < 4; ++folio)
        EXPECT_EQ(cabinet.folioMK(folio).Ordre, folio);
    auto now = contentsByFolioName(cabinet);
    // The blank folio has an entry too, with its zero counts, so it is dropped before comparing.
    now.erase("Nouveau");
    EXPECT_EQ(now, contents);
    // The slave shows its master's place, whose folio is now the second.
    EXPECT_NE(slaveOf(cabinet).Champ[2].Text, slavePlace);
    EXPECT_TRUE(slavePlace.contains("1") && slaveOf(cabinet).Champ[2].Text.contains("2"))
        << qPrintable(slavePlace + " -> " + slaveOf(cabinet).Champ[2].Text);

    moveFolio(cabinet, 3, 0);
    EXPECT_EQ(cabinet.folioMK(0).Nom, "Côté");
    now = contentsByFolioName(cabinet);
    now.erase("Nouveau");
    EXPECT_EQ(now, contents);

    ASSERT_TRUE(SupprimerUnFolio(cabinet, 2));
    auto left = contents;
    left.erase("Platine");
    now = contentsByFolioName(cabinet);
    now.erase("Nouveau");
    EXPECT_EQ(now, left);
    EXPECT_TRUE(cabinet.ListS.CreerListeNom("KM1", nullptr).empty());
}

TEST(CabinetFolios, ADuplicatedMasterAndSlaveGetNewIdentifiersThatPointAtEachOther)
{
    TArmoire cabinet = threeFolios();
    AjouterUnFolio(cabinet, blankFolio("Copie"));
    EXPECT_TRUE(DupliquerUnFolio(cabinet, {.source = 0, .target = 3}).isEmpty());
    // Source and target are the same folio here. The single zone counted below shows that nothing
    // was added: a second copy would have made two.
    EXPECT_TRUE(DupliquerUnFolio(cabinet, {.source = 3, .target = 3}).isEmpty());

    const auto copies = cabinet.ListS.onFolio(3);
    ASSERT_EQ(copies.size(), 4u);
    const TSymbole& master = *copies[0];
    const TSymbole& slave = *copies[1];
    EXPECT_TRUE(master.IsMaitre() && slave.IsEsclave());
    EXPECT_NE(master.RefCroise.ID, 1);
    EXPECT_NE(slave.RefCroise.ID, 2);
    EXPECT_EQ(slave.RefCroise.Maitre.ID, master.RefCroise.ID);
    ASSERT_EQ(master.LRe.size(), 1u);
    EXPECT_EQ(master.LRe[0].Esclave.ID, slave.RefCroise.ID);
    EXPECT_EQ(cabinet.ListR.NombreObjet(3), cabinet.ListR.NombreObjet(0));
    EXPECT_EQ(cabinet.ListZr.NombreObjet(3), 1);

    // A master whose slave stays on its own folio is not copied.
    cabinet.ListS[1].Folio = 1;
    // Folio was changed directly on the symbol, so the list is reindexed before symbols are looked
    // up by folio.
    cabinet.ListS.reindex();
    ActualiserPositionObjet(cabinet);
    const QStringList leftOut = DupliquerUnFolio(cabinet, {.source = 0, .target = 2});
    ASSERT_EQ(leftOut.size(), 1);
    EXPECT_TRUE(leftOut[0].contains("Maître"));
}

TEST(CabinetFolios, AFolioScaleIsWhatItsRailsAndDuctsAreWrittenWith)
{
    TArmoire cabinet = threeFolios();
    cabinet.ListFo[1].Echelle.Facteur = 0.25;
    const QString text = cabinetText(cabinet);
    const TRail& rail = *cabinet.ListR.onFolio(1).front();
    EXPECT_TRUE(text.contains(QString("·1·%1·1·0·0·0·0.25·").arg(rail.ID)));
    // This rail is vertical, so its length is the height of its extent, a quarter of it at scale
    // 0.25. An index past the last folio, such as 7, gives full scale.
    EXPECT_EQ(cabinet.extentOf(cabinet.ListR, rail).height(), rail.Dim.Longueur / 4);
    EXPECT_EQ(cabinet.EchelleFolio(7), 1.0);
}

TEST(CabinetFolios, TheFolioAfterTheLastAllowedIsRefused)
{
    TArmoire cabinet;
    for (int folio = 0; folio < maxFolioCount - 1; ++folio)
        cabinet.ListFo.push_back(TFolioMK());
    // 2999 folios leave room for one more. At 3000 AjouterFolioValide answers false with a
    // message, while AjouterUnFolio throws and leaves the count alone.
    EXPECT_TRUE(AjouterFolioValide(cabinet));
    cabinet.ListFo.push_back(TFolioMK());
    ScriptedMessages messages;
    messages.expect("Le nombre de folio est limité: Maximum: 3000.");
    EXPECT_FALSE(AjouterFolioValide(cabinet));
    EXPECT_THROW(AjouterUnFolio(cabinet, blankFolio("Trop")), Error);
    EXPECT_EQ(cabinet.folioCount(), maxFolioCount);
}

TEST(CabinetFolios, AFolioFromATemplateOfSeveralIsAlwaysItsFirst)
{
    const TArmoire model = everyKindCabinet();
    TOptionNouveauFolio options = blankFolio("Du modèle");
    options.Choix = TONF_choix::onf_Modele;
    options.Modele = {test::scratchPath("deux.mkmo"), 1};
    writeCabinet(model, options.Modele.FileName);

    TArmoire cabinet = threeFolios();
    ScriptedMessages messages;
    messages.expect("Seul le folio 1 de ce modèle sera pris en compte.");
    AjouterUnFolio(cabinet, options);
    EXPECT_EQ(cabinet.ListR.NombreObjet(3), model.ListR.NombreObjet(0));
    EXPECT_EQ(cabinet.ListS.NombreObjet(3), model.ListS.NombreObjet(0));
}

TEST(CabinetFolios, TerminalFoliosHoldNoSymbolTableTextZoneOrNote)
{
    TArmoire cabinet = threeFolios();
    EXPECT_FALSE(cabinet.FolioBornier(0));
    // Folio 2 holds nothing but a rail, so it counts as a terminal folio; symbols keep the other
    // two from counting.
    EXPECT_TRUE(cabinet.FolioBornier(2));
    EXPECT_EQ(cabinet.NbFolioBornier(), 1);
}

} // namespace quimbel

namespace quimbel {

TEST(CabinetFolios, DimensionLinesMeasureAtTheirFoliosScale)
{
    TArmoire cabinet = everyKindCabinet();
    TDessinDaT& dimension = cabinet.ListDat[0];
    const QString atFull = dimension.Text;
    cabinet.ListFo[0].Echelle.Facteur = 0.5;
    // The dimension lies on folio 0, so synchronising folio 1 leaves its text as it was, although
    // the scale has already changed. The text follows once folio 0 itself is named.
    SynchroniserEchelle(cabinet, {1});
    EXPECT_EQ(dimension.Text, atFull);
    SynchroniserEchelle(cabinet, {0});
    EXPECT_NE(dimension.Text, atFull);

    const TRecordListArm onDoor = GarderSelonFolio(cabinet, {1});
    EXPECT_EQ(onDoor.ListS.size(), 1u);
    EXPECT_EQ(onDoor.ListR.size(), 1u);
    EXPECT_EQ(onDoor.ListDcb.size(), 1u);
    EXPECT_EQ(GarderSelonFolio(cabinet, {0, 1}).ListG.size(), 2u);
}

} // namespace quimbel
