/*
 * Makes one product edit in a child process under hardship and compares full SQL dumps of the base
 * to see that the edit is atomic. Both edits, adding and changing, go through the same three
 * tests: random kills, a file size limit and a loss of rights. Each test first builds the base and
 * takes its dump, and only then starts a child, which opens its own connection.
 */
#include "core/formats/database/connection_string.h"
#include "product_database/base/base_fixture.h"
#include "product_database/base/base_transform.h"
#include "product_database/base/class_tables.h"
#include "product_database/base/product_edits.h"
#include "support/foundation/dying_child.h"
#include "support/foundation/test_environment.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <utility>

namespace quimbel::dusquel {

namespace {

constexpr int editKills = 100;
// The codes run from M0 to M1999, which leaves M2000 free for addOne and puts M1000 in the middle
// for changeOne.
constexpr int motorCount = 2000;
constexpr auto motorClass = "MOTEURS";

TProduit motor(int index, const QString& description)
{
    TProduit made;
    made.Code = QStringLiteral("M%1").arg(index);
    made.Description = description;
    made.Date = "01/01/2020";
    return made;
}

/// An edit of one product, as the product tab makes it on its own connection.
using ProductEdit = std::function<void(Database&)>;

void addOne(Database& base)
{
    AjouterProduit(base, motorClass, motor(motorCount, "Ajouté"));
}

void changeOne(Database& base)
{
    // Must equal the row that makeBase wrote for this index, since ModifierProduit receives it as
    // the state before the edit.
    const TProduit original = motor(motorCount / 2, "Moteur");
    TProduit edited = original;
    edited.Description = "Changé";
    edited.Code = "M-CHANGE";
    ModifierProduit(base, motorClass, original, edited);
}

} // namespace

/// A base of one class, which each test edits in a child that the machine editKills or starves.
class DyingProductEdit : public testing::TestWithParam<std::pair<const char*, ProductEdit>> {
protected:
    /// Writes the base where the test's files go, or in `folder`.
    void makeBase(const QString& folder = {})
    {
        path_ =
            folder.isEmpty() ? test::scratchPath("produits.sqlite") : folder + "/produits.sqlite";
        QFile::remove(path_);
        const auto base = createDatabase(path_);
        CreerBaseVierge(*base);
        CreerClasse(*base, standardClassTable, motorClass, "Moteurs");
        // One transaction around the 2000 inserts; without it SQLite would commit each of them to
        // disk separately.
        base->beginTransaction();
        for (int index = 0; index < motorCount; ++index)
            AjouterProduit(*base, motorClass, motor(index, "Moteur"));
        base->commit();
    }

    // Opens the base anew at each call, so the same method serves the reference run in the parent
    // and the runs in a child, with no connection shared across processes.
    void edit() const
    {
        const auto base = openDatabase(fileConnectionString(path_));
        GetParam().second(*base);
    }

    QString dump() const { return test::sqliteShell(path_, ".dump"); }

    QString path_;
};

TEST_P(DyingProductEdit, KilledLeavesTheBaseAsBeforeOrAsTheWholeEdit)
{
    const QString pristine = test::scratchPath("pristine.sqlite");
    makeBase();
    const QString before = dump();
    QFile::remove(pristine);
    ASSERT_TRUE(QFile::copy(path_, pristine));
    edit();
    const QString after = dump();
    // With equal dumps the check after each kill could not tell a finished edit from one that
    // never happened.
    ASSERT_NE(before, after);

    // A journal left by a killed child belongs to the old file. It must go before the copy is put
    // back, or SQLite could apply it to the fresh base.
    const auto restore = [&] {
        for (const QString& leftover : {path_, path_ + "-journal", path_ + "-wal"})
            QFile::remove(leftover);
        QFile::copy(pristine, path_);
    };
    const test::KillRun run = test::killAtRandomMoments(
        restore, [&] { edit(); }, editKills,
        [&](int) {
            const QString found = dump(); // The next opening rolls an unfinished edit back.
            EXPECT_TRUE(found == before || found == after);
        });
    // Without a single kill the rounds would only have repeated finished edits.
    EXPECT_GT(run.killed, 0);
}

TEST_P(DyingProductEdit, AFullDiskIsReportedAndLeavesTheBaseAsBefore)
{
    makeBase();
    const QString before = dump();
    // A base of 2000 products is far larger than 1024 bytes, so the child cannot write its pages
    // and the edit has to fail with an error.
    const test::Hardship fullDisk{.largestFile = 1024};
    EXPECT_EQ(test::runInChild([&] { edit(); }, fullDisk), test::ChildEnd::Refused);
    EXPECT_EQ(dump(), before);
}

TEST_P(DyingProductEdit, AReadOnlyBaseIsReportedAndLeftAsBefore)
{
    // Outside the home folder, which a process without rights could not even enter.
    const QTemporaryDir outside;
    // QTemporaryDir gives access to the owner alone. Others need the execute right to pass through
    // the folder and reach the file.
    QFile::setPermissions(outside.path(),
                          QFile::permissions(outside.path()) | QFile::ExeOther | QFile::ReadOther);
    makeBase(outside.path());
    // Others may read the file but not write it, so the child can get as far as opening the base
    // and is stopped at the change.
    QFile::setPermissions(path_, QFile::permissions(path_) | QFile::ReadOther);
    const QString before = dump();
    EXPECT_EQ(test::runInChild([&] { edit(); }, {.withoutRights = true}), test::ChildEnd::Refused);
    EXPECT_EQ(dump(), before);
}

// The first half of each pair becomes the test's suffix, so a failure reads as "added" or
// "changed".
INSTANTIATE_TEST_SUITE_P(Edits, DyingProductEdit,
                         testing::Values(std::pair<const char*, ProductEdit>{"added", addOne},
                                         std::pair<const char*, ProductEdit>{"changed", changeOne}),
                         [](const auto& info) { return std::string(info.param.first); });

} // namespace quimbel::dusquel
