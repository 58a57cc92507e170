/*
 * Merges added schematics into a five-folio target and checks folio order, shifted references,
 * symbol links, naming, limits, reports and the pictures to copy. The fixture's merge passes file
 * paths together with a reader that ignores the path and returns a clone of the added schematic,
 * so what is merged is set in memory and the files need only exist. Target folios are 0 to 4,
 * which puts the first added file on folios 5 and 6. Results are read from the target, from the
 * journal or from the returned list.
 */
#include "core/foundation/error.h"
#include "core/foundation/journal/journal.h"
#include "core/model/document/merge/document_merge.h"
#include "support/foundation/test_environment.h"
#include "support/model/sketch.h"

#include <QFile>

#include <gtest/gtest.h>

namespace quimbel {

namespace {

/// Five folios, with a coil KA1 and its contact.
TSchema mergeTarget()
{
    // The coil is on folio 0 and the contact on folio 1. The added schematic uses the same name
    // and places on purpose, so that names and identifiers can clash.
    return Sketch(5).coil("KA1", {4000, 4000}).on(1).contact("KA1", {4000, 4000}).link("KA1");
}

/// Two folios with a reference from the first to the second, a coil KA1 and its contact.
TSchema addedSchematic()
{
    return Sketch(2)
        .reference({12000, 4000}, 1, {4000, 8000})
        .coil("KA1", {4000, 4000})
        .on(1)
        .contact("KA1", {4000, 4000})
        .link("KA1");
}

} // namespace

class Merge : public testing::Test {
protected:
    /// The path of a file that exists; the reader gives the added schematic for any path.
    QString file(const QString& name)
    {
        const QString path = test::scratchPath(name);
        // Opening for writing creates an empty file, and the temporary closes it at the end of the
        // statement.
        QFile(path).open(QIODevice::WriteOnly);
        return path;
    }

    QStringList merge(const QStringList& files, const TOptionFusion& options = {})
    {
        // A clone for each read leaves the added schematic intact when one test merges it several
        // times.
        return FusionnerSchemas(target, files, options,
                                [this](const QString&) { return added.clone(); });
    }

    // Returns the first match, as a reference into the target's own list, so it must not be kept
    // across another merge. Throwing when there is none makes a lost symbol fail the test at once.
    const TSymbole& symbolOn(int folio, TNatRefCroise nature) const
    {
        for (const TSymbole& symbol : target.ListS) {
            if (symbol.Folio == folio && symbol.RefCroise.Nature == nature)
                return symbol;
        }
        throw Error("no such symbol");
    }

    TSchema target = mergeTarget();
    TSchema added = addedSchematic();
};

TEST_F(Merge, TheAddedFoliosComeLastWithTheirReferencesShifted)
{
    merge({file("deux.kvs")});
    ASSERT_EQ(target.folioCount(), 7);
    EXPECT_EQ(target.folio(5).Nom, "Ex-Folio 1");
    EXPECT_EQ(target.folio(5).Numero, "01");
    const TRenvoiFolio& reference = target.ListR.back();
    // The reference went from folio 0 to 1; both ends move by the target's five folios.
    EXPECT_EQ(reference.Folio, 5);
    EXPECT_EQ(reference.Folio2, 6);
    // Two symbols of the target and two added ones: none is dropped or joined because of its equal
    // name.
    EXPECT_EQ(target.ListS.size(), 4);
}

TEST_F(Merge, AMasterAndItsSlaveStayLinkedUnderIdentifiersOfTheirOwn)
{
    merge({file("deux.kvs")});
    const TSymbole& oldMaster = symbolOn(0, TNatRefCroise::nMaitre);
    const TSymbole& newMaster = symbolOn(5, TNatRefCroise::nMaitre);
    const TSymbole& newSlave = symbolOn(6, TNatRefCroise::nEsclave);
    EXPECT_NE(newMaster.RefCroise.ID, oldMaster.RefCroise.ID);
    // The link is stored at both ends: the slave holds its master's identifier and folio, and the
    // master lists its slave. Renumbering must update both, or the added contact would point at
    // the target's own coil.
    EXPECT_EQ(newSlave.RefCroise.Maitre.ID, newMaster.RefCroise.ID);
    EXPECT_EQ(newSlave.RefCroise.Maitre.Folio, 5);
    ASSERT_EQ(newMaster.LRe.size(), 1);
    EXPECT_EQ(newMaster.LRe[0].Esclave.ID, newSlave.RefCroise.ID);
}

TEST_F(Merge, EachNamingOptionHandlesAClashOfNames)
{
    struct Case {
        TNomSymboleFusion naming;
        QString addedName;
        bool clashReported;
    };
    const Case cases[] = {
        {TNomSymboleFusion::Aucun, "KA1", true},
        {TNomSymboleFusion::PrefixeEx, "Ex-KA1", false},
        {TNomSymboleFusion::Unicite, "KM2", false},
    };
    const QString path = file("deux.kvs");
    for (const Case& each : cases) {
        // A new target and an empty journal for each case keep one option's names and messages out
        // of the next.
        target = mergeTarget();
        journal().EffacerTout();
        merge({path}, {.NomSymbole = each.naming});
        EXPECT_EQ(symbolOn(5, TNatRefCroise::nMaitre).Nom(), each.addedName);
        // The contact must take the same new name as its coil, while the target's KA1 keeps its
        // name under each option.
        EXPECT_EQ(symbolOn(6, TNatRefCroise::nEsclave).Nom(), each.addedName);
        EXPECT_EQ(symbolOn(0, TNatRefCroise::nMaitre).Nom(), "KA1");
        EXPECT_EQ(journal().page().contains("Liste des symboles aux noms"), each.clashReported);
    }
}

TEST_F(Merge, GoingOverTheFolioLimitIsRefusedBeforeAnyChange)
{
    // One file gives 5 + 1500 = 1505 folios and two give 3005. The sum must therefore be checked
    // before the first file is added, or the target would be left half merged.
    added = Sketch(1500);
    const TSchema before = target;
    const QString path = file("grand.kvs");
    // Each file fits alone: only their sum goes over.
    EXPECT_THROW(merge({path, path}), Error);
    EXPECT_TRUE(target == before);
}

TEST_F(Merge, AMissingFileAndTextsOfStripLinksAreReportedAndTheRestIsMerged)
{
    TTexte stripText(0);
    stripText.IndexChamp = 21;
    added.ListT.push_back(stripText);
    journal().EffacerTout();
    // The first path is never created, so it is reported as missing; the second still brings its
    // two folios.
    merge({test::scratchPath("absent.kvs"), file("deux.kvs")});
    EXPECT_EQ(target.folioCount(), 7);
    const QString page = journal().page();
    EXPECT_TRUE(page.contains("Ce fichier est introuvable"));
    EXPECT_TRUE(page.contains("( Textes sur les liaisons des borniers )"));
}

TEST_F(Merge, ThePicturesToCopyAreThoseOfTheAddedFilesEachOnce)
{
    TLogoQH picture;
    picture.Fichier = "/plans/logo.png";
    added.ListLo.push_back(picture);
    // The same picture twice must give one path to copy.
    added.ListLo.push_back(picture);
    EXPECT_EQ(merge({file("deux.kvs")}, {.CopierImages = true}), QStringList{"/plans/logo.png"});
    // Without the option the list is empty, though the pictures are there.
    EXPECT_TRUE(merge({file("deux.kvs")}).isEmpty());
}

} // namespace quimbel
