/*
 * Checks that paths taken from a document cannot lead out of the folders they belong to. One test
 * looks up the views of equipment entries whose folder or file name climbs out of the library or
 * is absolute; the other copies a linked file whose path contains climbing parts. In both, the
 * file that a climbing path points to really exists, so a refusal or a correct copy is not owed to
 * its absence.
 */
#include "core/foundation/files/text_file.h"
#include "core/model/cabinet/equipment_list.h"
#include "core/model/document/links/file_copy.h"
#include "support/foundation/test_environment.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace quimbel {

namespace {

/// A symbol of the library, and one beside it, outside.
struct Libraries {
    QString library = test::scratchPath("librairie") + '/';
    QString outside = test::scratchPath("dehors");

    // The two paths are set by their initialisers before this body runs.
    Libraries()
    {
        QDir().mkpath(library + "Relais");
        writeFileAtomically(library + "Relais/Bobine.xsy", "");
        QDir().mkpath(outside);
        // This symbol exists beside the library, so a look-up that followed a climbing path would
        // find it.
        writeFileAtomically(outside + "/Piege.xsy", "");
    }
};

} // namespace

TEST(StrangersPaths, AnEquipmentListsViewIsOnlyFoundInTheLibraries)
{
    const Libraries libraries;
    struct Case {
        QString folder;
        QString file;
        TErreurPlacement expected;
    };
    // Where the slash is the native separator this equals libraries.outside, and the two absolute
    // cases are then the same.
    const QString outside = QDir::toNativeSeparators(libraries.outside);
    // With a folder given, the view is sought there. With an empty one, it is sought by name in
    // the index, which has its own results for found and not found.
    const Case cases[] = {
        {"\\Relais", "Bobine", TErreurPlacement::epOK},
        {"", "Bobine", TErreurPlacement::epOK_Dvid},
        {"\\..\\dehors", "Piege", TErreurPlacement::epKO},
        {"\\Relais\\..\\..\\dehors", "Piege", TErreurPlacement::epKO},
        {"/../dehors", "Piege", TErreurPlacement::epKO},
        {libraries.outside, "Piege", TErreurPlacement::epKO},
        {outside, "Piege", TErreurPlacement::epKO},
        {"", "..\\dehors\\Piege", TErreurPlacement::epKO_DvidI},
        {"", "../dehors/Piege", TErreurPlacement::epKO_DvidI},
        {"", libraries.outside + "/Piege", TErreurPlacement::epKO_DvidI},
    };
    for (const Case& one : cases) {
        TMkli entry;
        entry.SymboleArmoire.Dossier = one.folder;
        entry.SymboleArmoire.Fichier = one.file;
        const TMkli::Lookup found =
            entry.Placement({libraries.library}, ViewIndex({libraries.library + "Relais"}));
        EXPECT_EQ(found.result, one.expected)
            << one.folder.toStdString() << " " << one.file.toStdString();
        // Only a successful look-up has a path to check. canonicalFilePath() resolves dots and
        // links, so the real places are compared; for a missing file it is empty and the check
        // fails.
        if (found.result == TErreurPlacement::epOK || found.result == TErreurPlacement::epOK_Dvid) {
            EXPECT_TRUE(QFileInfo(found.path)
                            .canonicalFilePath()
                            .startsWith(QFileInfo(libraries.library).canonicalFilePath()))
                << found.path.toStdString();
        }
    }
}

TEST(StrangersPaths, LinkedFilesAreCopiedIntoTheFolderWhateverTheirPaths)
{
    const QString target = test::scratchPath("cible");
    QDir().mkpath(target);
    const QString sources = test::scratchPath("sources");
    // The lower folder has to exist, because the climbing path goes through it before going up.
    QDir().mkpath(sources + "/sous");
    // The document names the file by a path that climbs: the copy still lands in the folder.
    const QString climbing = sources + "/sous/../../sources/photo.png";
    writeFileAtomically(sources + "/photo.png", "png");

    CopierFichiers({climbing}, target);
    EXPECT_EQ(QDir(target).entryList(QDir::Files), QStringList{"photo.png"});
    // The folder above the target is checked too, since a copy that kept a climbing part of the
    // path could land there.
    EXPECT_EQ(QDir(test::scratchPath()).entryList({"photo*"}, QDir::Files), QStringList());
}

} // namespace quimbel
