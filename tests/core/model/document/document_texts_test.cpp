/*
 * Checks the texts a document derives from its own data: numbers, folio names, positions, cross
 * references and title block fields. Most tests build a small schematic with Sketch, call one text
 * function and compare the exact string. The tests on links go further: they make stored texts
 * stale, refresh them, and look at which objects were written. Folio indexes start at 0
 * throughout, while the displayed order starts at 1.
 */
#include "core/model/document/field_text.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/folios/folio_management.h"
#include "core/model/document/number_text.h"
#include "core/model/document/object_text.h"
#include "core/model/document/position_text.h"
#include "support/foundation/test_environment.h"
#include "support/model/sketch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quimbel {

using enum TGestionNumeroFolio;

TEST(NumberText, TheNextNumberKeepsOrTakesItsPadding)
{
    // The width of the final number is kept, zeros included: 09 becomes 10 and 099 becomes 100. A
    // text without a final number has no successor and gives nullopt.
    EXPECT_EQ(IncrementerNumeroFinal("KM09"), "KM10");
    EXPECT_EQ(IncrementerNumeroFinal("KM099"), "KM100");
    EXPECT_EQ(IncrementerNumeroFinal("Moteur"), std::nullopt);
    // A width of 3 pads 8 to 008, while a width of 6 leaves it bare.
    EXPECT_EQ(NumeroSuivantFormate("X7", 3), "X008");
    EXPECT_EQ(NumeroSuivantFormate("X7", 6), "X8");
    EXPECT_EQ(NumeroSuivantIncrement("K1", 1, 2), "K4");
    EXPECT_EQ(NumeroSuivantSelonMethode("L9", TMethodeNum::mL3, 0), "L010");
    // For mNumInc a bare number is raised by the step, 150 + 10 = 160. A150 is not a bare number
    // and gives 100 instead of carrying on from 150.
    EXPECT_EQ(NumeroSuivantSelonMethode("150", TMethodeNum::mNumInc, 10), "160");
    EXPECT_EQ(NumeroSuivantSelonMethode("A150", TMethodeNum::mNumInc, 10), "100");
    // 2147483647 is the largest 32-bit signed integer, so the next number must be refused, not
    // wrapped round to a negative one.
    EXPECT_THROW(NumeroFinalSuivant("K2147483647"), Error);
}

TEST(NumberText, AWireNumberJoinsItsFolioAndItsCounter)
{
    // Folio index 2 is shown as 3. The flag turns both paddings on or off, and the last two values
    // are the widths for folio and counter: 2 and 3 give 03 and 007. The leading value picks what
    // stands between them: a point for 3, a slash for 1, nothing for 9.
    EXPECT_EQ(ComposerNumeroFolio(2, 7, {}, gnfOrdre, {3, true, 2, 3}), "03.007");
    EXPECT_EQ(ComposerNumeroFolio(2, 7, {}, gnfOrdre, {3, false, 2, 3}), "3.7");
    EXPECT_EQ(ComposerNumeroFolio(2, 7, {}, gnfOrdre, {9, true, 2, 3}), "03007");
    // In this mode the folio's own number, 12B, replaces its order and is not padded; the counter
    // still is.
    EXPECT_EQ(ComposerNumeroFolio(2, 7, "12B", gnfNumero, {1, true, 2, 2}), "12B/07");
}

TEST(FolioText, AFolioIsNamedAsTheDocumentSays)
{
    TSchema schema = Sketch(5).on(4).named("Moteur");
    schema.folio(4).Numero = "7";
    schema.setActiveFolio(4);
    // One folio seen in the three naming modes. Its index 4 gives order 5, its name is Moteur and
    // its own number is 7, so each row shows which source was used. A name cannot be padded and
    // has no next value, hence the unchanged and empty columns.
    const struct {
        TGestionNumeroFolio mode;
        QString number, padded, listed, statusBar, next;
    } cases[] = {
        {gnfOrdre, "5", "005", "05 - Moteur", "5/5 - Moteur", "06"},
        {gnfNom, "Moteur", "Moteur", "Moteur - Moteur", "05/5 - Moteur", ""},
        {gnfNumero, "7", "007", "7 - Moteur", "7 - Moteur", "8"},
    };
    for (const auto& expected : cases) {
        schema.Dive0.GestionNumeroFolio = expected.mode;
        EXPECT_EQ(NumeroFolio(schema, 4), expected.number);
        EXPECT_EQ(NumeroFolioFormat(schema, 4, 3), expected.padded);
        EXPECT_EQ(TexteFolioPublic(schema, 4), expected.listed);
        EXPECT_EQ(TexteFolioVisible(schema), expected.statusBar);
        EXPECT_EQ(NouveauNumeroFolio(schema), expected.next);
        // Index 5 is one past the last of five folios and must give the error text in each mode.
        EXPECT_EQ(NumeroFolio(schema, 5), "Erreur");
    }
}

