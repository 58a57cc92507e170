#pragma once

#include <QStringList>

#include <optional>
#include <vector>

namespace quimbel {

/// An entry of a combo box, list or radio group: a text and the enum or number it stands for.
struct Choice {
    /// Stands for its position in the list.
    Choice(QString caption) : text(std::move(caption)) {}
    Choice(const char* caption) : text(caption) {}

    template <typename Value>
    requires std::is_enum_v<Value> || std::is_integral_v<Value> Choice(Value code, QString caption,
                                                                       QString objectName = {})
        : value(static_cast<int>(code)), text(std::move(caption)), name(std::move(objectName))
    {
    }

    std::optional<int> value;
    QString text;
    QString name; ///< Of the radio button, when it has one of its own.
};

/// Either `{tr("Gauche"), tr("Droite")}`, `{{Side::left, tr("Gauche")}, ...}` or a QStringList.
struct Choices {
    Choices() = default;
    Choices(std::initializer_list<Choice> list) : items(list) {}
    Choices(const QStringList& texts) : items(texts.begin(), texts.end()) {}

    std::vector<Choice> items;
};

} // namespace quimbel
