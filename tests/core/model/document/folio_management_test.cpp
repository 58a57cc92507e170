/*
 * Checks the operations that change a document's folios: inserting, moving, sorting, deleting,
 * copying and appending, then aligning and turning what lies on them. Objects refer to folios by
 * index, so each operation has to renumber them along with the folios. Two helpers test this after
 * the changes: one counts objects by folio name, the other verifies indexes and the links between
 * masters and slaves. Questions to the user are answered through queued messages, or left
 * unanswered on purpose.
 */
#include "core/model/document/folios/folio_management.h"

#include "core/model/document/folios/folio_copy.h"
#include "core/model/document/folios/folio_geometry.h"
#include "core/model/folio/new_folio_options.h"
#include "core/model/object/undo.h"
#include "core/model/schematic/file/schematic_file.h"
#include "support/foundation/scripted_messages.h"
#include "support/foundation/test_environment.h"
#include "support/model/every_kind_schematic.h"
#include "support/model/sketch.h"

#include <gmock/gmock.h>

namespace quimbel {

namespace {

/// How many objects each folio holds, by the folio's name.
std::map<QString, int> objectsByFolioName(const TSchema& schema)
{
    // Names are the keys because indexes shift when folios move. A folio without objects gets no
    // entry, so adding an empty one leaves the map equal. Folios of the same name are added
    // together.
    std::map<QString, int> counts;
    for (const AnyFolioList* list : schema.folioLists()) {
        for (const TAvecFolio* object : list->objects())
            ++counts[schema.folio(object->Folio).Nom];
    }
    return counts;
}

void expectSound(const TSchema& schema)
{
    // The stored order must match the place in the list after any rearrangement.
    for (int index = 0; index < schema.folioCount(); ++index)
        EXPECT_EQ(schema.folio(index).Ordre, index);
    for (const AnyFolioList* list : schema.folioLists()) {
        // A folio reference has a second side on another folio, so both indexes have to be valid.
        for (const TAvecFolio* object : list->objects())
            EXPECT_TRUE(schema.FolioValide(object->Folio) &&
                        schema.FolioValide(object->secondFolio()));
    }
    for (const TSymbole& symbol : schema.ListS) {
        if (symbol.IsNiMaitreNiEsclave())
            continue;
        // A link is looked up by identifier, so a repeated one could lead to the wrong symbol.
        EXPECT_EQ(schema.ListS.NombreSymboleID(symbol.RefCroise.ID), 1);
        if (symbol.IsMaitre())
            continue;
        const TSymbole* master = schema.ListS.SymboleID(symbol.RefCroise.Maitre.ID);
        ASSERT_NE(master, nullptr);
        // The link must hold in both directions: the slave records an index into the master's
        // entries, and that entry must name the slave and its folio. An index out of range makes
        // at throw and fails the test.
        const TRefCroise& entry = master->LRe.at(symbol.RefCroise.Maitre.Index);
        EXPECT_EQ(std::tuple(entry.Esclave.ID, entry.Esclave.Folio, symbol.RefCroise.Maitre.Folio),
                  std::tuple(symbol.RefCroise.ID, symbol.Folio, master->Folio));
    }
}

} // namespace

TEST(Folios, ObjectsFollowTheirFolioThroughInsertionMovingAndSorting)
{
    TSchema schema = everyKindSchematic();
    schema.Dive0.GestionNumeroFolio = TGestionNumeroFolio::gnfOrdre;
    const auto before = objectsByFolioName(schema);
    TOptionNouveauFolio options;
    options.Nom.Valeur = "Garde";

    // Inserting in front shifts the other folios by one. The active folio must still be Puissance,
    // and the texts showing folio numbers must follow: the reference now reads 03 and the title
    // block 02.
    InsererUnFolioAvant(schema, 0, options);
    expectSound(schema);
    EXPECT_EQ(objectsByFolioName(schema), before);
    EXPECT_EQ(schema.FolioActif()->Nom, "Puissance");
    EXPECT_EQ(schema.ListR[0].R[1].Text, "( 03 - C )");
    EXPECT_EQ(schema.folio(1).TexteCartouche("Folio"), "02");

    // From Garde, Puissance and two more, moving index 1 to 3 puts Puissance last.
    moveFolio(schema, 1, 3);
    EXPECT_EQ(schema.folio(3).Nom, "Puissance");
    sortFolios(schema, [](const TFolio& a, const TFolio& b) { return a.Nom < b.Nom; });
    EXPECT_EQ(schema.folio(0).Nom, "Bornier");
    EXPECT_EQ(schema.folio(2).Nom, "Garde");
    expectSound(schema);
    EXPECT_EQ(objectsByFolioName(schema), before);
    // An order must hold each index once. Here 1 appears twice and 3 is missing.
    EXPECT_THROW(reorderFolios(schema, {0, 1, 1, 2}), Error);
}

TEST(Folios, DeletingOneTakesItsReferencesAndFreesTheEntriesOfItsSlaves)
{
    TSchema schema = everyKindSchematic();
    auto expected = objectsByFolioName(schema);
    // Only the deleted folio's objects may go; the counts of the other folios stay as they were.
    expected.erase("Puissance");

    EXPECT_EQ(SupprimerUnFolio(schema, 0), 1);
    expectSound(schema);
    EXPECT_EQ(objectsByFolioName(schema), expected);
    // The master survives on another folio, and the entry of the deleted slave no longer counts as
    // placed.
    EXPECT_EQ(schema.ListS[0].NbRefCroisePlace(), 1);
}

TEST(Folios, AnUnansweredQuestionAboutAMasterChangesNothing)
{
    TSchema schema = everyKindSchematic();
    const TSchema before = schema;
    // No answer is queued, so the question about the master on folio 1 gets none. The function
    // then returns nullopt and must not have begun to delete.
    EXPECT_EQ(SupprimerUnFolio(schema, 1), std::nullopt);
    EXPECT_TRUE(schema == before);
}

TEST(Folios, UndoBringsBackEverything)
{
    TSchema schema = everyKindSchematic();
    const TSchema before = schema;
    const Snapshot snapshot(schema);
    SupprimerFolios(schema, {1, 2}, TActionDlg134::SupFolio_SansDlg134);
    // The filter is changed as well, to show that the snapshot restores settings and not just
    // folios and objects.
    schema.Filtre.FiltreOUI = "Q";
    expectSound(schema);
    snapshot.restore(schema);
    EXPECT_TRUE(schema == before);
}

TEST(Folios, ACopyKeepsInnerLinksAndLeavesOutThoseThatLeaveTheFolio)
{
    Sketch sketch(3);
    // K1 has its contact on the same folio, while K2 has its contact on folio 2. Copying folio 0
    // can therefore keep the first link but not the second.
    sketch.coil("K1", {2000, 2000}).contact("K1", {4000, 2000}).link("K1").coil("K2", {6000, 2000});
    sketch.wire({0, 0}, {800, 0}).reference({800, 0}, 2, {400, 400});
    TSchema schema = sketch.on(2).contact("K2", {2000, 2000}).link("K2");

    const QStringList leftOut = DupliquerUnFolio(schema, {.source = 0, .target = 1});
    ASSERT_EQ(leftOut.size(), 1);
    // K2 is reported as left out, with its role as master, because its slave is outside the copied
    // folio.
    EXPECT_TRUE(leftOut[0].startsWith("K2") && leftOut[0].endsWith("( Maître )"));
    expectSound(schema);
    // The copy holds the K1 coil and its contact: one master, two symbols.
    EXPECT_EQ(schema.ListS.NbMaitre(1), 1);
    EXPECT_EQ(schema.ListS.NombreObjet(1), 2);
    EXPECT_EQ(schema.ListF.NombreObjet(1), 1);
    const TRenvoiFolio& copy = schema.ListR.back();
    // The far side of the reference lay on folio 2, which is not copied. The new reference has
    // both sides on folio 1 and its text says that it is not positioned.
    EXPECT_EQ(std::pair(copy.Folio, copy.Folio2), std::pair(1, 1));
    EXPECT_EQ(copy.R[2].Text, "Erreur: Renvoi de folio non positionné");
}

TEST(Folios, AppendingASchematicKeepsBothSetsOfLinksApart)
{
    TSchema schema = everyKindSchematic();
    auto expected = objectsByFolioName(schema);
    // The same schematic is appended to itself, so each folio name occurs twice and its count
    // doubles.
    for (auto& [name, count] : expected)
        count *= 2;

    // Both halves arrive with the same identifiers. The check after this fails unless the links of
    // the added half are kept distinct.
    AjouterSchemaComplet(schema, everyKindSchematic());
    expectSound(schema);
    EXPECT_EQ(objectsByFolioName(schema), expected);
    // Indexes in the added half are raised by the three folios already there: 0 and 1 become 3 and
    // 4.
    EXPECT_EQ(std::pair(schema.ListR[1].Folio, schema.ListR[1].Folio2), std::pair(3, 4));
}

TEST(Folios, ANewFolioIsLikeTheActiveOneOrLikeAModel)
{
    TSchema schema = everyKindSchematic();
    TOptionNouveauFolio options;
    options.Nom.Valeur = "Neuf";
    options.Choix = TONF_choix::onf_Visible;
    options.Visible.MiseEnPage = options.Visible.Cartouche = true;
    const TFolio& like = AjouterUnFolio(schema, options);
    // Page size and title block come from the active folio, but the title field takes the new name
    // and no objects are copied.
    EXPECT_EQ(like.DimPage, (TPoint{29700, 21000}));
    EXPECT_EQ(like.TexteCartouche("Titre"), "Neuf");
    EXPECT_TRUE(FolioVide(schema, 3));

    options.Choix = TONF_choix::onf_Modele;
    options.Modele = {test::scratchPath("normal.kvm"), 5};
    // The model file does not exist yet. The insertion must fail without leaving a half-made
    // folio, so the count stays at 4.
    EXPECT_THROW(InsererUnFolioAvant(schema, 1, options), Error);
    EXPECT_EQ(schema.folioCount(), 4);

    writeSchematic(Sketch(2).text("Du modèle", {2000, 2000}), options.Modele.FileName);
    ScriptedMessages messages;
    // The model has two folios, so the requested 5 does not exist in it. The first one is used and
    // the user is told.
    messages.expect("Folio sélectionné: 01 - Folio 1");
    InsererUnFolioAvant(schema, 1, options);
    ASSERT_EQ(schema.ListT.NombreObjet(1), 1);
    EXPECT_EQ(schema.ListT.onFolio(1)[0]->Text[0], "Du modèle");
    expectSound(schema);
}

TEST(Folios, FoliosAppendedInARunTakeTheirOwnOrderAndTitleBlock)
{
    TSchema schema = everyKindSchematic();
    schema.Dive0.GestionNumeroFolio = TGestionNumeroFolio::gnfOrdre;
    const int before = schema.folioCount();
    TOptionNouveauFolio options;
    options.Choix = TONF_choix::onf_Visible;
    options.Visible.Cartouche = true;
    // No refresh happens between the additions, so each new folio has to be complete by itself.
    for (int added = 0; added < 3; ++added)
        appendFolioUnrefreshed(schema, options);

    ASSERT_EQ(schema.folioCount(), before + 3);
    expectSound(schema);
    for (int index = 0; index < schema.folioCount(); ++index) {
        const TFolio& folio = schema.folio(index);
        EXPECT_EQ(folio.Numero, QString("%1").arg(index + 1, 2, 10, QChar('0')));
        EXPECT_GT(folio.LCartoucheTex.size(), 0);
        // Title block items copied from the active folio must carry the index of their new folio,
        // not that of the one they came from.
        for (const TTexte& text : folio.LCartoucheTex)
            EXPECT_EQ(text.Folio, index);
        for (const TDessinDsT& drawing : folio.LCartoucheDst)
            EXPECT_EQ(drawing.Folio, index);
    }
}

TEST(Folios, ThereIsALimit)
{
    const TSchema schema = Sketch(2);
    ScriptedMessages messages;
    // The limit is inclusive: 2 + 2998 makes 3000 and passes without a message, while 2999 more
    // would make 3001.
    EXPECT_TRUE(AjouterFolioValide(schema, 2998));
    messages.expect("Le nombre de folio est limité: Maximum: 3000.");
    EXPECT_FALSE(AjouterFolioValide(schema, 2999));
}

TEST(FolioGeometry, OnlyWhatLiesOnTheActiveFolioMoves)
{
    Sketch sketch(2);
    sketch.wire({1000, 1000}, {3000, 1000}).reference({3000, 1000}, 1, {2000, 2000});
    TSchema schema = sketch.on(1).line({2050, 2030}, {6000, 2030});
    schema.setActiveFolio(1);

    // The drawing moves as a whole by one offset. The line's start at 2050, 2030 goes to 2000,
    // 2000 on the grid of 400, and the same shift of -50, -30 takes the reference to 1950, 1970,
    // off the grid.
    EXPECT_TRUE(AlignerSurGrille(schema, 400));
    EXPECT_EQ(schema.ListDst[0].A1, (TPoint{2000, 2000}));
    EXPECT_EQ(schema.ListR[0].R[2].Pos, (TPoint{1950, 1970}));
    Agrandir(schema, true);
    // Enlarging doubles the coordinates: left 1950 to 3900, top 1970 to 3940, right 5950 to 11900.
    EXPECT_EQ(CalculerTaille(schema), (TTaille{3900, 3940, 11900, 4440}));
    // The other side of the reference and the wire lie on folio 0 and stay where they were.
    EXPECT_EQ(schema.ListR[0].R[1].Pos, (TPoint{3000, 1000}));
    EXPECT_EQ(schema.ListF[0].A1, (TPoint{1000, 1000}));

    Centrer(schema, {0, 0, 20000, 10000});
    // The size 8000 by 500 is unchanged. Half of the space left over gives the corner: (20000 -
    // 8000) / 2 = 6000 and (10000 - 500) / 2 = 4750.
    EXPECT_EQ(CalculerTaille(schema), (TTaille{6000, 4750, 14000, 5250}));
    // A drawing without objects has no extent, so there is no size to return.
    EXPECT_EQ(CalculerTaille(Sketch().schema()), std::nullopt);
}

TEST(FolioGeometry, TurningTakesEveryFolioAndBothSidesOfAReference)
{
    TSchema schema = Sketch(2).reference({1000, 0}, 1, {2000, 0}).on(1).junction({3000, 0});
    // A quarter turn about the origin takes x, 0 to 0, x. The reference's second side and the
    // junction are on folio 1, so their new places show that the turn is not limited to one folio.
    Tourner(schema, {0, 0}, 90);
    EXPECT_EQ(schema.ListR[0].R[1].Pos, (TPoint{0, 1000}));
    EXPECT_EQ(schema.ListR[0].R[2].Pos, (TPoint{0, 2000}));
    EXPECT_EQ(schema.ListJ[0].Pos, (TPoint{0, 3000}));
}

} // namespace quimbel