TEST(FolioText, SetsAreListedOrSummedUp)
{
    TSchema schema = Sketch(25);
    schema.Dive0.GestionNumeroFolio = gnfOrdre;
    using enum FolioSetText;
    EXPECT_EQ(TexteSetFolio(schema, {0, 1, 4}, Sentence), "1, 2, 5.");
    EXPECT_EQ(TexteSetFolio(schema, {0, 1, 4}, Visible), "Visibles: 3/25  |  Folios 1+2+5");
    // A set of six is only summed up as a selection; the word Tous needs all 25 folios in the set.
    EXPECT_EQ(TexteSetFolio(schema, TSetFolio::all(6), Summary), "6/25  |  [Sélection]");
    EXPECT_EQ(TexteSetFolio(schema, TSetFolio::all(25), Summary), "25/25  |  Tous");
    EXPECT_EQ(TexteSetFolio(schema, {}, Short), "[Aucun]");
    // The long list stops after folio 11, puts one line of dots for 12 to 24, and closes with the
    // last folio.
    EXPECT_TRUE(TexteSetFolioPublic(schema, TSetFolio::all(25))
                    .endsWith("\r11 - Folio 11\r\r   .../...\r\r25 - Folio 25"));
}

TEST(PositionText, APointIsToldByFolioColumnAndRow)
{
    const TSchema schema = Sketch(3);
    const TPoint b4{3000, 5400};
    // Adding rCo to the parts removes the spaces inside the brackets.
    EXPECT_EQ(PositionPoint(schema, b4, 2, 2, {rFo, rHo, rVe, rPa}), "( 03 - B4 )");
    EXPECT_EQ(PositionPoint(schema, b4, 2, 2, {rFo, rHo, rVe, rPa, rCo}), "(03-B4)");
    // With 1 as the last argument the folio, column and row appear without brackets, although the
    // set names none of the three.
    EXPECT_EQ(PositionPoint(schema, b4, 2, 1, {rPa}), "03 - B4");
    // Three folios have indexes 0 to 2, so 3 names no folio.
    EXPECT_EQ(PositionPoint(schema, b4, 3, 1), "Folio non valide");
}

TEST(PositionText, MasterAndSlaveShowWhereTheOtherIs)
{
    TSchema schema =
        Sketch(2).coil("K1", {3300, 4800}).on(1).contact("K1", {6000, 4800}).link("K1");
    TSymbole& master = schema.ListS[0];
    // Only the master is renamed. The slave must take the new name from it during the refresh, not
    // from the name they were linked by.
    master.Champ[1].Text = "K2";
    // The master's set governs both directions. It lacks rVe, so the texts below stop at the
    // column: 01-B for the slave, 02-D for the entry.
    master.RefCroise.Tableau.AffP = {rFo, rHo, rBo, rCo};
    ActualiserPositionObjet(schema);

    EXPECT_EQ(schema.ListS[1].Nom(), "K2");
    EXPECT_EQ(schema.ListS[1].Champ[2].Text, "01-B");
    EXPECT_EQ(master.LRe.at(0).Esclave.Position, "13-14 02-D");
    EXPECT_EQ(TexteInfo_Symbole(schema, master, 10),
              "Folio 01 (01-B4): K2, " + master.Divers.Fichier.Fichier + " [maître]");
}

