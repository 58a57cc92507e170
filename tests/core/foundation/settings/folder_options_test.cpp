/*
 * Checks the settings and folders made at program start, their reading and saving, and the version
 * section of documents. Each folder test sets HOME to a scratch folder, so that settings and
 * documents are looked for there, then starts the program or reads the options into the global
 * OptionDossier. The version test needs only writers in memory.
 */
#include "core/foundation/desktop/standard_folders.h"
#include "core/foundation/line_format/document_reader.h"
#include "core/foundation/line_format/document_writer.h"
#include "core/foundation/line_format/version_section.h"
#include "core/foundation/program/startup.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/settings/ini_file.h"
#include "core/foundation/settings/settings_paths.h"
#include "support/foundation/scripted_messages.h"
#include "support/foundation/test_environment.h"

#include <QDir>

#include <gmock/gmock.h>

namespace quimbel {
namespace {

/// Each test starts in an empty home.
class FolderOptions : public testing::Test {
protected:
    FolderOptions() { qputenv("HOME", test::scratchPath().toLocal8Bit()); }
    ~FolderOptions() override
    {
        qputenv("HOME", home_);
        OptionDossier = {};
    }

    static QString suiteFile() { return CheminFichierIni(SettingsFile::Suite); }

private:
    // Members are initialised before the constructor's body runs, so this holds the former home
    // before HOME is changed; the destructor puts it back.
    QByteArray home_ = qgetenv("HOME");
    ScriptedMessages messages_;
};

TEST_F(FolderOptions, AFirstStartCreatesSettingsAndDataFolders)
{
    startProgram(TSoft::ZV);
    EXPECT_EQ(CheminFichierIni(SettingsFile::Dialogs),
              QDir::homePath() + "/.config/Quimbel-demo/Zarvel_2_6_dlg.ini");
    EXPECT_EQ(OptionDossier.ZV_RepSch, QDir::homePath() + "/Documents/Quimbel-demo/zv-schema/");
    EXPECT_TRUE(QFileInfo(OptionDossier.ZV_RepBak).isDir());
    EXPECT_EQ(TCAOIniFile(suiteFile()).ReadString("Version", "version"), "2·6·");

    // Reading back from disk must change nothing: what the first start filled in is what it saved.
    const TOptionDossier first = OptionDossier;
    LireOptionDossier();
    EXPECT_TRUE(OptionDossier == first);
}

TEST_F(FolderOptions, ShippedFilesAreHandedOverOnceAndNeverOverwrite)
{
    const QString folder = DossierDocumentsPublicsSuite() + "journal/";
    QDir().mkpath(folder);
    writeFileAtomically(folder + "Journal_EnTete.htm", "mine");
    startProgram(TSoft::ZV);
    EXPECT_EQ(readFile(folder + "Journal_EnTete.htm"), "mine");

    // A file deleted after the first start stays deleted at the next one.
    ASSERT_TRUE(QFile::remove(folder + "Journal_Av.png"));
    startProgram(TSoft::ZV);
    EXPECT_FALSE(QFile::exists(folder + "Journal_Av.png"));
}

TEST_F(FolderOptions, StoredFoldersAreExpandedAndEmptyOnesTakeTheirDefault)
{
    // zv-bloc shows the steps: %HOME% is replaced, the backslash becomes a slash and a closing
    // slash is added. Charset 99 falls back to 0, and a single % is left alone.
    writeFileAtomically(suiteFile(), "[Dossier_CAO]\nzv-schema=\nzv-bloc=%HOME%\\Mes Blocs\n"
                                     "mk-armoire=\n[Divers]\nFontCharSet=99\nDevise=%\n");
    LireOptionDossier(TSoft::MK);
    EXPECT_EQ(OptionDossier.ZV_RepSch, DossierDocumentsPublicsSuite() + "zv-schema/");
    EXPECT_EQ(OptionDossier.MK_RepArm, DossierDocumentsPublicsSuite() + "mk-armoire/");
    EXPECT_EQ(OptionDossier.ZV_RepBlo, QDir::homePath() + "/Mes Blocs/");
    EXPECT_EQ(OptionDossier.International.IndexCharSet, 0);
    EXPECT_EQ(OptionDossier.International.Devise, "%");
}

TEST_F(FolderOptions, SavingOneKeyKeepsWhatAnotherProgramWrote)
{
    LireOptionDossier();
    TCAOIniFile(suiteFile()).WriteString("Divers", "Devise", "CHF");
    OptionDossier.International.Unicode = true;
    // The member's address tells which key to write. Devise in memory is older than the CHF on
    // disk, so writing all keys would undo it.
    EcrireCleDossierCommun(&OptionDossier.International.Unicode);

    LireOptionDossier();
    EXPECT_EQ(OptionDossier.International.Devise, "CHF");
    EXPECT_EQ(documentEncoding(), TextEncoding::Utf16);
}

TEST(VersionSection, NamesTheProgramAndOnRequestTheSystem)
{
    DocumentWriter symbol;
    writeVersionSection(symbol, false);
    EXPECT_EQ(symbol.text(), "¤#Version¤\r\n2·6·\r\nSuite Quimbel·\r\nVersion 2.6b·\r\n");

    DocumentWriter schematic;
    writeVersionSection(schematic, true);
    // The longer form adds to the short one, and its system lines must not disturb reading the
    // version back.
    EXPECT_TRUE(schematic.text().startsWith(symbol.text() + "Unicode : non actif\r\n"));
    EXPECT_EQ(schematic.text().count(" / "), 3);
    const TStringListFile file(schematic.text());
    EXPECT_EQ(readVersionSection(file.root()), (FileVersion{2, 6}));
}

} // namespace
} // namespace quimbel
