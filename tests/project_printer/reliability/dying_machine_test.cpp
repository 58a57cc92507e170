/*
 * Interrupts or obstructs the saving of a project and checks what is left on disk. The fixture
 * keeps an old and a new version of the project, its schematic and its cabinet, both under the
 * same file names, so one save overwrites the other. Saves that may die or fail run in a child
 * process or in the real program, while the test process compares the bytes of the three files.
 * After a kill each file may be old or new on its own; after a refused save all three must be old.
 */
#include "core/foundation/files/text_file.h"
#include "core/foundation/settings/folder_options.h"
#include "core/model/cabinet/file/cabinet_file.h"
#include "core/model/schematic/file/schematic_file.h"
#include "project_printer/project/project.h"
#include "support/foundation/dying_child.h"
#include "support/foundation/saving_program.h"
#include "support/foundation/seed.h"
#include "support/foundation/test_environment.h"
#include "support/model/every_kind_cabinet.h"
#include "support/model/large_schematic.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>
#include <utility>

namespace quimbel::tessup {

namespace {

constexpr int kills = 100;
constexpr int oldFolios = 4;
constexpr int newFolios = 8;      ///< Enough that the save takes a while.
constexpr int programFolios = 30; ///< Enough that the real program writes for a while.
constexpr int programKills = 24;

/// The project, its schematic and its cabinet as the files hold them.
struct ProjectFiles {
    QByteArray project;
    QByteArray schematic;
    QByteArray cabinet;

    // Compares the bytes of all three files, for the checks that expect the whole set unchanged or
    // wholly saved.
    bool operator==(const ProjectFiles&) const = default;
};

/// A project of a schematic and a cabinet, each folio in the merged order.
TFusion projectOf(const QString& folder, int folios)
{
    TFusion project;
    project.FileName = folder + "/Machine.zvp";
    project.FichierSch = {folder + "/Machine.kvs", true, false};
    project.FichierArm = {folder + "/Machine.mkvu", true, false};
    for (int folio = 0; folio < folios; ++folio) {
        // Both natures are added for each index, so the merged order alternates schematic 0,
        // cabinet 0, schematic 1, cabinet 1. Four folios therefore give eight entries.
        for (const TNatureFolio nature : {TNatureFolio::nfSchema, TNatureFolio::nfArmoire})
            project.LFusion.AddNewFolioFusion({nullptr, nature, QString("Folio %1").arg(folio)},
                                              folio);
    }
    return project;
}

} // namespace

/// Tessup's save of a project, with its documents saved at once, as closing it does.
class DyingProjectSave : public testing::Test {
protected:
    DyingProjectSave() { useFolder(test::scratchPath("projet")); }

    // Sets up both versions for one folder. It can be called again to move the fixture elsewhere,
    // as the read-only test does; nothing is written until a save.
    void useFolder(const QString& folder)
    {
        QDir().mkpath(folder);
        old_ = projectOf(folder, oldFolios);
        new_ = projectOf(folder, newFolios);
        oldSchematic_ = largeSchematic(oldFolios);
        newSchematic_ = largeSchematic(newFolios);
        oldCabinet_ = largeCabinet(oldFolios);
        newCabinet_ = largeCabinet(newFolios);
    }

    static void save(const TFusion& project, const TSchema& schematic, const TArmoire& cabinet)
    {
        // The three files are written one after the other, the project last. A save that dies
        // between two of them leaves new documents beside an old project.
        writeSchematic(schematic, project.FichierSch.Fichier);
        writeCabinet(cabinet, project.FichierArm.Fichier);
        project.EcrireFichier();
    }

    void saveOld() const { save(old_, oldSchematic_, oldCabinet_); }
    void saveNew() const { save(new_, newSchematic_, newCabinet_); }

    ProjectFiles files() const
    {
        // The paths come from old_, but they serve for new_ as well since useFolder gives both the
        // same folder.
        return {readFile(old_.FileName), readFile(old_.FichierSch.Fichier),
                readFile(old_.FichierArm.Fichier)};
    }

    /// Each file is whole, old or new.
    void expectWholeFiles(const ProjectFiles& before, const ProjectFiles& after,
                          const std::string& when) const
    {
        // Each file is judged by itself, so a mix of old and new files passes, while a truncated
        // or half-written one matches neither version.
        const ProjectFiles found = files();
        EXPECT_TRUE(found.project == before.project || found.project == after.project) << when;
        EXPECT_TRUE(found.schematic == before.schematic || found.schematic == after.schematic)
            << when;
        EXPECT_TRUE(found.cabinet == before.cabinet || found.cabinet == after.cabinet) << when;
    }

