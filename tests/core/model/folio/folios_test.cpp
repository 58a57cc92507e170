/*
 * Covers the folio list together with the reports, option texts, folio sets and integer lists that
 * work on it. Most list tests start from foliosNamed and then check that copied title block
 * objects and symbols are refiled under the folio that receives them. The report test reads its
 * result from the shared journal, so it begins a new report before running the check.
 */
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/model/folio/folio_reports.h"
#include "core/model/folio/folios.h"
#include "core/model/folio/new_folio_options.h"
#include "core/model/object/folio_set_operations.h"
#include "core/model/object/integer_list.h"
#include "support/foundation/test_environment.h"
#include <QFile>

#include <gtest/gtest.h>

namespace quimbel {

namespace {

// Each folio gets the number 01 whatever its name, which gives the renumbering something to change
// and the duplicate report something to find.
TListFolioZV foliosNamed(const QStringList& names)
{
    TListFolioZV folios;
    for (const QString& name : names)
        folios.insertNew(folios.size(), name, "01", fourBands);
    return folios;
}

} // namespace

TEST(Folios, ACopyKeepsItsViewsAndTakesItsTitleBlockAlong)
{
    TListFolioZV folios = foliosNamed({"a"});
    folios[0].LCartoucheTex.push_back(TTexte(0));
    folios[0].Vue.push({10, 20, 1.5});
    const TFolio& copy = folios.insertCopy(1, folios[0]);
    EXPECT_EQ(copy.Vue, folios[0].Vue);
    // The text was created for folio 0, so finding it under 1 shows that the copy was refiled.
    EXPECT_EQ(copy.LCartoucheTex.NombreObjet(1), 1);
}

TEST(Folios, SortAndRenumber)
{
    TListFolioZV folios = foliosNamed({"Folio C", "folio b", "Garde"});
    // Sorting by name ignores case: "folio b" comes before "Folio C", where a plain character
    // comparison would put it last.
    folios.TrierSelonOrdre(1);
    EXPECT_EQ(folios.IndexDuFolioNom("FOLIO B"), 0);
    folios.InitNumeroFolio();
    EXPECT_EQ(folios[1].TexteInfo({true, true, true, true}), "1 - 02 - Folio C ( A4 Portrait )");

    // With three folios the valid indexes are 0 to 2, so 5 and 2999 are taken out of the set.
    TSetFolio chosen{0, 5, 2999};
    folios.VerifierSetFolio(chosen);
    EXPECT_EQ(chosen, TSetFolio{0});
}

TEST(Folios, TitleBlocksAndSymbolsAreCopiedToTheOthers)
{
    TListFolioZV folios = foliosNamed({"a", "b", "c"});
    folios[0].LCartoucheTex.push_back(TTexte(0));
    // Gives folios 1 and 2 one text each. The next call, with false, adds a second to folio 1,
    // while the last, with true, replaces the one in folio 2. The source stays at one object even
    // though it is in both chosen sets.
    folios.CopierCartouche_Tous(folios[0], false);
    folios.CopierCartouche_Certains(folios[0], {0, 1}, false);
    folios.CopierCartouche_Certains(folios[0], {0, 2}, true);
    EXPECT_EQ(folios[0].NbObjetDuCartouche(), 1);
    EXPECT_EQ(folios[1].LCartoucheTex.NombreObjet(1), 2);
    EXPECT_EQ(folios[2].NbObjetDuCartouche(), 1);

    TSymboleSupport& support = folios[0].SymboleSupport[1];
    support.Situation = TSituationSupport::ssFixeXY;
    support.X = 1000;
    support.Y = 2000;
    folios.CopierSymboleSupport(folios[0], {2});
    // The support's offset counts from the inner corner of the frame at (1400, 1400):
    // 1000+1400=2400 and 2000+1400=3400.
    EXPECT_EQ(folios[2].SymboleSupport[1].Symbole.Origine, (TPoint{2400, 3400}));
    EXPECT_EQ(folios[2].SymboleSupport[1].Symbole.Folio, 2);
}

TEST(FolioReports, RepeatedNumbersAreListed)
{
    beginJournalReport({}, "Doublons");
    VerifierDoublonNumero(foliosNamed({"a", "b", "c"}));
    EXPECT_TRUE(journal().page().contains("Nombre de doublons: 2"));
    // The index shown counts from 1, and the last of the three folios sharing 01 is listed twice.
    EXPECT_EQ(journal().page().count("Nom: c ( Index: 3 )"), 2);
}

TEST(FolioReports, MissingBackgroundsAreRelocatedOrDropped)
{
    QFile moved(test::scratchPath("fond.dxf"));
    ASSERT_TRUE(moved.open(QIODevice::WriteOnly));
    TListFolioZV folios = foliosNamed({"a", "b"});
    folios[0].DxfDwgAP.Fichier = "C:\\Plans\\fond.dxf";
    folios[0].DxfDwgAP.Visible = true;
    folios[1].DxfDwgAP.Fichier = "C:\\Plans\\perdu.dxf";

    EXPECT_FALSE(FichiersDxfDwgAP_TousOK(folios));
    // Backgrounds are looked up by file name in the new folder. fond.dxf is there and takes the
    // new path; perdu.dxf is not, so folio b loses its background.
    ChangerDossierDxfDwgAP(folios, test::scratchPath());
    EXPECT_EQ(ListeDxfDwgAP(folios), QStringList{moved.fileName()});
    EXPECT_FALSE(folios[1].IsDxfDwgAPDefini());
    EXPECT_TRUE(FichiersDxfDwgAP_TousOK(folios));
}

TEST(NewFolioOptions, StoredTextOverridesOnlyItsOwnFields)
{
    TOptionNouveauFolio defaults;
    // The text has no field for MK_Support, so the value read back can come only from the
    // defaults.
    defaults.Visible.MK_Support = true;
    const QString text = "07·Bornier·1·2·1·1·1·0·1·normal.kvm·3";
    const auto options = LireTexteOptionNouveauFolio(text, defaults);
    EXPECT_EQ(options.Nom.Valeur, "Bornier");
    EXPECT_EQ(options.Modele.FolioActif, 3);
    EXPECT_TRUE(options.Visible.MK_Support);
    EXPECT_EQ(TexteOptionNouveauFolio(options), text);
    // A text that stops early is dropped as a whole: even the name it does hold is not taken.
    EXPECT_TRUE(LireTexteOptionNouveauFolio("07·Bornier", defaults) == defaults);
}

TEST(FolioSets, StepExtendAndPersist)
{
    const TSetFolio set{2, 5};
    EXPECT_EQ(FolioSuivantSetFolio(set, 2), 5);
    EXPECT_EQ(FolioSuivantSetFolio(set, 5), 5);
    EXPECT_EQ(FolioPrecedentSetFolio(set, 5), 2);
    EXPECT_EQ(FolioPrecedentSetFolio({}, 5), -1);
    // Extending from 8 by 2 needs indexes 8 to 10. With 10 folios index 10 does not exist and the
    // set stays as it was, rather than being extended in part; with 11 all three go in.
    EXPECT_EQ(EtendreSetFolioApres(set, 8, 2, 10), set);
    EXPECT_EQ(EtendreSetFolioApres(set, 8, 2, 11), (TSetFolio{2, 5, 8, 9, 10}));
    // Going back 2 from 1 would reach -1, so nothing is added.
    EXPECT_EQ(EtendreSetFolioAvant(set, 1, 2), set);
    EXPECT_EQ(SetFolioEnTexte(set), "2·5·");
    EXPECT_EQ(LireSetFolioDialogue("2·5·", 0), set);
    // One bad item discards the whole text, even the readable 2, and the fallback folio 4 is used.
    for (const char* damaged : {"", "2·x·", "-1·"})
        EXPECT_EQ(LireSetFolioDialogue(damaged, 4), TSetFolio{4});

    TSetFolio bounded;
    // Adding an index out of range throws and leaves the set empty, whereas contains simply
    // answers false for one.
    for (const int outside : {-1, -32, maxFolioCount + 1})
        EXPECT_THROW(bounded.add(outside), Error) << outside;
    EXPECT_TRUE(bounded.empty());
    EXPECT_FALSE(set.contains(-1));
}

TEST(IntegerList, GivesOffsetsAndFreeNumbers)
{
    TListInteger list{1, 2, 4};
    // SommeD(2) adds what precedes index 2, 1+2=3, and SommeF(2) includes it, 3+4=7. Index 3 is
    // past the end and gives 0.
    EXPECT_EQ(std::tuple(list.SommeD(2), list.SommeF(2), list.SommeF(3)), std::tuple(3, 7, 0));
    // The smallest free number is 3. Taking it also records it, so the next one skips 4 and gives
    // 5.
    EXPECT_EQ(list.NewID(), 3);
    EXPECT_EQ(list.NewID(), 5);
}

} // namespace quimbel
