/*
 * Drives the markers and labels dialog of a cabinet window and reads back the files it writes. The
 * window tests queue a handler for the dialog first and then run the command that opens it, so the
 * handler's results are there once the command returns. A Python script parses the workbook and
 * the semicolon file, which keeps the check independent of the program's own readers. The last
 * test calls the line builder without a window, to time it.
 */
#include "cabinet_editor/tags/tags_dialog.h"
#include "core/foundation/files/text_file.h"
#include "core/model/document/reports/marker_lines.h"
#include "support/cabinet_editor/mokran_test.h"
#include "support/foundation/test_environment.h"
#include "support/model/sample_symbols.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>

namespace quimbel::mokran {
namespace {

using test::expectDialog;
using test::expectMessage;
using test::Ui;

constexpr int terminalCount = 200;
// Holds the separator and the quote character of a semicolon file, so it reads back whole only if
// the writer escapes both.
const QString awkwardMaker = "ACME;Bornes \"rouges\"";

/// Terminals X1.200 down to X1.1, on one folio; the first one's maker holds a ";" and quotes.
TArmoire terminalCabinet(int count)
{
    TArmoire cabinet;
    cabinet.ListFo.push_back(TFolioMK("Platine", "01", 0, 2));
    // The falling order tells sorted output from output in the list's order: sorted rows begin
    // with 1, the others with X1.200.
    for (int terminal = count; terminal >= 1; --terminal)
        cabinet.ListS.push_back(sampleTerminal("X1." + QString::number(terminal)));
    // The front is the highest number, so this maker turns up in the last sorted row. A count of 0
    // would leave no front to change.
    cabinet.ListS.front().RefConstr.Nom = awkwardMaker;
    return cabinet;
}

/// The rows as Python's readers give them.
QJsonArray rowsReadBy(const QString& path)
{
    QProcess reader;
    reader.start("/usr/bin/python3",
                 {test::sourcePath("cabinet_editor/tags/read_tag_files.py"), path});
    reader.waitForFinished(60000);
    EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    // Output that isn't a JSON array gives an empty one, which the size checks of the caller then
    // catch.
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).array();
}

// Looks a control up by its object name, whatever its class and at any depth; a hidden one counts
// as held.
bool holds(Ui& ui, const char* control)
{
    return ui.window<QDialog>().findChild<QWidget*>(control) != nullptr;
}

class CabinetTags : public MokranTest {
protected:
    /// Terminals with their maker, and every symbol with its name, in that format.
    QStringList generate(const std::function<void(Ui&)>& format)
    {
        QStringList written;
        expectDialog("Dlg165", [&](Ui& ui) {
            EXPECT_FALSE(holds(ui, "CBCableD")) << "a cabinet has no cable definitions";
            EXPECT_FALSE(holds(ui, "CBNumero"));
            EXPECT_FALSE(holds(ui, "CBoxZone")) << "each line of a text zone is a row of its own";
            ui.check("CBBorne").check("CBConstr0").check("CBSymbole").check("CBBorneS");
            ui.check("CBNomS").type("EditDir", folder_.path());
            format(ui);
            ui.gallery("cabinet_tags").click("SB25");
            written = ui.window<TDlg165>().writtenFiles();
            ui.cancel();
        });
        // The handler runs in here and fills the list by reference, before the dialog is gone.
        run(Cmd::MarkersAndLabels);
        return written;
    }

    void openTerminals()
    {
        TArmoire cabinet = terminalCabinet(terminalCount);
        // The base name, armoire, also begins the names of the generated files.
        cabinet.FileName = folder_.filePath("armoire.mkvu");
        open(cabinet, {});
    }

