/*
 * Opens the real file choosers and inspects them from inside the callback given to expectDialog.
 * The callback is registered first and runs while the choose call below it is blocked on the
 * dialog, so the checks inside it come before the check on the returned value. One test reads the
 * cells of the detailed list, the other switches filters and watches the current folder. Both end
 * by rejecting the chooser, so the calls must return nothing chosen.
 */
#include "core/widgets/dialog/file_chooser.h"

#include "support/foundation/test_environment.h"
#include "support/widgets/modals.h"
#include "support/widgets/ui.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QScopeGuard>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>

namespace quimbel {
namespace {

using namespace test;

constexpr int chooserSizeColumn = 1;
constexpr int chooserDateColumn = 3;
constexpr int chooserListingWaitMs = 5000;

// The ASSERT leaves only this helper, not the test that called it. The file closes when the
// function returns, so the size and date on disk are settled before the caller reads them.
void writeFilledFile(const QString& path, qsizetype count)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(count, 'x'));
}

/// The detailed list, once the folder's listing has reached it.
QModelIndex rowOf(QFileDialog& chooser, const QString& path)
{
    chooser.setViewMode(QFileDialog::Detail);
    auto* model = chooser.findChild<QFileSystemModel*>();
    if (!model)
        return {};
    // The model lists folders in the background, so the path may have no index at first. After
    // 5000 ms an invalid index is returned, which the caller must test.
    if (!QTest::qWaitFor([&] { return model->index(path).isValid(); }, chooserListingWaitMs))
        return {};
    return model->index(path);
}

TEST(FileChooser, ShowsSizesAndDatesInFrenchInColumnsThatHoldThem)
{
    const QString path = scratchPath("quatre-vingt-seize.kvs");
    // 96460 / 1024 is 94.2, so a French size needs both the comma and the unit checked below.
    constexpr qsizetype bytes = 96'460; // 94,2 Kio
    writeFilledFile(path, bytes);
    // The locale is named outright, so the expected text does not depend on the machine's own
    // settings.
    const QString modified = QLocale(QLocale::French, QLocale::France)
                                 .toString(QFileInfo(path).lastModified(), QLocale::ShortFormat);

    expectDialog("FileChooser", [&](Ui& ui) {
        auto& chooser = ui.window<QFileDialog>();
        // A failed ASSERT returns from the lambda early; the guard still rejects the chooser,
        // without which the modal call would go on waiting.
        const auto close = qScopeGuard([&] { chooser.reject(); });
        const QModelIndex row = rowOf(chooser, path);
        ASSERT_TRUE(row.isValid()) << "the folder was never listed";
        const QString size = row.siblingAtColumn(chooserSizeColumn).data().toString();
        EXPECT_TRUE(size.contains(',') && size.contains("Kio")) << qPrintable(size);
        EXPECT_EQ(row.siblingAtColumn(chooserDateColumn).data().toString(), modified);

        auto* details = chooser.findChild<QTreeView*>("treeView");
        ASSERT_NE(details, nullptr);
        // Lets pending events run, so that the header is measured after its layout has caught up.
        QTest::qWait(0);
        const QHeaderView& header = *details->header();
        // Goes through columns 1 to 3, the type column between size and date included. Each must
        // hold the wider of its heading and this row's text.
        for (int column = chooserSizeColumn; column <= chooserDateColumn; ++column) {
            const QString shown = row.siblingAtColumn(column).data().toString();
            const int needed = std::max(header.sectionSizeHint(column),
                                        details->fontMetrics().horizontalAdvance(shown));
            EXPECT_GE(header.sectionSize(column), needed) << qPrintable(shown) << " is cut";
        }
    });
    EXPECT_FALSE(chooseFileToOpen(nullptr, {.folder = scratchPath()}));
}

TEST(FileChooser, ChoosingAFilterMovesToItsFolder)
{
    const QString opening = scratchPath("armoires");
    const QString models = scratchPath("modeles");
    QDir().mkpath(opening);
    QDir().mkpath(models);
    expectDialog("FileChooser", [&](Ui& ui) {
        auto& chooser = ui.window<QFileDialog>();
        const auto close = qScopeGuard([&] { chooser.reject(); });
        auto* kinds = chooser.findChild<QComboBox*>("fileTypeCombo");
        ASSERT_NE(kinds, nullptr);
        // Setting the index in code does not emit activated, which Qt keeps for a choice made by
        // the user, so the signal is emitted by hand.
        const auto choose = [&](int filter) {
            kinds->setCurrentIndex(filter);
            emit kinds->activated(filter);
        };
        choose(2);
        EXPECT_EQ(chooser.directory().absolutePath(), models);
        choose(1);
        EXPECT_EQ(chooser.directory().absolutePath(), opening);
        // A filter without a folder of its own leaves the chooser where it is.
        choose(2);
        choose(3);
        EXPECT_EQ(chooser.directory().absolutePath(), models);
    });
    // Filters count from 0 here: 0 and 1 lead to the opening folder, 2 to the models, and 3 has no
    // entry in filterFolders.
    EXPECT_FALSE(chooseFilesToOpen(nullptr, {.filter = "A|*.a|B|*.b|C|*.c|D|*.d",
                                             .folder = opening,
                                             .filterFolders = {opening, opening, models}})
                     .size());
}

} // namespace
} // namespace quimbel
