/*
 * Checks the links between a master symbol and its slaves, such as a coil and its contacts. Each
 * link is stored twice, as an entry in the master's table and as a reference in the slave with the
 * master's identifier, table index and folio, and both sides must agree. The tests make, remove,
 * rename, copy and merge links and then run LancerVRE_RefC(), which counts the disagreements. Most
 * start from one relay with a coil and two contacts on three folios, and some read the journal
 * that these calls write.
 */
#include "core/foundation/journal/journal.h"
#include "core/model/schematic/cross_references/automatic_links.h"
#include "core/model/schematic/cross_references/link_check.h"
#include "core/model/symbol/list/symbol_copies.h"
#include "core/model/symbol/list/symbol_links.h"
#include "core/model/symbol/list/symbol_naming.h"
#include "core/model/wiring/rules/rule_marks.h"
#include "support/foundation/test_environment.h"
#include "support/model/sketch.h"

#include <gmock/gmock.h>

namespace quimbel {

namespace {

/// The coil of KM1 in column C of the first folio, then its contacts: one in column B of the third
/// folio, one in column D of the second.
TSchema unlinkedRelay()
{
    // Folios count from 0 here. The contact on the third folio comes first in the list, so sorting
    // by folio has to swap the two.
    return Sketch(3)
        .coil("KM1", {4400, 4000})
        .on(2)
        .contact("KM1", {3200, 4000})
        .on(1)
        .contact("KM1", {6000, 4000}, TPosRefCroise::pNC);
}

/// Its entries are in the order of the contacts in the list.
TSchema linkedRelay()
{
    TSchema schema = unlinkedRelay();
    // Linking in this order gives the coil identifier 1 and the contacts 2 and 3.
    DefinirLiaison(schema, schema.ListS[0], schema.ListS[1]);
    DefinirLiaison(schema, schema.ListS[0], schema.ListS[2]);
    // The journal is shared by the tests; emptying it leaves only the lines written after the
    // relay was linked.
    journal().EffacerTout();
    return schema;
}

int journalCount(const QString& text)
{
    return int(journal().lines().filter(text).size());
}

} // namespace

TEST(AutomaticLinks, JoinSymbolsOfOneNameAndSortTheTable)
{
    TSchema schema = unlinkedRelay();
    // This name differs from the others in case only, and the symbol stays unlinked.
    schema.ListS.push_back(sampleContact("km1", {8000, 4000}));
    EXPECT_EQ(RefCAuto_Realiser(schema, {0}, false), 2);

    const TSymbole& coil = schema.ListS[0];
    ASSERT_EQ(coil.LRe.size(), 2u);
    // The entry for the second folio now comes first. Its folio is stored as 1 and shown as 02.
    EXPECT_EQ(coil.LRe[0].Esclave, (TRefCroise::Slave{3, 1, "( 02 - D )", TPosRefCroise::pNC, 0}));
    EXPECT_EQ(coil.LRe[1].Esclave, (TRefCroise::Slave{2, 2, "( 03 - B )", TPosRefCroise::pNO, 0}));
    // Sorting moved this contact's entry to index 1, and its reference back has to follow.
    EXPECT_EQ(schema.ListS[1].RefCroise.Maitre, (TParamRefCroise::Master{1, 1, 0}));
    EXPECT_EQ(schema.ListS[1].Champ[2].Text, "( 01 - C )");
    EXPECT_TRUE(schema.ListS[3].IsNiMaitreNiEsclave());
    EXPECT_EQ(journalCount("Devient esclave"), 2);
    EXPECT_EQ(journalCount("Nombre de nouveaux esclaves: 2"), 1);

    // A second run must find nothing new and leave the schema unchanged.
    const TSchema once = schema;
    EXPECT_EQ(RefCAuto_Realiser(schema, {0}, false), 0);
    EXPECT_TRUE(schema == once);
    EXPECT_EQ(LancerVRE_RefC(schema, nullptr), 0);
}

TEST(AutomaticLinks, MayKeepToTheChosenFolios)
{
    TSchema schema = unlinkedRelay();
    // Only the first two folios are chosen, so the contact on the third stays free. The linked one
    // has the field with its master's position hidden.
    EXPECT_EQ(RefCAuto_Realiser(schema, {0, 1}, true, masterPositionHidden), 1);
    EXPECT_FALSE(schema.ListS[1].IsEsclave());
    EXPECT_FALSE(schema.ListS[2].Champ[2].Visible);
}

TEST(Links, AreRefusedWithALinkedSlaveOrASlaveAsMaster)
{
    TSchema schema = linkedRelay();
    TSymbole& other = schema.ListS.push_back(sampleCoil("KM2"));
    const TSchema before = schema;
    // Three refusals: a slave that already has a master, a slave used as master, and a symbol
    // linked to itself. None may leave a trace in the schema.
    EXPECT_FALSE(DefinirLiaison(schema, other, schema.ListS[1]));
    EXPECT_FALSE(DefinirLiaison(schema, schema.ListS[1], other));
    EXPECT_FALSE(DefinirLiaison(schema, other, other));
    EXPECT_TRUE(schema == before);
}

TEST(Links, RemovingAnEntryReindexesTheLaterSlaves)
{
    TSchema schema = linkedRelay();
    TSymbole& coil = schema.ListS[0];
    EXPECT_TRUE(LibererEsclave_Un(schema.ListS, coil, coil.LRe[0], false, true));
    EXPECT_EQ(schema.ListS[1].Nom(), "Ex - KM1");
    // With entry 0 gone, the remaining one moves from index 1 to 0; a slave that kept its old
    // index would be counted here.
    EXPECT_EQ(LancerVRE_RefC(schema, nullptr), 0);
    EXPECT_TRUE(LibererEsclave_Un(schema.ListS, coil, coil.LRe[0], false, false));
    EXPECT_FALSE(coil.IsMaitre());

    TSchema other = linkedRelay();
    // The same removal, started from the slave: the other contact's index falls from 1 to 0.
    InformerLeMaitre(other.ListS, other.ListS[1], false);
    EXPECT_EQ(other.ListS[2].RefCroise.Maitre.Index, 0);
}

TEST(Links, FollowRenamingAndFolioChanges)
{
    TSchema schema = linkedRelay();
    // The old name is matched without case, and renaming reaches the slaves as well as the coil.
    RenommerSymbole(schema.ListS, "km1", "KM9");
    EXPECT_EQ(schema.ListS[2].Nom(), "KM9");
    EXPECT_EQ(journalCount("KM9 ( 2 Esclaves )"), 1);

    // The order of the folios is reversed: the contact on folio 2 goes to 0, and the coil's entry
    // for it has to say so.
    schema.ListS.remapFolios([](int folio) { return 2 - folio; });
    EXPECT_EQ(schema.ListS[0].LRe[0].Esclave.Folio, 0);
    EXPECT_TRUE(RefC_Valide(schema.ListS, schema.ListS[0], true));
}

TEST(LinkCheck, FindsEachFaultAndRepairsAllButOne)
{
    struct Case {
        QString code;
        std::function<void(TListSym&)> damage;
        // The counts are, in order, the faults found, repaired and left.
        LinkRepairCounts repair;
    };
    // Without the coil both contacts have lost their master, hence 2. The wrong identifier 3
    // belongs to the other contact, and that fault is the one left.
    const std::vector<Case> cases{
        {"refc01", [](TListSym& list) { list.removeAt(1); }, {1, 1, 0}},
        {"refc02", [](TListSym& list) { list.removeAt(0); }, {2, 2, 0}},
        {"refc03", [](TListSym& list) { list[1].RefCroise.Maitre.ID = 3; }, {1, 0, 1}},
        {"refc04", [](TListSym& list) { list[1].RefCroise.Maitre.Index = 7; }, {1, 1, 0}},
        {"refc05", [](TListSym& list) { list[1].RefCroise.Maitre.Folio = 9; }, {1, 1, 0}},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(qPrintable(expected.code));
        TSchema schema = linkedRelay();
        expected.damage(schema.ListS);
        TListVRE marks;
        EXPECT_EQ(LancerVRE_RefC(schema, &marks), expected.repair.NbPresente);
        EXPECT_EQ(marks.size(), expected.repair.NbPresente);
        EXPECT_EQ(journalCount(expected.code), expected.repair.NbPresente);
        EXPECT_EQ(RefC_Corriger(schema), expected.repair);
        // A second check has to agree with what the repair says it left.
        EXPECT_EQ(LancerVRE_RefC(schema, nullptr), expected.repair.NbNonCorrige);
    }
}

TEST(LinkCheck, TwoFaultsOfOneMasterMakeOneMark)
{
    TSchema schema = linkedRelay();
    // The identifier is right, but the index and the folio are both wrong.
    schema.ListS[1].RefCroise.Maitre = {1, 7, 9};
    TListVRE marks;
    EXPECT_EQ(LancerVRE_RefC(schema, &marks), 1);
    EXPECT_EQ(marks[0].Pos, schema.ListS[0].RefCroise.Tableau.Pos + (TPoint{0, 200}));
    // Without a list of marks the two faults are counted separately.
    EXPECT_EQ(LancerVRE_RefC(schema, nullptr), 2);
    EXPECT_EQ(RefC_InitComplet(schema), 3);
    EXPECT_TRUE(schema.ListS.ListerID().empty());
}

TEST(LinkCopies, AWholeDeviceStaysLinkedUnderNewIdentifiers)
{
    TSchema schema = linkedRelay();
    // The source is a copy, because the list being added to is the same one.
    Dupliquer(TListSym(schema.ListS), schema.ListS, false);
    EXPECT_THAT(schema.ListS.ListerID(), testing::ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(schema.ListS[3].LRe[0].Esclave.Folio, 2);
    EXPECT_EQ(LancerVRE_RefC(schema, nullptr), 0);
}

TEST(LinkCopies, APartOfADeviceComesUnlinked)
{
    // Once the coil is left out, once a contact; either way the copies get no identifier.
    for (const int leftOut : {0, 1}) {
        TListSym part = linkedRelay().ListS;
        part.removeAt(leftOut);
        TListSym copies;
        Dupliquer(part, copies, false);
        EXPECT_TRUE(copies.ListerID().empty());
        // In both rounds index 1 is the normally closed contact, which keeps its type although it
        // is unlinked.
        EXPECT_EQ(copies[1].RefCroise.TypNoNc, TPosRefCroise::pNC);
    }
}

TEST(LinkCopies, MergingGivesIdentifiersFreeInBothAndTrueFolios)
{
    TSchema source = linkedRelay();
    source.ListS.InverserOrdre();
    // Both ends of the link are changed together. The source now uses 1, 2 and 4 and the target 1,
    // 2 and 3, so 4 is free in one but not in the other.
    source.ListS[0].RefCroise.ID = source.ListS[2].LRe[1].Esclave.ID = 4;

    TSchema target = linkedRelay();
    RefC_AjouterSchema(source.ListS, target.ListS, 3);
    EXPECT_THAT(target.ListS.ListerID(), testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6));
    // The source was reversed, so its coil comes last.
    const TSymbole& coil = target.ListS.back();
    EXPECT_TRUE(RefC_Valide(target.ListS, coil, true));
    // The added folios start at 3, so the entries on folios 2 and 1 become 5 and 4.
    EXPECT_EQ(coil.LRe[0].Esclave.Folio, 5);
    EXPECT_EQ(coil.LRe[1].Esclave.Folio, 4);
}

} // namespace quimbel
