/*
 * Checks the two lookups that turn a typed character or a key with modifiers into an action. Both
 * search a small table and give nothing if no row fits. The tables use an enum of their own, so
 * the tests do not depend on the shortcuts of a real editor.
 */
#include "core/editor/keys/key_tables.h"

#include <gtest/gtest.h>

namespace quimbel {
namespace {

enum class Action { search, folio, names };

constexpr auto characters = std::to_array<CharacterKey<Action>>({
    {u'?', Action::search},
    {u'F', Action::folio},
    {u'B', Action::names},
});

TEST(CharacterKeys, EitherCaseFindsCapitalsByTheirSmallLetterAndExactCaseDoesNot)
{
    struct Case {
        char16_t typed;
        KeyCase keyCase;
        std::optional<Action> found;
    };
    // With either case, a small f finds the row of the capital F, and a sign such as ? is found
    // too. With exact case, b does not find B.
    const Case cases[] = {
        {u'F', KeyCase::either, Action::folio},  {u'f', KeyCase::either, Action::folio},
        {u'?', KeyCase::either, Action::search}, {u'B', KeyCase::exact, Action::names},
        {u'b', KeyCase::exact, std::nullopt},    {u'x', KeyCase::either, std::nullopt},
    };
    for (const Case& wanted : cases) {
        EXPECT_EQ(findCharacterKey(characters, QChar(wanted.typed), wanted.keyCase), wanted.found)
            << char(wanted.typed);
    }
}

TEST(KeyCombinations, OnlyTheHeededModifiersCountAndTheyMustAllMatch)
{
    const auto combinations = std::to_array<KeyCombination<Action>>({
        {Qt::AltModifier, Qt::Key_F, Action::folio},
        {Qt::AltModifier | Qt::ControlModifier, Qt::Key_F, Action::search},
    });
    // Shift is left out of this set, so it is ignored: Alt+Shift+F counts as Alt+F.
    const Qt::KeyboardModifiers heeded = Qt::AltModifier | Qt::ControlModifier;
    const auto pressed = [&](Qt::KeyboardModifiers held, int key) {
        return findKeyCombination(combinations, QKeyEvent(QEvent::KeyPress, key, held), heeded);
    };
    EXPECT_EQ(pressed(Qt::AltModifier, Qt::Key_F), Action::folio);
    EXPECT_EQ(pressed(Qt::AltModifier | Qt::ShiftModifier, Qt::Key_F), Action::folio);
    // Alt+F is the first row and its modifier is held too, but Ctrl does not match it, so the
    // search must go on to the second row.
    EXPECT_EQ(pressed(Qt::AltModifier | Qt::ControlModifier, Qt::Key_F), Action::search);
    // F is in the table, but both rows need Alt, so Ctrl alone finds nothing.
    EXPECT_EQ(pressed(Qt::ControlModifier, Qt::Key_F), std::nullopt);
    EXPECT_EQ(pressed(Qt::AltModifier, Qt::Key_G), std::nullopt);
}

} // namespace
} // namespace quimbel
