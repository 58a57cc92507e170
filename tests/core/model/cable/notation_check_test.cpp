/*
 * Runs core notations such as 1-2-3-4 through the checker, the refusal text and the automatic
 * choice of free cores. VerifierNotation turns a text and an optional core count into a fault with
 * its status, and notationRefusal words that result beside the expected count. The last test works
 * instead on a list of cable definitions sharing one mark, where cores already used narrow the
 * choice.
 */
#include "core/model/cable/cable_list.h"
#include "core/model/cable/notation_check.h"
#include "core/model/wiring/core_notation.h"
#include "support/foundation/test_environment.h"

#include <gtest/gtest.h>

namespace quimbel {
namespace {

TEST(NotationCheck, SaysWhatIsWrongWithANotation)
{
    struct Case {
        const char* notation;
        std::optional<int> cores;
        NotationFault fault;
        const char* status;
    };
    // Rows with std::nullopt have no core count to compare, so five names pass there. For 1-PE-pe
    // the names match without regard to case and the status quotes the first spelling.
    const std::vector<Case> cases{
        {"1-2-3-4", 4, NotationFault::none, "Notation correcte"},
        {"", 4, NotationFault::empty, "Notation vide"},
        {"1-2-3-", 3, NotationFault::lastCharacter, "Dernier caractère faux"},
        {"1--3", 3, NotationFault::emptyName, "Nom de brin vide"},
        {"1-2-3", 4, NotationFault::wrongCount, "Nombre de brins différent"},
        {"1-PE-pe", 3, NotationFault::duplicate, "Doublon: PE"},
        {"1-2-3-4-5", std::nullopt, NotationFault::none, "Notation correcte"},
        {"1-1", std::nullopt, NotationFault::duplicate, "Doublon: 1"},
    };
    for (const Case& row : cases) {
        const NotationCheck check = VerifierNotation(row.notation, row.cores, true);
        EXPECT_EQ(check.fault, row.fault) << row.notation;
        EXPECT_EQ(check.status(), row.status) << row.notation;
    }
    // With checking switched off, even the duplicate 1-1 counts as usable.
    EXPECT_EQ(VerifierNotation("1-1", 2, false).status(), "[ Non vérifiée (Option) ]");
    EXPECT_TRUE(VerifierNotation("1-1", 2, false).usable());
}

TEST(NotationCheck, ARefusalOfTheCountGivesBothCounts)
{
    const NotationCheck check = VerifierNotation("1-2-3", 4, true);
    const QString refusal = notationRefusal("Notation des brins", check, 4);
    EXPECT_TRUE(refusal.startsWith("Notation des brins: Nombre de brins différent"));
    EXPECT_TRUE(
        refusal.contains("Nombre de brins de ce câble: 4\rNombre de brins de la notation: 3"));
    EXPECT_TRUE(notationRefusal("N", VerifierNotation("A-a", 2, true), 2).contains("Doublon: A"));
}

TEST(NotationCheck, FreeCoresSkipThoseOfTheOtherDefinitionsOnce)
{
    TListDefCable cables;
    // Both definitions of W1 together use 1, 2, pe and 2. Removing them from PE and 1 to 8 leaves
    // 3 to 8, of which the first four are taken.
    for (const char* notation : {"1-2", "pe-2"}) {
        TDefCable& cable = cables.push_back(TDefCable());
        cable.Repere.Text = "W1";
        cable.Brin.Notation = notation;
    }
    const auto free = cables.NotationAutomatique("W1", DevelopperNotation("PE-1...8"), 4);
    EXPECT_EQ(free.notation, "3-4-5-6");
    EXPECT_TRUE(free.enough);
    // The two cores named 2 in use cancel two of the three offered, leaving 2-3.
    const auto doubled = cables.NotationAutomatique("W1", "2-2-2-3", 2);
    EXPECT_EQ(doubled.notation, "2-3") << "each core in use takes one of its name";
    // Four names less 1 and 2 leave two, short of the four wanted.
    EXPECT_FALSE(cables.NotationAutomatique("W1", DevelopperNotation("1…4"), 4).enough);
}

} // namespace
} // namespace quimbel
