/*
 * Checks the equipment list from the written file to its merge into a cabinet. Entries built in
 * memory are written to a scratch file, read back by the program and by a separate Python reader,
 * then imported with the different merge methods. The import changes ListMkli and, when asked, the
 * mounted symbols in ListS, and reports what it did in its result and in the journal. Other tests
 * look up view files in the libraries and add mounted symbols to a list. The merge tests need a
 * first import, since the later methods compare with or add to what the cabinet holds.
 */
#include "core/foundation/error.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/journal/html.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/model/cabinet/cabinet.h"
#include "core/model/cabinet/equipment_import.h"
#include "core/model/cabinet/equipment_list_writer.h"
#include "core/model/cabinet/file/cabinet_file.h"
#include "support/foundation/scripted_messages.h"
#include "support/foundation/test_environment.h"

#include <QDir>
#include <QProcess>

#include <gmock/gmock.h>

namespace quimbel {

namespace {

bool importJournalHas(const QString& text)
{
    return journal().page().contains(EchapperHTML(text));
}

// The folio, file, folder and size are fixed, so entries made here differ only in tag and location
// unless a test changes them. Two calls with the same arguments give the same merge key.
TMkli entry(const QString& tag, const QString& location = "A1")
{
    TMkli made("03", tag, location, "contacteur");
    made.SymboleArmoire.Dossier = "\\Contacteurs";
    made.Taille = "45x80x90";
    return made;
}

// Tags count from 1 while indexes count from 0: KM181 is at index 180.
std::vector<ListedEntry> listed(int count, const QString& location = "A1")
{
    std::vector<ListedEntry> entries;
    for (int number = 1; number <= count; ++number)
        entries.push_back({entry("KM" + QString::number(number), location)});
    return entries;
}

// The default name is shared, so a second call in the same scratch folder replaces the first file.
// A test that needs two lists passes a name of its own.
QString storedList(const std::vector<ListedEntry>& entries, const QString& name = "liste.mkli")
{
    const QString path = test::scratchPath(name);
    EcrireListeMkli(path, entries, {});
    return path;
}

// The tag goes into field 1 and the file name into Divers, the two values by which a mounted
// symbol is matched with an entry of the list.
TSymbole mounted(const QString& tag, const QString& file)
{
    TSymbole symbol;
    symbol.Champ[1].Text = tag;
    symbol.Divers.Fichier.Fichier = file;
    return symbol;
}

TArmoire emptyCabinet()
{
    TArmoire cabinet;
    cabinet.ListFo.push_back(TFolioMK("Platine", "01", 0, 2));
    cabinet.FileName = test::scratchPath("armoire.mkvu");
    return cabinet;
}

MkliImport method(MkliMerge merge, bool withMounted = false)
{
    return {.merge = merge,
            .withMounted = withMounted,
            .mergeTitle = "Mise à jour d'une liste de matériel",
            .mergeLabel = "Synchronisation totale",
            .mountedText = "Synchroniser également avec les symboles déjà posés dans l'armoire"};
}

/// The reader written from the layout of the file: the tags it read, or its faults.
QString pythonReading(const QString& path)
{
    QProcess reader;
    reader.start("python3", {test::sourcePath("core/model/cabinet/check_equipment_list.py"), path});
    EXPECT_TRUE(reader.waitForFinished(30000));
    const QString out = QString::fromUtf8(reader.readAllStandardOutput());
    // On failure the reader's error text is returned in place of the tags, so the comparison in
    // the test fails and shows the reason.
    return reader.exitCode() == 0 ? out : QString::fromUtf8(reader.readAllStandardError());
}

} // namespace

TEST(EquipmentListWriting, TheWrittenFileIsWhatAnIndependentReaderExpectsAndReadsBack)
{
    std::vector<ListedEntry> entries = listed(2);
    entries[1].entry.Produit.Index = 2;
    // The index becomes part of the tag only for an entry marked as indexed: KM2 with index 2 is
    // written as KM2-2. The first entry is not marked and keeps its plain tag.
    entries[1].indexed = true;
    EXPECT_EQ(equipmentListText(entries, "tableau.mkmo"),
              "¤#MkliListeSym¤\r\n"
              "03·KM1·1··1·A1·\\Contacteurs·contacteur·45x80x90·0·0·0·0·0·0·\r\n"
              "03·KM2-2·1··1·A1·\\Contacteurs·contacteur·45x80x90·0·0·0·0·0·0·\r\n"
              "¤#MkliListeMKMO¤\r\ntableau.mkmo\r\n¤#FIN¤\r\n");

    const QString path = test::scratchPath("liste.mkli");
    EcrireListeMkli(path, entries, "tableau.mkmo");
    EXPECT_EQ(pythonReading(path), "KM1\nKM2-2\n");
    TListMkli read;
    read.LireFichier(path);
    ASSERT_EQ(read.size(), 2);
    // The unindexed entry comes back equal. The other returns with KM2-2 as its tag, since the
    // file has no separate place for the index.
    EXPECT_TRUE(read[0].EgaleA(entries[0].entry));
    EXPECT_EQ(read[1].Champ.T1, "KM2-2");
    EXPECT_EQ(read.FichierModeleMKMO, "tableau.mkmo");

    const QString empty = storedList({}, "vide.mkli");
    EXPECT_EQ(pythonReading(empty), "");
    // The same list object is used again on purpose. Reading appends entries, so the two from
    // before remain, but it replaces the template name, here with an empty one.
    read.LireFichier(empty);
    EXPECT_EQ(read.size(), 2) << "an empty list adds nothing";
    EXPECT_EQ(read.FichierModeleMKMO, "") << "and names no template";
}

TEST(EquipmentListWriting, ACharacterOfTheLineFormatBecomesABlankAndIsReported)
{
    JournalDebutOperation("Transférer");
    std::vector<ListedEntry> entries = listed(1);
    // The middle dot separates fields and a line break ends an entry, so either one left in a
    // value would shift the fields that follow or cut the line.
    entries[0].entry.Champ.T2 = "24V·AC\r\n";
    entries[0].entry.Localisation = "¤A1";
    const QString path = storedList(entries);
    // Warnings are counted by field and not by character: T2 has three characters to replace and
    // the location has one, yet there are two warnings.
    EXPECT_EQ(ErreurJournal.Nombre.Avertissement, 2);
    EXPECT_TRUE(importJournalHas("Localisation: \"¤A1\""));
    EXPECT_EQ(pythonReading(path), "KM1\n");
    TListMkli read;
    read.LireFichier(path);
    // Each character is replaced by one blank, so the length is kept: the carriage return and the
    // line feed leave two blanks at the end.
    EXPECT_EQ(read[0].Champ.T2, "24V AC  ");
    EXPECT_EQ(read[0].Localisation, " A1");
}

TEST(EquipmentImport, ADamagedFileImportsNothingAndNamesItsLine)
{
    TArmoire cabinet = emptyCabinet();
    // The cabinet starts with three entries that the damaged file does not name. A synchronisation
    // that acted on the part it could read would delete them, which the comparison with the copy
    // would show.
    importEquipmentList(cabinet, storedList(listed(3)), method(MkliMerge::firstImport), {});
    const TArmoire before = cabinet;

    const QString path = test::scratchPath("abime.mkli");
    writeTextFile(path,
                  u"¤#MkliListeSym¤\n"
                  "03·KM7·1··1·A1··contacteur·45x80·0·0·0·0·0·0·\n"
                  u"03·KM8·oui··1·A1··contacteur·45x80·0·0·0·0·0·0·\n¤#FIN¤\n",
                  TextEncoding::Utf8);
    for (const MkliMerge merge : {MkliMerge::addAll, MkliMerge::synchronise}) {
        try {
            importEquipmentList(cabinet, path, method(merge, true), {});
            // Reached only when no error was thrown. Without it, an import that accepted the file
            // would pass through the try block unnoticed.
            ADD_FAILURE() << "a damaged file was read";
        } catch (const Error& error) {
            EXPECT_THAT(error.message().toStdString(), testing::HasSubstr("abime.mkli"));
            EXPECT_THAT(error.message().toStdString(), testing::HasSubstr("3"));
        }
        EXPECT_TRUE(cabinet == before) << "method 30 deleted nothing on a cut list";
    }
}

TEST(EquipmentImport, AViewIsLookedForOnlyInsideTheLibraries)
{
    const QString library = test::scratchPath("lib") + '/';
    QDir().mkpath(library + "Relais");
    // This file exists just outside the library, so the relative paths below lead to a real file.
    // They are refused for where they lead and not because nothing is there.
    writeTextFile(test::scratchPath("x.xsy"), u"¤#FIN¤\n", TextEncoding::Utf8);
    writeTextFile(library + "Relais/bobine.xsy", u"¤#FIN¤\n", TextEncoding::Utf8);
    const QStringList libraries{library};
    const ViewIndex subFolders(QStringList{library + "Relais"});

    // The cases climb out through the file name, through the folder or through both, with either
    // kind of slash. The others give an absolute path or a drive letter.
    for (const auto& [folder, file] : {std::pair{"", "../x"},
                                       {"", "/tmp/x"},
                                       {"\\Relais", "..\\..\\x"},
                                       {"..", "x"},
                                       {"\\Relais\\..\\..", "x"},
                                       {"C:\\Relais", "bobine"}}) {
        TMkli probe("01", "K1", "A1", file);
        probe.SymboleArmoire.Dossier = folder;
        const TErreurPlacement result = probe.Placement(libraries, subFolders).result;
        EXPECT_TRUE(result == TErreurPlacement::epKO || result == TErreurPlacement::epKO_DvidI)
            << folder << " " << file;
    }
    TMkli found("01", "K1", "A1", "bobine");
    // With no folder given, the view is found through the index of sub folders and the folder is
    // stored in the entry. The second call therefore finds it directly and returns plain epOK.
    EXPECT_EQ(found.Placement(libraries, subFolders).result, TErreurPlacement::epOK_Dvid);
    EXPECT_EQ(found.SymboleArmoire.Dossier, "\\Relais");
    EXPECT_EQ(found.Placement(libraries, subFolders).result, TErreurPlacement::epOK);
}

TEST(EquipmentImport, EntriesThatNameOneViewEachGetItsPlacement)
{
    const QString library = test::scratchPath("lib") + '/';
    QDir().mkpath(library + "Relais");
    writeTextFile(library + "Relais/bobine.xsy", u"¤#FIN¤\n", TextEncoding::Utf8);
    ViewLibraries libraries;
    libraries.folders[0] = library;
    const ViewIndex subFolders(QStringList{library + "Relais"});

    TListMkli list;
    // K1 and K3 name the same view without a folder, and K4 and K5 the same absent one. A result
    // kept from the first lookup must still be applied to the later entry, both to fill in its
    // folder and to report it.
    for (const auto& [folder, file] : {std::pair{"", "bobine"},
                                       {"\\Relais", "bobine"},
                                       {"", "bobine"},
                                       {"\\Relais", "absente"},
                                       {"\\Relais", "absente"}}) {
        // The size is read before the entry is added, so the tags run from K1 to K5.
        TMkli& added = list.push_back({"01", "K" + QString::number(list.size() + 1), "A1", file});
        added.SymboleArmoire.Dossier = folder;
    }
    QStringList unplaceable;
    EXPECT_EQ(NbSymbolesNonValide(list, libraries, subFolders, unplaceable), 2);
    for (const int found : {0, 2})
        EXPECT_EQ(list[found].SymboleArmoire.Dossier, "\\Relais") << "each is given the folder";
    EXPECT_EQ(unplaceable.size(), 2);
    EXPECT_EQ(unplaceable.filter("K5").size(), 1) << "the second absent view is reported too";
}

TEST(EquipmentImport, AFirstImportTakesTheFileUnplacedAndMethodTenAppendsItAgain)
{
    TArmoire cabinet = emptyCabinet();
    std::vector<ListedEntry> entries = listed(12);
    // The file says that this entry is placed. A first import clears the flag, while addAll keeps
    // it, as the entry at index 12 shows: it is the first of the twelve appended.
    entries[0].entry.EnPlace = true;
    const QString path = storedList(entries);
    MkliImportResult result =
        importEquipmentList(cabinet, path, method(MkliMerge::firstImport), {});
    EXPECT_EQ(result.added, 12);
    EXPECT_EQ(cabinet.ListMkli.size(), 12);
    EXPECT_FALSE(cabinet.ListMkli[0].EnPlace);
    EXPECT_TRUE(importJournalHas("Nombre de symbole(s) importé(s): 12"));
    EXPECT_TRUE(importJournalHas("Nombre total de symboles: 12"));

    result = importEquipmentList(cabinet, path, method(MkliMerge::addAll), {});
    EXPECT_EQ(result.added, 12);
    EXPECT_EQ(cabinet.ListMkli.size(), 24);
    EXPECT_TRUE(cabinet.ListMkli[12].EnPlace) << "placed as the file says";

    result = importEquipmentList(cabinet, path, method(MkliMerge::reportOnly), {});
    // reportOnly reads the same file but adds nothing, so the count stays at 24.
    EXPECT_EQ(result.added, 0);
    EXPECT_EQ(cabinet.ListMkli.size(), 24);
}

TEST(EquipmentImport, MethodsTwentyAndThirtyMergeTwoHundredEntriesOnTheirWholeKey)
{
    TArmoire cabinet = emptyCabinet();
    importEquipmentList(cabinet, storedList(listed(200)), method(MkliMerge::firstImport), {});
    // The symbols spell the file name with a capital and the entries do not. They are still
    // matched, because the synchronisation below removes none of these 150.
    for (int number = 1; number <= 150; ++number)
        cabinet.ListS.push_back(mounted("KM" + QString::number(number), "Contacteur"));
    cabinet.ListS.push_back(mounted("X9", "bornier"));
    cabinet.ListMkli[0].EnPlace = true;
    // Both merges must start from the same cabinet, so its state is kept here and put back before
    // the second one.
    const TArmoire before = cabinet;

    // KM1 to KM180 stay; KM181 to KM200 move to A2, which makes them new entries.
    std::vector<ListedEntry> newer = listed(200);
    for (int index = 180; index < 200; ++index)
        newer[index].entry.Localisation = "A2";
    // Differs from KM1 in letter case alone. The merge key, made of tag, folio, location and file,
    // is compared exactly, so this counts as a new entry.
    newer.push_back({entry("km1")});
    const QString path = storedList(newer, "nouvelle.mkli");

    MkliImportResult result = importEquipmentList(cabinet, path, method(MkliMerge::addNew), {});
    // The 20 entries moved to A2 and km1 are new, which makes 21. Nothing is deleted by this
    // method, so the list grows from 200 to 221.
    EXPECT_EQ(result.added, 21) << "km1 differs from KM1 in letter case";
    EXPECT_EQ(cabinet.ListMkli.size(), 221);
    EXPECT_TRUE(importJournalHas("KM1 - 03 - A1 - contacteur: Déjà présente"));
    EXPECT_TRUE(importJournalHas("KM200 - 03 - A2 - contacteur: Ajoutée"));

    cabinet = before;
    result = importEquipmentList(cabinet, path, method(MkliMerge::synchronise, true), {});
    EXPECT_EQ(result.added, 21);
    // The 20 entries still at A1 under KM181 to KM200 are absent from the file and go: 200 + 21 -
    // 20 = 201.
    EXPECT_EQ(result.removed, 20);
    EXPECT_EQ(cabinet.ListMkli.size(), 201);
    EXPECT_TRUE(cabinet.ListMkli[0].EnPlace) << "an entry that stays keeps its flag";
    EXPECT_TRUE(importJournalHas("Nombre de vues armoires supprimées: 20"));
    EXPECT_TRUE(importJournalHas("KM181 - 03 - A1 - contacteur"));
    // Of the 151 mounted symbols only X9 goes, leaving 150. A view stays as long as an entry has
    // its tag and file, whatever the location.
    EXPECT_EQ(result.removedViews, 1) << "X9 alone has no entry of its tag and file";
    EXPECT_EQ(cabinet.ListS.size(), 150);
    EXPECT_TRUE(importJournalHas("Nombre de symboles supprimés de l'armoire: 1"));
    EXPECT_TRUE(importJournalHas(": Présent dans la liste du matériel ( placé )"));
}

TEST(EquipmentList, AMountedSymbolIsAddedOnceAndACopyOnlyWhenAsked)
{
    TListMkli list;
    TSymbole symbol = mounted("KM1", "contacteur");
    symbol.VueArmoire.Localisation.Text = "A3";
    EXPECT_TRUE(list.AjouterSymboleDepuisArmoire(symbol, "02"));
    ASSERT_EQ(list.size(), 1);
    // The entry shows the location AX although the symbol carries A3, so the symbol's text is not
    // taken over as it stands.
    EXPECT_EQ(list[0].TexteInfo(1), "KM1 - 02 - AX - contacteur");
    EXPECT_FALSE(list[0].EnPlace);

    ScriptedMessages messages;
    // A second addition of the same symbol asks first. No leaves the list as it was, and Yes
    // appends an entry whose tag is marked as a copy.
    messages.expect("Ajouter une copie ?", Answer::No);
    EXPECT_FALSE(list.AjouterSymboleDepuisArmoire(symbol, "02"));
    messages.expect("Ajouter une copie ?", Answer::Yes);
    EXPECT_TRUE(list.AjouterSymboleDepuisArmoire(symbol, "02"));
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[1].Champ.T1, "KM1 [Copie]");
}

} // namespace quimbel