    // Deleted with the fixture, so the files of one test can't be found by the next.
    QTemporaryDir folder_;
};

TEST_F(CabinetTags, TwoHundredTerminalsReadBackFromAWorkbookAndASemicolonFile)
{
    openTerminals();
    struct Case {
        int format;
        const char* suffix;
    };
    for (const Case& test : {Case{1, ".xlsx"}, Case{4, ".csv"}}) {
        SCOPED_TRACE(test.suffix);
        const QStringList written =
            generate([&](Ui& ui) { ui.click("RBTableur").choose("CBoxFormat", test.format); });
        // Two kinds of row were ticked, so two files come back, terminals first. The assertion
        // stops the test before the indexes below could run past the end.
        ASSERT_EQ(written.size(), 2);
        EXPECT_EQ(QFileInfo(written[0]).fileName(),
                  QString("armoire - Borne ( Symbole )") + test.suffix);

        const QJsonArray terminals = rowsReadBy(written[0]);
        ASSERT_EQ(terminals.size(), terminalCount);
        EXPECT_EQ(terminals[0][5].toString(), "1") << "by strip and number";
        EXPECT_EQ(terminals[terminalCount - 1][5].toString(), "200");
        EXPECT_EQ(terminals[terminalCount - 1][6].toString(), "CONSTR");
        EXPECT_EQ(terminals[terminalCount - 1][7].toString(), awkwardMaker);
        const QJsonArray symbols = rowsReadBy(written[1]);
        ASSERT_EQ(symbols.size(), terminalCount);
        EXPECT_EQ(symbols[0][3].toString(), "X1.200") << "in the list's order";
    }
    // Split on the raw line ends: one line per terminal, with no heading line.
    const QStringList lines =
        QString::fromLatin1(readFile(folder_.filePath("armoire - Borne ( Symbole ).csv")))
            .split("\r\n", Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), terminalCount);
    // The first line is X1.1, not the terminal whose maker holds a semicolon, so those counted are
    // separators: 23 of them for 24 cells.
    EXPECT_EQ(lines[0].count(';'), 23);
}

TEST_F(CabinetTags, AChoiceOfMoreThanTwentyFourCellsIsRefusedBeforeAnyFileIsWritten)
{
    openTerminals();
    expectDialog("Dlg165", [&](Ui& ui) {
        EXPECT_FALSE(holds(ui, "CBFiltre"));
        ui.check("CBBorne").check("CBSymbole").click("BtnTous5");
        ui.type("EditDir", folder_.path());
        // Each piece of information takes two cells, a label and its value, so 12 fill the 24
        // allowed and 16 would need 32.
        expectMessage("Une ligne contient au maximum 12 informations; 16 sont choisies.");
        ui.click("SB25");
        EXPECT_TRUE(ui.window<TDlg165>().writtenFiles().isEmpty());
        ui.cancel();
    });
    run(Cmd::MarkersAndLabels);
    EXPECT_TRUE(QDir(folder_.path()).entryList(QDir::Files).filter("Borne").isEmpty());
}

TEST_F(CabinetTags, TheOtherNameAnalysisIsRememberedAndNamesAreStillReadTheFrenchWay)
{
    openTerminals();
    const auto radio = [](Ui& ui, const char* name) {
        return ui.window<QDialog>().findChild<QRadioButton*>(name);
    };
    QStringList written;
    expectDialog("Dlg165", [&](Ui& ui) {
        ASSERT_TRUE(radio(ui, "RBFR")->isChecked());
        ui.click("RBNotUsed").check("CBBorne").type("EditDir", folder_.path());
        ui.click("SB25");
        written = ui.window<TDlg165>().writtenFiles();
        ui.cancel();
    });
    run(Cmd::MarkersAndLabels);
    ASSERT_EQ(written.size(), 1);
    // The strip X1 stands in a cell of its own, so the name was still split although the other
    // analysis was chosen.
    EXPECT_TRUE(readTextFile(written.front()).startsWith("BORNIER\tX1\t")) << "French rules";

    expectDialog("Dlg165", [&](Ui& ui) {
        EXPECT_TRUE(radio(ui, "RBNotUsed")->isChecked());
        EXPECT_FALSE(radio(ui, "RBFR")->isChecked());
        ui.cancel();
    });
    run(Cmd::MarkersAndLabels);
}

TEST(CabinetTagSpeed, TerminalLinesGrowLinearlyWithTheCabinet)
{
    const auto timeOf = [](int count) {
        const TArmoire cabinet = terminalCabinet(count);
        QElapsedTimer clock;
        clock.start();
        const MarkerLines lines = terminalMarkers(cabinet, {0}, {});
        EXPECT_EQ(int(lines.size()), count);
        // A run too short for the clock counts as 1 ms, which keeps the limit below from falling
        // under 58 ms.
        return std::max<qint64>(clock.elapsed(), 1);
    };
    // The factor of 8 lies between linear and quadratic growth, and the 50 ms absorb noise: 10 ms
    // for the small cabinet allows less than 130 ms for the large one.
    const qint64 small = timeOf(5000);
    const qint64 large = timeOf(20000);
    // Four times the terminals; a quadratic walk would take sixteen times as long.
    EXPECT_LT(large, 8 * small + 50) << small << " ms, then " << large << " ms";
}

} // namespace
} // namespace quimbel::mokran
