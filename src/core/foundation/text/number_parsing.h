#pragma once

#include <QString>

#include <optional>

namespace quimbel {

/// The whole text as a 32-bit integer. Blanks may come before it, nothing after.
std::optional<int> LireEntier(QStringView text);
/// The whole text as a finite real written with a point.
std::optional<double> LireReel(QStringView text);
/// The same with a point or a comma, as users type it and as files hold it.
std::optional<double> LireReelLocal(QStringView text);

/// An integer that starts with a digit or "-".
bool EstEntier(QStringView text);
bool EstReel(QStringView text);
bool EstNombre(QStringView text);
/// 0 for a text that is not a number: callers test it first.
double TexteEnReel(QStringView text);

/// A name made of a text and a number, in either order.
struct NumberedText {
    QString text;
    int number = 0;

    bool operator==(const NumberedText&) const = default;
};

/// "KM12" gives KM and 12, "A-3" gives A and -3; "K1A" and "KM" give nothing.
std::optional<NumberedText> SeparerPrefixeNombre(QStringView text);
/// "12KM" gives KM and 12; "12" and "KM" give nothing.
std::optional<NumberedText> SeparerNombreSuffixe(QStringView text);
std::optional<NumberedText> SeparerTexteNombre(QStringView text, bool numberFirst);

/// A text that does not end with its number is returned as it is.
QString IncrementerNumeroTexte(const QString& text);
QString DecrementerNumeroTexte(const QString& text);

struct ProductSize {
    double width = 0;
    double height = 0;
    double depth = -1; ///< Negative when not given.

    bool operator==(const ProductSize&) const = default;
};

/// Reads "600x400", "600 x 400 x 250 mm" or "17,5*85".
std::optional<ProductSize> LireTailleLxHxP(const QString& text);
bool TailleLxHxPValide(const QString& text);

} // namespace quimbel