namespace {

/// What masters and slaves must show of each other, told by the position functions alone.
void expectLinksShown(const TSchema& schema)
{
    for (const TSymbole& master : schema.ListS) {
        if (!master.IsMaitre())
            continue;
        const TSetAffPosition parts = master.RefCroise.Tableau.AffP;
        for (int index = 0; index < int(master.LRe.size()); ++index) {
            const TRefCroise& entry = master.LRe[std::size_t(index)];
            const TSymbole& slave = *schema.ListS.SymboleID(entry.Esclave.ID);
            // Adds the entry's index to a failure message, since the same checks run for each
            // slave.
            SCOPED_TRACE(index);
            EXPECT_EQ(slave.Nom(), master.Nom());
            // The master's set of parts decides what the slave shows too; the slave has no say in
            // the format.
            EXPECT_EQ(slave.Champ[2].Text, PositionSymbole(schema, master, 2, parts));
            EXPECT_EQ(slave.RefCroise.Maitre.Folio, master.Folio);
            EXPECT_EQ(slave.RefCroise.Maitre.Index, index);
            EXPECT_EQ(entry.Esclave.Position, PositionSymbole(schema, slave, 4, parts));
            EXPECT_EQ(entry.Esclave.Folio, slave.Folio);
            EXPECT_EQ(entry.Esclave.TypNoNc, slave.RefCroise.TypNoNc);
            EXPECT_EQ(entry.Esclave.TypCta, slave.RefCroise.TypCta);
            EXPECT_EQ(entry.Contacts.Plusieurs, slave.RefCroise.Contact.Plusieur);
            // The sizes are asserted because the loop below reads both lists at the same index.
            ASSERT_EQ(entry.Contacts.LCt.size(), slave.LCt.size());
            for (std::size_t at = 0; at < slave.LCt.size(); ++at) {
                // Everything in the entry must equal the slave's contact except the position,
                // which is worked out afresh. A stale position kept in the slave's own list
                // therefore does not matter.
                TContact expected = slave.LCt[at];
                expected.Position = PositionContact(schema, expected, slave, 4, parts);
                EXPECT_EQ(entry.Contacts.LCt[at], expected);
            }
        }
    }
}

/// The places of the symbols handed out for writing since the last look.
std::vector<int> symbolsWritten(TSchema& schema)
{
    // Captures the current state first, then takes the changes. Taking them also empties the
    // record, so a call whose result is ignored serves to start a new count.
    schema.ListS.capture();
    return schema.ListS.takeFollowerChanges();
}

std::vector<int> referencesWritten(TSchema& schema)
{
    schema.ListR.capture();
    return schema.ListR.takeFollowerChanges();
}

} // namespace

TEST(PositionText, StaleLinksArePutRightAndRightOnesAreLeftAlone)
{
    TSchema schema = Sketch(3)
                         .coil("K1", {3300, 4800})
                         .on(2)
                         .contact("K1", {6000, 4800})
                         .on(3)
                         .contact("K1", {4000, 6000}, TPosRefCroise::pNC)
                         .link("K1");
    TSymbole& master = schema.ListS[0];
    TSymbole& first = schema.ListS[1];
    TSymbole& second = schema.ListS[2];
    // Each assignment from here to the refresh spoils one stored copy: the name, contact type,
    // contact list, position, number of contacts, index in the master's entries or displayed text.
    // A single refresh must put them all right.
    master.Champ[1].Text = "K2";
    master.RefCroise.Tableau.AffP = {rFo, rHo, rVe, rBo};
    first.RefCroise.TypCta = 1;
    first.RefCroise.Contact.Plusieur = true;
    first.LCt = {{TPosRefCroise::pNO, "13-14", 1, "old"}, {TPosRefCroise::pNC, "21-22", 0, {}}};
    second.LCt = {{TPosRefCroise::pNC, "21-22", 2, {}}};
    master.LRe[0].Esclave.Position = "old";
    master.LRe[1].Contacts.LCt.resize(3);
    // The second slave belongs to entry 1, so index 0 points at the first slave's entry.
    second.RefCroise.Maitre.Index = 0;
    second.Champ[2].Text = "old";

    ActualiserPositionRefCroise(schema);
    expectLinksShown(schema);
    EXPECT_EQ(master.LRe[0].Contacts.LCt[0].Position, "13-14 P03 - D4");

    // Drops the writes of the setup and of the first refresh, so that the next look reports the
    // second refresh alone.
    symbolsWritten(schema);
    ActualiserPositionRefCroise(schema);
    EXPECT_THAT(symbolsWritten(schema), testing::IsEmpty()) << "nothing stale";

    schema.ListS[2].Deplacer({1300, 0});
    // The move itself wrote symbol 2 and is discarded here. Only the master's entry shows where
    // that slave lies; the slave shows the master's place, which has not changed.
    symbolsWritten(schema);
    ActualiserPositionRefCroise(schema);
    EXPECT_THAT(symbolsWritten(schema), testing::ElementsAre(0)) << "the master's entry";
    expectLinksShown(schema);
}

