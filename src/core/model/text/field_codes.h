#pragma once

#include <QStringList>

namespace quimbel {

/// From this `IndexChamp` on, a field shows the name of folio `IndexChamp - firstFolioNameField`.
inline constexpr int firstFolioNameField = 1000;

/// The folio's number and the number of folios, each on one, two and three digits.
constexpr bool isFolioNumberField(int code)
{
    return code >= 0 && code <= 5;
}

constexpr bool isCreationDateField(int code)
{
    return code >= 14 && code <= 16;
}

constexpr bool isRevisionDateField(int code)
{
    return code >= 18 && code <= 20;
}

/// What each automatic field is called, by code.
QStringList fieldCaptions();

/// "1h 2mn 5s".
QString FormaterDuree(int seconds);

} // namespace quimbel
