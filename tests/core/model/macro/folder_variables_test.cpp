/*
 * Checks how macro rows set the folder variables and how those variables are used to find files. A
 * row run through runRow stores a folder in the session, and ChercherFichierMacro picks the
 * variable matching the file's extension and rewrites the path it is given. The journal is shared,
 * so tests that search it clear it first.
 */
#include "core/model/macro/folder_variables.h"

#include "core/foundation/journal/journal.h"
#include "macro_fixture.h"
#include "support/foundation/test_environment.h"
#include "support/model/sketch.h"

#include <gmock/gmock.h>

namespace quimbel::macro {

namespace {

using namespace test;
using ::testing::HasSubstr;
using ::testing::Not;

TEST(FolderVariables, AFolderIsKeptWithOneSeparatorAndAMissingOneIsRefused)
{
    const QString folder = scratchFolder("symboles");
    MacroSession session;
    // scratchFolder ends with a separator. The row passes the folder without it, and the stored
    // value must have it back.
    EXPECT_TRUE(runRow(session, {"$Dossier_XSY", folder.chopped(1)}).ok());
    EXPECT_EQ(session.Variables.Variable_Dossier_XSY, folder);
    // Variable names are accepted in any case, and a separator already present is not doubled.
    EXPECT_TRUE(runRow(session, {"$dossier_xsy", folder}).ok());
    EXPECT_EQ(session.Variables.Variable_Dossier_XSY, folder);

    const TLastErreur refused = runRow(session, {"$Dossier_XSY", "/pas/ici"});
    EXPECT_EQ(refused.Valeur, TValeurErreur::eParamNonValide);
    EXPECT_EQ(refused.Info1, "Définition d'une variable");
    // The message shows the path with its separator already added, so the check comes after that
    // step.
    EXPECT_EQ(refused.Info2, "/pas/ici/: Dossier introuvable");
    // A refused value leaves the earlier one in place.
    EXPECT_EQ(session.Variables.Variable_Dossier_XSY, folder);
    EXPECT_EQ(runRow(session, {"$Dossier_KVS"}).Info1, "Paramètre absent ( Variable non définie )");
}

TEST(FolderVariables, TheDefaultFolderIsTheMacroWorkbooks)
{
    MacroSession session;
    session.FichierMacroXLS = "/macros/essai.xlsx";
    journal().EffacerTout();
    EXPECT_TRUE(runRow(session, {"INITIALISER_VARIABLES_DOSSIER_DEFAUT"}).ok());
    for (const QString& variable :
         {session.Variables.Variable_Dossier_KVM, session.Variables.Variable_Dossier_KVS,
          session.Variables.Variable_Dossier_XSY, session.Variables.Variable_Dossier_Autre})
        EXPECT_EQ(variable, "/macros/");
    EXPECT_THAT(journalText(), HasSubstr("$Dossier_Autre: /macros/"));
}

TEST(FolderVariables, ALookupTriesTheVariableOfTheFilesKind)
{
    const QString folder = scratchFolder("symboles");
    const QString relay = writeCoilSymbol(folder, "relais.xsy");
    writeCoilSymbol(folder, "bloc.kvb");
    FolderVariables variables;
    variables.Variable_Dossier_XSY = folder;

    journal().EffacerTout();
    QString bare = "relais.xsy";
    EXPECT_TRUE(ChercherFichierMacro(variables, bare));
    EXPECT_EQ(bare, relay);
    // The path before the change is journalled only when it named a folder, as in the next case,
    // and not for a bare name.
    EXPECT_THAT(journalText(), Not(HasSubstr("Avant: ")));

    QString elsewhere = "/ailleurs/relais.xsy";
    EXPECT_TRUE(ChercherFichierMacro(variables, elsewhere));
    EXPECT_EQ(elsewhere, relay);
    EXPECT_THAT(journalText(), HasSubstr("Avant: /ailleurs/relais.xsy"));

    // Even when the lookup fails, the caller's string is changed: it now holds the path that was
    // tried.
    QString missing = "/ailleurs/autre.xsy";
    EXPECT_FALSE(ChercherFichierMacro(variables, missing));
    EXPECT_EQ(missing, folder + "autre.xsy");

    // Blocks are not looked up through Variable_Dossier_Autre. The file does exist in that folder,
    // yet the lookup fails and empties the string.
    QString block = "bloc.kvb";
    variables.Variable_Dossier_Autre = folder;
    EXPECT_FALSE(ChercherFichierMacro(variables, block));
    EXPECT_TRUE(block.isEmpty());
}

TEST(FolderVariables, KindsGoByExtensionInAnyCase)
{
    EXPECT_EQ(NatureFichierMacro("a.KVM"), MacroFileKind::model);
    EXPECT_EQ(NatureFichierMacro("a.kvs"), MacroFileKind::schematic);
    EXPECT_EQ(NatureFichierMacro("a.Xsy"), MacroFileKind::symbol);
    EXPECT_EQ(NatureFichierMacro("a.kvb"), MacroFileKind::block);
    // The whole extension has to match, so a shortened one counts as other, just like a name
    // without any.
    EXPECT_EQ(NatureFichierMacro("a.kv"), MacroFileKind::other);
    EXPECT_EQ(NatureFichierMacro("sans"), MacroFileKind::other);
}

} // namespace

} // namespace quimbel::macro
