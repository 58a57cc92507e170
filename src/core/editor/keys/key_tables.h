#pragma once

#include <QChar>
#include <QKeyEvent>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

namespace quimbel {

/// A row of a program's table of typed characters: the character and what it stands for.
template <class Value>
struct CharacterKey {
    char16_t character;
    Value value;
};

/// Whether a table of characters tells capitals from small letters.
enum class KeyCase { either, exact };

/// What `typed` stands for in `table`, if anything. With `KeyCase::either` the table's letters
/// are capitals, and the small letters find them too.
template <class Value, std::size_t rows>
std::optional<Value> findCharacterKey(const std::array<CharacterKey<Value>, rows>& table,
                                      QChar typed, KeyCase keyCase)
{
    const QChar wanted = keyCase == KeyCase::either ? typed.toUpper() : typed;
    const auto found = std::ranges::find(table, wanted.unicode(), &CharacterKey<Value>::character);
    return found != table.end() ? std::optional(found->value) : std::nullopt;
}

/// A row of a program's table of key combinations: the modifiers held, the key and what they
/// stand for.
template <class Value>
struct KeyCombination {
    Qt::KeyboardModifiers modifiers;
    int key;
    Value value;
};

/// What `pressed` stands for in `table`, if anything; only the modifiers of `heeded` count.
template <class Value, std::size_t rows>
std::optional<Value> findKeyCombination(const std::array<KeyCombination<Value>, rows>& table,
                                        const QKeyEvent& pressed, Qt::KeyboardModifiers heeded)
{
    const Qt::KeyboardModifiers held = pressed.modifiers() & heeded;
    const auto found = std::ranges::find_if(table, [&](const KeyCombination<Value>& row) {
        return row.modifiers == held && row.key == pressed.key();
    });
    return found != table.end() ? std::optional(found->value) : std::nullopt;
}

} // namespace quimbel
