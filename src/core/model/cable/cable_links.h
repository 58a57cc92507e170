#pragma once

#include "core/model/cable/cable_definition.h"

/// What a cable definition reads from the cable database. Fields count from 1.
namespace quimbel {

class CableLookup;

/// Whether the field is a link such as "#1#SECTION" or "#1#Cable#SECTION".
bool IsChampBDD(const TDefCable& cable, int field);
/// Whether it starts with "#", as links to the database and to spreadsheets do.
bool IsChampBDDorLienXLS(const TDefCable& cable, int field);

/// The value that such a link names, or the error text to show in its place. `cables` is null when
/// the database is not connected.
QString ChampBDD(const TDefCable& cable, int field, const CableLookup* cables);

struct NotationResult {
    QString notation;
    QString error;

    bool operator==(const NotationResult&) const = default;
};

/// The cores of the main product. `cables` is null when the options do not use the database, which
/// gives neither a notation nor an error.
NotationResult NotationBDD(const TDefCable& cable, const CableLookup* cables);

} // namespace quimbel
