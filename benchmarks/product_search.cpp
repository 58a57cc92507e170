/*
 * Times a text search through a product base of 100,000 products, from the button to the listed
 * results. The base is built and written to the settings before the window is created. The text is
 * typed once, and each run clicks the search button again. The number of occurrences shown is
 * checked at the end, so a search that misses products is reported as an error instead of a time.
 */
#include "core/editor/products/database_options.h"
#include "core/editor/products/new_product_base.h"
#include "core/formats/database/connection_string.h"
#include "core/formats/database/database.h"
#include "core/model/product/product.h"
#include "product_database/base/class_tables.h"
#include "product_database/window/database_window.h"
#include "support/foundation/test_environment.h"
#include "support/widgets/ui.h"

#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>

namespace quimbel::dusquel {
namespace {

constexpr int classCount = 100;
constexpr int productCount = 1000;
// Should divide the class count exactly, since the expected number of results is the quotient,
// here 100 / 10 = 10.
constexpr int foundEvery = 10; ///< One class in so many holds the searched text once.
// Must stay below the number of products in a class, or no product would hold the text.
constexpr int foundRow = 777;

/// A product base of 100 classes of 1,000 products, written at first use, which the settings then
/// lead to.
void connectLargeBase()
{
    const QString path = test::scratchPath("produits-100000.sqlite");
    TOptionZVBProduit options;
    // A base left by an earlier run is deleted, so each call builds it anew.
    if (QFileInfo::exists(path))
        QFile::remove(path);
    QString error;
    if (!CreerBaseAccess(path, error, options))
        throw std::runtime_error(error.toStdString());
    EcrireOptionZVBProduit(options);
    const auto base = openDatabase(fileConnectionString(path));
    // One transaction covers all the insertions, which spares a commit for each of the 100,000
    // rows.
    base->beginTransaction();
    for (int index = 0; index < classCount; ++index) {
        const QString name = "CLASSE_" + QString::number(index);
        CreerClasse(*base, "ZV_TABLECLASSE", name, name);
        for (int row = 0; row < productCount; ++row) {
            TProduit product;
            product.Code = QString("P%1_%2").arg(index).arg(row);
            product.Fabricant = "Fabricant " + QString::number(row % 40);
            // Classes 3, 13, 23 and so on to 93 hold the text, each at row 777. In class 13 that
            // is product P13_777, of "Fabricant 17" since 777 % 40 = 17.
            product.Description = row == foundRow && index % foundEvery == 3
                                      ? "Relais aiguille"
                                      : "Borne à vis " + QString::number(row);
            base->insert(name, product.SQL_valeur());
        }
    }
    base->commit();
}

/// The search page from its button to the results listed, letter case ignored.
void product_search(benchmark::State& state)
{
    connectLargeBase();
    TChild window;
    test::Ui ui(window);
    window.show();
    // Typed in capitals while the base holds "aiguille", so the search finds nothing unless it
    // ignores case.
    ui.type("EditRech", "AIGUILLE");
    for (auto _ : state)
        ui.click("BitRech");
    if (ui.text("LabelPB1") != QString("Nombre d'occurrences: %1").arg(classCount / foundEvery))
        state.SkipWithError("The search did not find every product that holds the text");
    state.counters["classes"] = classCount;
    state.counters["products"] = classCount * productCount;
}

BENCHMARK(product_search)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace quimbel::dusquel
