/*
 * Checks how the library folders dialog names its four slots, changes them and stores them in
 * configuration files. The fixture points the global OptionDossier at scratch folders, the dialog
 * reads and writes that same global, and the tests look at both the labels and the global. Changes
 * reach the global at once, so cancel has to restore it. The last test opens a configuration,
 * saves it again and lets Python's configparser judge the file.
 */
#include "core/editor/online/library_folders_dialog.h"

#include "core/foundation/desktop/standard_folders.h"
#include "core/foundation/settings/folder_options.h"
#include "support/foundation/scripted_messages.h"
#include "support/widgets/ui.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QProcess>

namespace quimbel {
namespace {

/// A root with three libraries and a folder of the extensions with one configuration.
class LibraryFolders : public testing::Test {
protected:
    void SetUp() override
    {
        // The options are global to the process, so TearDown() puts this copy back for the tests
        // that follow.
        saved_ = OptionDossier;
        root_ = test::scratchPath("library") + "/";
        // Three names carry the sym_ prefix, one of them in capitals. "autre" lacks it and must
        // stay out of the dialog's list.
        for (const char* name : {"sym_moteurs", "sym_armoire", "SYM_Relais", "autre"})
            QDir().mkpath(root_ + name);
        OptionDossier.ZV_Librairie = root_;
        // The four slots cover four cases: a library of the root, the root written in another
        // letter case, a network share and a folder outside the root.
        OptionDossier.ZV_RepSym1 = root_ + "sym_armoire/";
        OptionDossier.ZV_RepSym2 = root_.toUpper() + "sym_moteurs/";
        OptionDossier.ZV_RepSym3 = "//serveur/partage/sym_motors/";
        OptionDossier.ZV_RepSym4 = "/ailleurs/";
        OptionDossier.ZV_RepExt = test::scratchPath("extensions") + "/";
        QDir().mkpath(OptionDossier.ZV_RepExt);
    }
    void TearDown() override { OptionDossier = saved_; }

    QString root_;
    TOptionDossier saved_;
};

TEST_F(LibraryFolders, SlotsTellLibrariesOfTheRootFromOtherFolders)
{
    TDlgConfigLib dialog(nullptr);
    test::Ui ui(dialog);
    // The prefix is cut off and the order ignores letter case. A plain comparison by character
    // code would put "Relais" before "armoire".
    EXPECT_EQ(ui.items("LBLib"), (QStringList{"armoire", "moteurs", "Relais"}));
    EXPECT_EQ(ui.text("PanD1"), "   armoire");
    EXPECT_EQ(ui.text("PanD2"), "   moteurs") << "letter case does not matter";
    EXPECT_EQ(ui.text("PanD3"), "   motors [Sur le réseau]");
    EXPECT_EQ(ui.text("PanD4"), " Dossier valide, mais situé ailleurs");
    ui.gallery("library_folders_dialog");
}

TEST_F(LibraryFolders, ADropSetsTheFolderAndCancelRestoresThemAll)
{
    const TOptionDossier before = OptionDossier;
    TDlgConfigLib dialog(nullptr);
    test::Ui ui(dialog);
    ui.choose("LBLib", "Relais");
    EXPECT_EQ(ui.text("LabClic"), root_ + "sym_Relais/");
    // The slot index counts from 0, so 3 means ZV_RepSym4 and the label PanD4.
    dialog.dropOn(3);
    EXPECT_EQ(OptionDossier.ZV_RepSym4, root_ + "sym_Relais/") << "at once, for the program";
    EXPECT_EQ(ui.text("PanD4"), "   Relais");
    ui.cancel();
    // Compares the whole structure, so a cancel that restored the slots but left another option
    // changed would fail too.
    EXPECT_EQ(OptionDossier, before);
}

TEST_F(LibraryFolders, AConfigurationFileReadsBackWithConfigparser)
{
    const QString file = OptionDossier.ZV_RepExt + "atelier.zvlib";
    {
        QFile earlier(file);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        // D2 is missing on purpose, and [autre] is a section foreign to the dialog. The first
        // tests the default folder, the second whether saving keeps what the dialog does not use.
        earlier.write("[lib]\r\nD1=/un/\r\nD3=/trois/\r\nD4=/quatre/\r\nDRac=/ancienne/racine/\r\n"
                      "[autre]\r\ncle=valeur\r\n");
    }
    TDlgConfigLib dialog(nullptr);
    test::Ui ui(dialog);
    ui.choose("FLB", "atelier.zvlib").click("BtnOuvrir1");
    // The file's DRac is /ancienne/racine/, yet the root stays as it was, because the root is
    // taken over only on request.
    EXPECT_EQ(OptionDossier.ZV_Librairie, root_) << "the root box is unticked";
    EXPECT_EQ(ui.text("LabZVLIB"), "atelier.zvlib");
    const QString defaultD2 = DossierDocumentsPublicsSuite() + "sym_electrotech1/";
    EXPECT_EQ(OptionDossier.ZV_RepSym2, defaultD2) << "a missing key takes the initial folder";
    {
        ScriptedMessages messages;
        ui.click("BtnSauver1");
    }
    ASSERT_TRUE(ui.ok());

    QProcess python;
    // With optionxform set to str, keys keep their letter case and must match exactly. The
    // encoding passed last follows the Unicode option, since the file is written as UTF-16 or as
    // cp1252 accordingly.
    python.start("/usr/bin/python3",
                 {"-c",
                  "import configparser, sys\n"
                  "p = configparser.ConfigParser(); p.optionxform = str\n"
                  "p.read_string(open(sys.argv[1], 'rb').read().decode(sys.argv[2]))\n"
                  "print('|'.join([p['lib'][k] for k in ('D1', 'D2', 'D3', 'D4', 'DRac')] + "
                  "[p['autre']['cle']]))",
                  file, OptionDossier.International.Unicode ? "utf-16" : "cp1252"});
    ASSERT_TRUE(python.waitForFinished());
    // D1, D3 and D4 come back as opened and D2 now holds the default folder. DRac keeps its old
    // value because the root box was unticked, and the foreign key has survived the save.
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()).trimmed(),
              "/un/|" + defaultD2 + "|/trois/|/quatre/|/ancienne/racine/|valeur");
}

} // namespace
} // namespace quimbel
