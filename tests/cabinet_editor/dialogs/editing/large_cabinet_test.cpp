#include "core/editor/dialogs/folio/select_folios_dialog.h"
#include "core/editor/dialogs/text_list/text_grid.h"
#include "support/cabinet_editor/mokran_test.h"
#include "support/model/every_kind_cabinet.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>

#include <algorithm>
#include <array>
#include <functional>

namespace quimbel::mokran {
namespace {

using test::expectDialog;
using test::Ui;

constexpr int smallFolios = 125;
constexpr int largeFolios = 500; // 20,000 mounted symbols and as many texts.
constexpr int growth = largeFolios / smallFolios;
// Work that grows with the square of the cabinet would take 16 times as long; noise on a busy
// machine stays well under twice the linear figure.
constexpr double linearBound = 2.0 * growth;
constexpr int repeats = 3;
constexpr int identifierColumn = 5;
constexpr int distinctIdentifiers = 97;
constexpr int textBelowSymbol = 1200;
constexpr int symbolsPerFolio = 40;

/// The large cabinet, with a text under each of its symbols, under a few identifiers.
TArmoire withTexts(int folioCount)
{
    TArmoire cabinet = largeCabinet(folioCount);
    int index = 0;
    for (const TSymbole& symbol : cabinet.ListS) {
        TTexte& text = cabinet.ListT.push_back(TTexte(symbol.Folio));
        text.Text[0] = "Repère " + QString::number(index);
        text.Pos = symbol.LBr[0].Pos + TPoint{0, textBelowSymbol};
        text.Attribut.ID = "ID" + QString::number((index * 31) % distinctIdentifiers);
        ++index;
    }
    return cabinet;
}

/// The shortest of a few runs, in nanoseconds: the least disturbed by the rest of the machine.
qint64 shortestRun(const std::function<void()>& work)
{
    qint64 shortest = std::numeric_limits<qint64>::max();
    for (int run = 0; run < repeats; ++run) {
        QElapsedTimer clock;
        clock.start();
        work();
        shortest = std::min(shortest, clock.nsecsElapsed());
    }
    return shortest;
}

struct Operation {
    const char* what;
    std::function<void()> work;
};

class LargeCabinet : public MokranTest {
protected:
    /// The time of each operation on a cabinet of that many folios.
    std::vector<qint64> timesOn(int folioCount)
    {
        open(withTexts(folioCount));
        std::vector<qint64> times;
        for (const Operation& operation : operations())
            times.push_back(shortestRun(operation.work));
        return times;
    }

    std::vector<Operation> operations()
    {
        return {
            {"folio selection with counts", [this] { chooseFoliosWithCounts(); }},
            {"texts editor opened and sorted by ID", [this] { sortTextsByIdentifier(); }},
            {"name fonts", [this] { openNameFonts(); }},
        };
    }

private:
    void chooseFoliosWithCounts()
    {
        TDlg115ZV selection(&window(), window(), {.Mode = TInfoDlg115::m115_NbSymb});
        selection.show();
        QApplication::processEvents();
    }

    void sortTextsByIdentifier()
    {
        expectDialog("Dlg168ZV", [](Ui& ui) {
            expectDialog("Dlg115ZV", [](Ui& chooser) { chooser.click("BitBtn4").ok(); });
            ui.click("BtnSetFolio");
            auto& grid = ui.get<TextGrid>("STTex");
            ASSERT_GE(grid.rowCount(), smallFolios * symbolsPerFolio);
            emit grid.horizontalHeader()->sectionClicked(identifierColumn);
            ui.cancel();
        });
        run(Cmd::EditAllTexts);
    }

    void openNameFonts()
    {
        expectDialog("DlgPoliceZV", [](Ui& ui) { ui.cancel(); });
        run(Cmd::NameFonts);
    }
};

TEST_F(LargeCabinet, FolioSelectionTheTextsEditorAndTheFontDialogGrowLinearly)
{
    const std::vector<qint64> small = timesOn(smallFolios);
    const std::vector<qint64> large = timesOn(largeFolios);
    const std::vector<Operation> measured = operations();
    for (size_t index = 0; index < measured.size(); ++index) {
        const double ratio = double(large[index]) / double(std::max<qint64>(small[index], 1));
        EXPECT_LT(ratio, linearBound) << measured[index].what << ": " << small[index] / 1000000
                                      << " ms, then " << large[index] / 1000000 << " ms";
        RecordProperty(measured[index].what, QString::number(ratio, 'f', 1).toStdString());
    }
}

} // namespace
} // namespace quimbel::mokran