    TFusion old_;
    TFusion new_;
    TSchema oldSchematic_;
    TSchema newSchematic_;
    TArmoire oldCabinet_;
    TArmoire newCabinet_;
};

TEST_F(DyingProjectSave, KilledAsItSavesLeavesEachFileWholeOldOrWholeNew)
{
    // Both versions are saved once to learn their bytes. The new one goes first, so the old files
    // are on disk when the kills begin.
    saveNew();
    const ProjectFiles after = files();
    saveOld();
    const ProjectFiles before = files();
    // If both versions had the same bytes, the checks after each kill could not tell old from new.
    ASSERT_NE(before.project, after.project);

    // saveOld supplies the state to start from, saveNew is the save to be killed, and the last
    // function checks the files after a round.
    const test::KillRun run = test::killAtRandomMoments(
        [&] { saveOld(); }, [&] { saveNew(); }, kills,
        [&](int round) { expectWholeFiles(before, after, "round " + std::to_string(round)); });
    // Over half of the 100 rounds must really end in a kill; saves that finish undisturbed would
    // prove nothing.
    EXPECT_GT(run.killed, kills / 2);

    // The next save is not held up by what the kills left.
    EXPECT_EQ(test::runInChild([&] { saveNew(); }), test::ChildEnd::Wrote);
    EXPECT_EQ(files(), after);
}

TEST_F(DyingProjectSave, TessupKilledAsItSavesLeavesEachFileWholeOldOrWholeNew)
{
    // The program writes UTF-8 by default: the old files, in UTF-16, differ from what it saves.
    const bool unicode = std::exchange(OptionDossier.International.Unicode, true);
    // This project takes the place of the fixture's in the same folder, with 30 folios instead of
    // 4 or 8.
    const TFusion project = projectOf(test::scratchPath("projet"), programFolios);
    save(project, largeSchematic(programFolios), largeCabinet(programFolios));
    // The option is global to the process, so its former value is put back for the code that runs
    // after this save.
    OptionDossier.International.Unicode = unicode;

    std::vector<test::SavedFile> saved;
    for (const QString& path :
         {project.FileName, project.FichierSch.Fichier, project.FichierArm.Fichier})
        saved.push_back({path, readFile(path)});
    // The trace shows the seed beside any failure, so the same kill moments can be asked for
    // again.
    const unsigned seed = test::randomSeed();
    SCOPED_TRACE("QUIMBEL_SEED=" + std::to_string(seed));
    test::KilledSaves found =
        test::killWhileSaving("Tessup", project.FileName, saved, programKills, seed);

    std::cout << "Kills before the write " << found.landings[test::SaveLanding::Before]
              << ", during " << found.landings[test::SaveLanding::During] << ", after "
              << found.landings[test::SaveLanding::After] << "; files left new:";
    // Here kills is the count from the map entry and hides the constant of the same name.
    for (const auto& [newFiles, kills] : found.newFilesLeft)
        std::cout << ' ' << newFiles << " by " << kills;
    std::cout << '\n';
    // At least one of the 24 kills must land during the write, or the run has not tested it.
    EXPECT_GT(found.landings[test::SaveLanding::During], 0);
    // Some kills fell between two of the files, which each stayed whole.
    EXPECT_GT(found.newFilesLeft[1] + found.newFilesLeft[2], 0);
    RecordProperty("write_ms", int(found.writeMs));
}

TEST_F(DyingProjectSave, AFullDiskIsReportedAndKeepsTheOldFiles)
{
    saveOld();
    const ProjectFiles before = files();
    // The limit is half the size of the old project file, so 1000 bytes would give 500. The new
    // project lists 16 entries instead of 8 and cannot fit.
    const test::Hardship fullDisk{.largestFile = rlim_t(before.project.size()) / 2};
    // The project file is tried alone first, because saveNew writes the schematic before it and
    // would stop there.
    EXPECT_EQ(test::runInChild([&] { new_.EcrireFichier(); }, fullDisk), test::ChildEnd::Refused);
    EXPECT_EQ(test::runInChild([&] { saveNew(); }, fullDisk), test::ChildEnd::Refused);
    EXPECT_EQ(files(), before);
}

TEST_F(DyingProjectSave, AReadOnlyFolderIsReportedAndKeepsTheOldFiles)
{
    // Outside the home folder, which a process without rights could not even enter.
    const QTemporaryDir outside;
    useFolder(outside.filePath("projet"));
    saveOld();
    const ProjectFiles before = files();
    const QString folder = outside.filePath("projet");
    // A temporary folder is open to its owner only. The right to pass through it lets the child
    // reach the project folder, so that the refusal comes from that folder.
    QFile::setPermissions(outside.path(), QFile::permissions(outside.path()) | QFile::ExeOther);
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                        QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup;
    QFile::setPermissions(folder, readOnly);
    // The child gives up its rights because a superuser is not held back by permission bits.
    const test::ChildEnd end = test::runInChild([&] { saveNew(); }, {.withoutRights = true});
    // The owner needs write permission again, or the temporary folder could not be emptied when it
    // goes out of scope.
    QFile::setPermissions(folder, readOnly | QFile::WriteOwner);
    EXPECT_EQ(end, test::ChildEnd::Refused);
    EXPECT_EQ(files(), before);
}

} // namespace quimbel::tessup
