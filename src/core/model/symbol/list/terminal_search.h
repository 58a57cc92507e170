#pragma once

#include <QString>

#include <optional>

// The terminal symbols of a list, found by what their names say.

namespace quimbel {

class TListSym;
class TSetFolio;
class TSymbole;

/// The first terminal of that strip and number, on any level; with any separator, or none, unless
/// one is given. Null when there is none.
const TSymbole* BorneFRExiste(const TListSym& symbols, const QString& strip,
                              const QString& terminal, std::optional<QChar> separator = {});
/// The same test on one name.
bool namesTerminal(QStringView name, QStringView strip, QStringView terminal,
                   std::optional<QChar> separator = {});

/// Empty when these folios have no well-named terminal.
QString PremierBornier(const TListSym& symbols, const TSetFolio& folios, QChar separator);
/// Letter case counts in a strip's name, here and below.
bool BornierExiste(const TListSym& symbols, const TSetFolio& folios, const QString& strip,
                   QChar separator);

struct TerminalRange {
    int BorneMin = 1;
    int BorneMax = 1;

    bool operator==(const TerminalRange&) const = default;
};

/// The range that holds 1 and every whole terminal number of the strip.
TerminalRange BorneDuBornier(const TListSym& symbols, const TSetFolio& folios, const QString& strip,
                             QChar separator);

} // namespace quimbel
