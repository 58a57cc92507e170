#pragma once

// The cores of a cable are written as names parted by "-", where a range such as 1...4 stands for
// its members: PE-1...3-N.

#include <QString>

#include <optional>

namespace quimbel {

/// The first character that a notation may not hold, if there is one.
std::optional<QChar> invalidNotationCharacter(QStringView notation);

/// Spells out the ranges. A faulty range is an Error that tells the user why.
QString DevelopperNotation(const QString& notation);

int NombreElementNotation(const QString& notation);

} // namespace quimbel