TEST(PositionText, AfterFoliosAreAppendedOnlyTheLinksOfRenumberedFoliosAreLookedAt)
{
    TSchema schema = Sketch(3)
                         .coil("K1", {3300, 4800})
                         .on(1)
                         .contact("K1", {6000, 4800})
                         .on(2)
                         .contact("K1", {4000, 6000})
                         .link("K1")
                         .on(0)
                         .reference({1000, 1000}, 2, {2000, 2000})
                         .reference({1500, 1500}, 1, {2500, 2500});
    schema.Dive0.GestionNumeroFolio = gnfNumero;
    for (int folio = 0; folio < schema.folioCount(); ++folio)
        schema.folio(folio).Numero = QString::number(folio + 1);
    ActualiserPositionObjet(schema);
    // The numbers must be recorded before any folio changes, as they are what changedIn compares
    // with.
    const ShownFolioNumbers before(schema);

    schema.folio(1).Numero = "7";
    appendFolioUnrefreshed(schema, {});
    // Folio 1 shows a new number and folio 3 is new, so both count as changed.
    EXPECT_EQ(before.changedIn(schema), (TSetFolio{1, 3}));

    symbolsWritten(schema);
    referencesWritten(schema);
    // Copied before the limited refresh, so that a full refresh of the copy can serve as the
    // reference result further down.
    TSchema whole = schema;
    ActualiserPositionObjet(schema, before);
    EXPECT_THAT(symbolsWritten(schema), testing::ElementsAre(0))
        << "the master's entry of the contact on the renumbered folio";
    EXPECT_THAT(referencesWritten(schema), testing::ElementsAre(1))
        << "the folio reference to the renumbered folio";
    expectLinksShown(schema);
    EXPECT_EQ(schema.ListS[0].LRe.at(0).Esclave.Position, "( 7 - D )");

    // The limited refresh may skip work but not give other texts: both sides of each reference are
    // compared with the full one.
    ActualiserPositionObjet(whole);
    for (int index = 0; index < schema.ListR.size(); ++index) {
        for (const int side : {1, 2})
            EXPECT_EQ(schema.ListR[index].R[side].Text, whole.ListR[index].R[side].Text);
    }
    EXPECT_EQ(std::as_const(schema).ListR[1].R[1].Text, "( 7 - A )");
}

TEST(FieldText, EachCodeGivesItsValue)
{
    TSchema schema = Sketch(3).on(1).named("Commande");
    schema.FileName = "/projets/pompe.kvs";
    // 3725 seconds are 3600 + 120 + 5, shown by code 17 as 1h 2mn 5s.
    schema.Compteur.Compteur = 3725;
    schema.folio(1).InfoRevision.VerifierPar = "Léa";
    // With 27 revisions the letters have run past Z, so code 22 gives AA while code 23 gives the
    // plain count.
    for (int count = 0; count < 27; ++count)
        schema.ListRev.push_back({"01/02/2026", "Luc", "Ajout"});
    schema.RevLe = true;
    TTexte text;
    text.Text[0] = "figé";
    // A fixed moment keeps the date and time fields independent of the clock.
    const QDateTime now({2026, 5, 4}, {9, 5});

    // Values are for folio index 1. Codes from 1000 upward name a folio directly: 1002 is index 2,
    // and 1003 lies beyond the three folios.
    const std::map<int, QString> expected{
        {0, "02"},         {2, "002"},        {3, "3"},          {5, "003"},
        {6, "Commande"},   {7, "04/05/2026"}, {8, "05/2026"},    {10, "09h05"},
        {12, "pompe.kvs"}, {13, "pompe"},     {14, "figé"},      {17, "1h 2mn 5s"},
        {21, "figé"},      {22, "AA"},        {23, "27"},        {25, "Luc"},
        {29, "003"},       {34, "Folio 1"},   {36, "Léa"},       {38, "A4"},
        {41, "03"},        {50, "Veltrano"},  {1002, "Folio 3"}, {1003, "Folio non valide"}};
    for (const auto& [code, value] : expected)
        EXPECT_EQ(TexteChampDyn(schema, text, code, 1, now), value) << code;
    EXPECT_EQ(TexteChampDyn(schema, text, 27, 2), " - ");
    EXPECT_EQ(TexteChampDyn(schema, text, 31, 0), " - ");
    EXPECT_EQ(TexteChampStat(text, 19, now), "05/2026");
}

TEST(FieldText, ChangingASignatureOfTheTitleBlocksSurvivesTheNextRefresh)
{
    TSchema schema = Sketch(2);
    // The text is tied to field 35 through IndexChamp, so a refresh works it out again instead of
    // leaving it alone.
    for (TFolio& folio : schema.ListFo)
        folio.LCartoucheTex.push_back({folio.Ordre, {}, {}, "Auteur", alignLeft, {}}).IndexChamp =
            35;
    // The name matches Auteur in spite of its case. The new value has to be kept where field 35
    // reads it, or the refresh on the next line would overwrite it.
    ModifierCartouche(schema, "AUTEUR", "Léa");
    ActualiserTexteChamp(schema);
    EXPECT_EQ(schema.folio(1).TexteCartouche("Auteur"), "Léa");
}

} // namespace quimbel
