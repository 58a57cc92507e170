/*
 * Runs macro rows, as a whole sheet or one by one, and checks the returned code and text, the
 * schematic held by the session and what the journal reports. Documents are first written to the
 * scratch folder, opened by a row, altered by later rows, then examined in memory or read back
 * from disk. The opened schematic lives in the MacroSession from one row to the next, so the order
 * of the rows matters.
 */
#include "core/model/macro/macro_run.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/model/macro/macro_commands.h"
#include "core/model/schematic/file/schematic_file.h"
#include "macro_fixture.h"
#include "support/foundation/recorded_launches.h"
#include "support/foundation/test_environment.h"
#include "support/model/sketch.h"

#include <gmock/gmock.h>

namespace quimbel::macro {

namespace {

using namespace test;
using ::testing::HasSubstr;

TEST(MacroRun, BuildsASchematicRowByRowAndGoesOnPastUnknownRows)
{
    const QString source = writeDocument("source.kvs", Sketch(1));
    const QString symbols = scratchFolder("symboles");
    writeCoilSymbol(symbols, "relais.xsy");
    const QString saved = quimbel::test::scratchPath("resultat.kvs");
    MacroSession session;
    session.FichierMacroXLS = quimbel::test::scratchPath("macro.xlsx");
    // The folder row has to come before AJOUTER_SYMBOLE, which gives the symbol file by its bare
    // name. The lower case of ajouter_folio shows that commands are matched whatever their case.
    const Worksheet sheet = macroSheet({
        {"OUVRIR_SCHEMA", source},
        {"ajouter_folio", "2", "", "A4", "Portrait", "Commande"},
        {"$Dossier_XSY", symbols},
        {"AJOUTER_SYMBOLE", "relais.xsy", "2", "KA1", "1000;2000"},
        {"PAS_UNE_MACRO"},
        {},
        {"* Un commentaire"},
        {"SAUVER_FICHIER_SOUS", saved},
    });

    runMacroSheet(session, sheet, "Macro");

    const TSchema written = readSchematic(saved);
    ASSERT_EQ(written.folioCount(), 2);
    EXPECT_EQ(written.folio(1).Numero, "(02)");
    ASSERT_EQ(written.ListS.size(), 1);
    EXPECT_EQ(written.ListS[0].Nom(), "KA1");
    // The row says folio "2", an order counted from one; Folio is an index counted from zero,
    // hence 1.
    EXPECT_EQ(written.ListS[0].Folio, 1);
    EXPECT_EQ(written.ListS[0].Origine, (TPoint{1000, 2000}));
    const std::string page = journalText();
    // Eight rows: five commands succeed, and two of the other three (unknown, empty, comment) are
    // reported as unknown. The fatal count checked at the end is the same two.
    EXPECT_EQ(occurrences(page, "Cette macro n'existe pas"), 2);
    EXPECT_THAT(page, HasSubstr("PAS_UNE_MACRO: Cette macro n'existe pas"));
    EXPECT_THAT(page, HasSubstr("Ligne 6"));
    EXPECT_THAT(page, HasSubstr("* Un commentaire"));
    // The row has five cells after the command, but the empty second one is neither counted nor
    // listed, which leaves four.
    EXPECT_THAT(page, HasSubstr("4 paramètres: 2 A4 Portrait Commande "));
    EXPECT_THAT(page, HasSubstr("ajouter_folio: Macro exécutée avec succès"));
    EXPECT_THAT(page, HasSubstr("Folio.02, Pos.: [1000,2000]"));
    EXPECT_EQ(occurrences(page, "Macro exécutée avec succès"), 5);
    EXPECT_EQ(ErreurJournal.Nombre.Fatale, 2);
}

TEST(MacroRun, OnlyTheFirstOpenOfARunOpensAndTheNextRunStartsWithout)
{
    const QString first = writeDocument("un.kvs", Sketch(1));
    const QString second = writeDocument("deux.kvs", Sketch(3));
    MacroSession session;
    const Worksheet sheet = macroSheet({{"OUVRIR_FICHIER", first}, {"OUVRIR_FICHIER", second}});
    session.startRun();
    runMacroSheet(session, sheet, "Macro");
    ASSERT_TRUE(session.SchMacro);
    // One folio is the first file's count; the second file has three, so a second open that went
    // through would show here.
    EXPECT_EQ(session.SchMacro->folioCount(), 1);
    EXPECT_THAT(journalText(), HasSubstr("Il ne peut y avoir qu'une macro de type OUVRIR"));

    // A new run drops the schematic, so the numbering row finds none open, and it also lifts the
    // limit of one open, so the second file is accepted.
    session.startRun();
    EXPECT_EQ(runRow(session, {"Numeroter_Folio_Nom"}).Valeur, TValeurErreur::eSchNonOuvert);
    EXPECT_EQ(runRow(session, {"OUVRIR_FICHIER", second}).Valeur, TValeurErreur::eOK);
}

TEST(MacroRun, OpenCommandsCheckTheirParameterAndExtension)
{
    const QString model = writeDocument("typique.kvm", Sketch(2));
    struct Case {
        QStringList row;
        TValeurErreur code;
        QString info1;
    };
    // The same .kvm file is refused by OUVRIR_SCHEMA, which expects KVS, and taken by the other
    // two commands. The last case has a valid extension, so only the absence of the file can make
    // it fail.
    const std::vector<Case> cases{
        {{"OUVRIR_SCHEMA"}, TValeurErreur::eParamAbsent, "Paramètre absent ( Nom du fichier )"},
        {{"OUVRIR_SCHEMA", model},
         TValeurErreur::eParamNonValide,
         "Paramètre non valide ( Mauvaise extension du fichier, extension KVS attendue )"},
        {{"OUVRIR_MODELE", model}, TValeurErreur::eOK, ""},
        {{"OUVRIR_FICHIER", model}, TValeurErreur::eOK, ""},
        {{"OUVRIR_FICHIER", "absent.kvs"},
         TValeurErreur::eParamNonValide,
         "Paramètre non valide ( Fichier introuvable )"},
    };
    for (const Case& row : cases) {
        // Each case needs a session of its own, since an open that succeeded would make the next
        // one fail for being the second.
        MacroSession session;
        const TLastErreur result = runRow(session, row.row);
        EXPECT_EQ(result.Valeur, row.code) << row.row.join(" ").toStdString();
        EXPECT_EQ(result.Info1, row.info1) << row.row.join(" ").toStdString();
    }
}

TEST(MacroRun, SavingAsABareNameWritesBesideTheOpenedFile)
{
    const QString source = writeDocument("source.kvs", Sketch(2));
    MacroSession session;
    runRow(session, {"OUVRIR_SCHEMA", source});
    EXPECT_TRUE(runRow(session, {"SAUVER_FICHIER_SOUS", "copie.kvs"}).ok());
    EXPECT_EQ(readSchematic(quimbel::test::scratchPath("copie.kvs")).folioCount(), 2);
    // The session's schematic takes the name it was saved under, so it no longer points at
    // source.kvs.
    EXPECT_EQ(session.SchMacro->FileName, quimbel::test::scratchPath("copie.kvs"));

    const TLastErreur refused = runRow(session, {"SAUVER_FICHIER_SOUS", "/nulle/part/x.kvs"});
    EXPECT_EQ(refused.Valeur, TValeurErreur::eParamNonValide);
    // The text starts with the folder that was not found, without the file's name.
    EXPECT_EQ(refused.Info1, "/nulle/part/: Paramètre non valide ( Dossier introuvable )");
}

TEST(MacroRun, AppendingDocumentsAddsTheirFolios)
{
    const QString base = writeDocument("base.kvs", Sketch(1));
    const QString other =
        writeDocument("autre.kvs", Sketch(3).on(0).named("Premier").coil("KM1", {4000, 4000}));
    MacroSession session;
    runRow(session, {"OUVRIR_SCHEMA", base});
    EXPECT_TRUE(runRow(session, {"AJOUTER_FICHIER_COMPLET", other}).ok());
    EXPECT_EQ(session.SchMacro->folioCount(), 4);
    // The complete append brought three folios, 1 + 3 = 4. This one brings the first folio alone,
    // which lands at index 4 and becomes the active one; its coil follows, moved from folio 0 to
    // folio 4.
    EXPECT_TRUE(runRow(session, {"AJOUTER_FICHIER_FOLIOUN", other}).ok());
    ASSERT_EQ(session.SchMacro->folioCount(), 5);
    EXPECT_EQ(session.SchMacro->folio(4).Nom, "Premier");
    EXPECT_EQ(session.SchMacro->activeFolio(), 4);
    EXPECT_TRUE(session.SchMacro->ListS.NomExiste(4, "KM1"));
}

TEST(MacroRun, AMasterLinkedToOtherFoliosIsNotCopiedWithTheFirstFolio)
{
    // The coil is on the first folio and its linked contact on the second, so a copy of the first
    // folio alone would separate them.
    const QString other = writeDocument(
        "lie.kvs",
        Sketch(2).coil("KM1", {4000, 4000}).on(1).contact("KM1", {4000, 4000}).link("KM1"));
    MacroSession session;
    runRow(session, {"OUVRIR_SCHEMA", writeDocument("base.kvs", Sketch(1))});
    // Emptied after the open, so that the page read below holds only what the append reports.
    journal().EffacerTout();
    EXPECT_TRUE(runRow(session, {"AJOUTER_FICHIER_FOLIOUN", other}).ok());
    EXPECT_EQ(session.SchMacro->folioCount(), 2);
    // The folio itself is added and the row succeeds; only the linked coil is left out, and a
    // single warning names it.
    EXPECT_FALSE(session.SchMacro->ListS.NomExiste(1, "KM1"));
    const std::string page = journalText();
    EXPECT_THAT(page, HasSubstr("Les symboles suivants n'ont pas été dupliqués"));
    EXPECT_THAT(page, HasSubstr("KM1"));
    EXPECT_EQ(ErreurJournal.Nombre.Avertissement, 1);
}

TEST(MacroRun, TheEditorIsGivenTheSchematicsFileWithoutASave)
{
    RecordedLaunches launches;
    MacroSession session;
    EXPECT_EQ(runRow(session, {"EXECUTER_ZARVEL"}).Valeur, TValeurErreur::eSchNonOuvert);
    runRow(session, {"OUVRIR_FICHIER", writeDocument("vu.kvs", Sketch(1))});
    // No editor beside the tests: the desktop's program for schematics opens it.
    EXPECT_TRUE(runRow(session, {"EXECUTER_ZARVEL"}).ok());
    ASSERT_EQ(launches.opened.size(), 1);
    EXPECT_EQ(launches.opened[0].toLocalFile(), quimbel::test::scratchPath("vu.kvs"));

    // Only the name in memory changes, and no such file is written. With a .kvm name the row fails
    // for want of the program instead of going to the desktop as the .kvs did, and nothing is
    // started.
    session.SchMacro->FileName = quimbel::test::scratchPath("typique.kvm");
    const TLastErreur missing = runRow(session, {"EXECUTER_ZARVEL"});
    EXPECT_EQ(missing.Valeur, TValeurErreur::eErreurExecution);
    EXPECT_THAT(missing.Info1.toStdString(), HasSubstr("( Programme Zarvel introuvable )"));
    EXPECT_TRUE(launches.started.isEmpty());
}

} // namespace

} // namespace quimbel::macro
