/*
 * Checks how a dropped symbol gets its name from the naming options, the folio's number or name
 * and the names already in use. Each row of the table builds a fresh cabinet, composes one name
 * and compares it, so no row depends on another. No window is opened, because the function under
 * test needs only a cabinet, a symbol and the options.
 */
#include "cabinet_editor/tools/placing/symbol_name.h"
#include "core/foundation/options/naming_options.h"
#include "core/model/cabinet/cabinet.h"
#include "support/model/sample_symbols.h"

#include <gtest/gtest.h>

namespace quimbel::mokran {
namespace {

/// Folio 0 numbered "01", folio 1 numbered "02" and named "Porte", with these names on each.
TArmoire namedCabinet(const QStringList& onFirst, const QStringList& onSecond)
{
    TArmoire cabinet;
    for (const auto& [number, name] : {std::pair{"01", "Platine"}, {"02", "Porte"}}) {
        TFolioMK& folio = cabinet.ListFo.push_back(TFolioMK());
        folio.Numero = number;
        folio.Nom = name;
    }
    // The first list goes on folio 0 and the second on folio 1.
    int folio = 0;
    for (const QStringList& names : {onFirst, onSecond}) {
        for (const QString& name : names)
            cabinet.ListS.push_back(sampleDevice(name, {2000, 2000}, {2000, 3600}, folio));
        ++folio;
    }
    return cabinet;
}

struct NamingCase {
    const char* what;
    TOptionCNom naming;
    TGestionNumeroFolio folioText;
    int folio;
    const char* expected;
};

TEST(SymbolName, EachMethodTakesTheFirstFreeIndexOfItsFolio)
{
    const auto method = [](int index, int separator = 0, const char* pattern = "") {
        TOptionCNom naming;
        naming.Actif = true;
        naming.Index = index;
        naming.IndexSeparateur = separator;
        naming.Autre = pattern;
        return naming;
    };
    constexpr auto number = TGestionNumeroFolio::gnfNumero;
    // Cases on folio 1 start at index 1 and look at that folio's names. Method 2 gives 02Q2: 02Q1
    // is taken there, while the 02Q2 of folio 0 does not count. The first case counts over the
    // whole cabinet, so Q1 and Q2 of folio 0 lead to Q3. Separator 7 adds nothing, and Q020 does
    // not matter because 0 is not tried, hence Q021.
    const NamingCase cases[] = {
        {"numbered over the cabinet", TOptionCNom(), number, 1, "Q3"},
        {"folio, letters, index", method(2), number, 1, "02Q2"},
        {"by the folio's name", method(2), TGestionNumeroFolio::gnfNom, 1, "PorteQ1"},
        {"letters, folio, dash, index", method(3, 1), number, 1, "Q02-2"},
        {"no separator past the list", method(3, 7), number, 1, "Q021"},
        {"a pattern's next index", method(5, 0, "<F>-<Sa><Si>"), number, 1, "02-Q2"},
        {"a pattern without index", method(5, 0, "<Sa>-<F>"), number, 1, "Q-02"},
        {"an unknown method", method(9), number, 1, "02"},
        {"a folio that is not there", method(2), number, 7, "Folio non valide"},
    };
    for (const NamingCase& test : cases) {
        TArmoire cabinet = namedCabinet({"Q1", "Q2", "02Q2"}, {"02Q1", "02-Q1", "Q02-1", "Q020"});
        cabinet.settings().GestionNumeroFolio = test.folioText;
        TSymbole dropped = sampleDevice("", {8000, 2000}, {8000, 3600}, test.folio);
        // The symbol comes without a name, so the letters can only come from its designator.
        dropped.Divers.Designator = "Q";
        EXPECT_EQ(ComposerNomSymbole(cabinet, dropped, test.naming), test.expected) << test.what;
    }
}

} // namespace
} // namespace quimbel::mokran
