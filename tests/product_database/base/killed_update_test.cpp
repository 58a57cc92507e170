/*
 * Kills a whole base update at random moments and checks that the base then equals either its
 * state before or the finished result. A first update on a copy gives the finished dump and the
 * time it takes; the kill delays are drawn from that time. Each round then works on its own copy,
 * updated by a forked child that signals through a pipe when both bases are open.
 */
#include "core/formats/database/connection_string.h"
#include "core/foundation/journal/journal.h"
#include "product_database/base/base_fixture.h"
#include "product_database/base/base_transform.h"
#include "product_database/base/base_update.h"
#include "product_database/base/class_tables.h"
#include "product_database/base/product_edits.h"
#include "support/foundation/test_environment.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quimbel::dusquel {

namespace {

constexpr int classCount = 20;
constexpr int productsPerClass = 400;
constexpr int kills = 12;

TProduit product(int klass, int index, const QString& description)
{
    TProduit made;
    made.Code = QStringLiteral("P%1-%2").arg(klass).arg(index);
    made.Description = description;
    made.Date = "01/01/2020";
    return made;
}

QString className(int klass)
{
    return QStringLiteral("CLASSE_%1").arg(klass);
}

/// The active base has every class with half its products; the source has them all, newer, and
/// classes of its own: an update rewrites and adds thousands of rows.
void makeBases(const QString& activeName, const QString& sourceName)
{
    const auto active = test::freshBase(activeName);
    const auto source = test::freshBase(sourceName);
    CreerBaseVierge(*active);
    CreerBaseVierge(*source);
    // Both bases are filled inside one transaction each, as thousands of separate commits would
    // make the set-up very slow.
    active->beginTransaction();
    source->beginTransaction();
    for (int klass = 0; klass < classCount; ++klass) {
        CreerClasse(*source, standardClassTable, className(klass), "Classe");
        // Even classes with even indexes give the active base 10 x 200 = 2000 old products,
        // against 20 x 400 = 8000 in the source. The update thus meets 2000 products to renew and
        // 6000 to add.
        if (klass % 2 == 0)
            CreerClasse(*active, standardClassTable, className(klass), "Classe");
        for (int index = 0; index < productsPerClass; ++index) {
            TProduit newer = product(klass, index, "Nouveau");
            // Later than the date of 2020 that product() sets, which makes the source's row the
            // more recent one.
            newer.Date = "01/01/2024";
            AjouterProduit(*source, className(klass), newer);
            if (klass % 2 == 0 && index % 2 == 0)
                AjouterProduit(*active, className(klass), product(klass, index, "Ancien"));
        }
    }
    active->commit();
    source->commit();
}

QString dumpOf(const QString& path)
{
    return test::sqliteShell(path, ".dump");
}

void update(const QString& activePath, const QString& sourcePath)
{
    const auto active = openDatabase(fileConnectionString(activePath));
    const auto source = openDatabase(fileConnectionString(sourcePath));
    MettreAJourBase(*active, *source, {}, standardClassTable);
}

/// Updates the base in a child process, which a kill stops `delay` microseconds after it has
/// opened both bases.
void killedUpdate(const QString& activePath, const QString& sourcePath, unsigned delay)
{
    // The child writes one byte once its bases are open, and the parent's read blocks until then.
    // The delay therefore counts from the start of the update, not from the fork.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        const auto active = openDatabase(fileConnectionString(activePath));
        const auto source = openDatabase(fileConnectionString(sourcePath));
        const char opened = '1';
        if (write(ready[1], &opened, 1) != 1)
            _exit(1);
        MettreAJourBase(*active, *source, {}, standardClassTable);
        // Leaves without running destructors or exit handlers; returning instead would let the
        // child carry on with the parent's tests.
        _exit(0);
    }
    char opened = 0;
    ASSERT_EQ(read(ready[0], &opened, 1), 1);
    usleep(delay);
    // A child that has already finished stays a zombie until waitpid, so its process number cannot
    // have passed to another process.
    kill(child, SIGKILL);
    // Waits for the end of the child, so that nothing still writes to the base when the caller
    // dumps it.
    waitpid(child, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
}

} // namespace

TEST(KilledUpdate, LeavesTheBaseAsItWasOrAsTheWholeUpdateMadeIt)
{
    makeBases("avant.sqlite", "source.sqlite");
    const QString pristine = test::scratchPath("avant.sqlite");
    const QString source = test::scratchPath("source.sqlite");
    const QString before = dumpOf(pristine);

    const QString finished = test::scratchPath("apres.sqlite");
    // The reference update runs on a copy, as the pristine file is the start of every round.
    ASSERT_TRUE(QFile::copy(pristine, finished));
    QElapsedTimer clock;
    clock.start();
    update(finished, source);
    // Nanoseconds become microseconds, the unit that usleep takes.
    const unsigned lasted = unsigned(clock.nsecsElapsed() / 1000);
    const QString after = dumpOf(finished);
    ASSERT_NE(before, after);

    // Kills fall from the start to a little past the whole update's own time.
    QRandomGenerator random(20261229);
    int untouched = 0;
    for (int round = 0; round < kills; ++round) {
        const QString target = test::scratchPath(QStringLiteral("tuee%1.sqlite").arg(round));
        ASSERT_TRUE(QFile::copy(pristine, target));
        // The draw lies below 125 % of the measured time: for 400000 microseconds, from 0 to
        // 499999. Some children may thus finish before the kill.
        killedUpdate(target, source, random.bounded(lasted + lasted / 4));
        const QString found = dumpOf(target);
        EXPECT_TRUE(found == before || found == after) << "round " << round;
        untouched += found == before ? 1 : 0;
    }
    // Recorded in the test report but not checked, because how many kills come early enough
    // depends on the machine.
    RecordProperty("rounds_left_as_before", untouched);
}

} // namespace quimbel::dusquel
