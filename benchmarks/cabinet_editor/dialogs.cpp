#include "cabinet_editor/dialogs/symbol/symbol_dialog.h"
#include "core/editor/dialogs/folio/select_folios_dialog.h"
#include "core/editor/dialogs/text/field_font_dialog.h"
#include "core/editor/dialogs/text_list/text_list_dialog.h"
#include "core/editor/panels/folio_scope.h"
#include "core/model/object/folio_set_operations.h"
#include "support/cabinet_editor/mokran_test.h"
#include "support/model/every_kind_cabinet.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTableWidget>

#include <benchmark/benchmark.h>

namespace quimbel::mokran {
namespace {

using benchmark::State;

constexpr int textsPerFolio = 40;

/// That many folios, each with 40 mounted symbols and 40 texts, every third one named.
TArmoire cabinetWithTexts(int folioCount)
{
    TArmoire cabinet = largeCabinet(folioCount);
    for (int folio = 0; folio < folioCount; ++folio) {
        for (int index = 0; index < textsPerFolio; ++index) {
            TTexte& text = cabinet.ListT.push_back(
                {folio, {2000 + 800 * index, 20000}, QString("T%1").arg(index), {}, alignLeft, {}});
            if (index % 3 == 0)
                text.Attribut.ID = QString("ID%1").arg(index);
        }
    }
    return cabinet;
}

TSetFolio everyFolio(const TArmoire& cabinet)
{
    TSetFolio folios;
    for (int folio = 0; folio < cabinet.folioCount(); ++folio)
        folios.add(folio);
    return folios;
}

/// A cabinet window in the real frame.
class Desk : public MokranTest {
public:
    using MokranTest::window;

    explicit Desk(const State& state) { open(cabinetWithTexts(int(state.range()))); }

private:
    void TestBody() override {}
};

void mark(State& state, const TArmoire& cabinet)
{
    state.SetComplexityN(std::int64_t(cabinet.ListS.size() + cabinet.ListT.size()));
}

/// Each folio's line says how many symbols it holds.
void folio_selection_counts(State& state)
{
    Desk desk(state);
    TChild& window = desk.window();
    for (auto _ : state)
        TDlg115ZV(&window, window, {.Mode = TInfoDlg115::m115_NbSymb});
    mark(state, window.document());
}

/// Every text of every folio listed, then sorted by identifier.
void texts_editor_open_and_sort(State& state)
{
    Desk desk(state);
    TChild& window = desk.window();
    DialogState("Dlg168ZV")
        .EcrireTexte(folioSetKey, SetFolioEnTexte(everyFolio(window.document())));
    for (auto _ : state) {
        Edit<EditorHost> edit(window, {});
        TDlg168ZV dialog(window, edit, {});
        auto* texts = dialog.findChild<QTableWidget*>("STTex");
        emit texts->horizontalHeader()->sectionClicked(5);
    }
    mark(state, window.document());
}

/// The font of the names, with the symbol lists of every folio.
void font_dialog_on_every_folio(State& state)
{
    Desk desk(state);
    TChild& window = desk.window();
    const TSetFolio folios = everyFolio(window.document());
    for (auto _ : state) {
        TDlgPoliceZV dialog(window, 1);
        dialog.findChild<FolioScope*>()->setFolios(folios);
        dialog.pages()->setCurrentIndex(2);
    }
    mark(state, window.document());
}

constexpr int sharedNameStep = 50;

/// A cabinet window whose every 50th symbol is named "KA1".
class NamesDesk : public MokranTest {
public:
    using MokranTest::window;

    explicit NamesDesk(const State& state)
    {
        TArmoire cabinet = largeCabinet(int(state.range()));
        for (qsizetype index = 0; index < cabinet.ListS.size(); index += sharedNameStep)
            cabinet.ListS[index].Champ[1].Text = "KA1";
        open(std::move(cabinet));
    }

private:
    void TestBody() override {}
};

/// The symbol dialog opened, then given a name that many others bear: they are listed by folio.
void symbol_dialog_name_in_use(State& state)
{
    NamesDesk desk(state);
    TChild& window = desk.window();
    const TSymbole& symbol = window.document().ListS[1];
    for (auto _ : state) {
        TDlg109 dialog(window, symbol);
        dialog.findChild<QComboBox*>("E1")->setEditText("KA1");
    }
    state.SetComplexityN(std::int64_t(window.document().ListS.size()));
}

void onBothSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(50)
        ->Arg(500)
        ->ArgName("folios")
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Complexity();
}

BENCHMARK(folio_selection_counts)->Apply(onBothSizes);
BENCHMARK(texts_editor_open_and_sort)->Apply(onBothSizes);
BENCHMARK(font_dialog_on_every_folio)->Apply(onBothSizes);
BENCHMARK(symbol_dialog_name_in_use)->Apply(onBothSizes);

} // namespace
} // namespace quimbel::mokran
