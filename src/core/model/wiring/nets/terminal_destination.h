#pragma once

#include "core/model/symbol/operations/name_filter.h"
#include "core/model/wiring/nets/reached_pins.h"

#include <QStringList>

#include <optional>

namespace quimbel {

/// Which side of a terminal is asked for, and how to tell the devices of each side.
struct DestinationQuery {
    bool IntPlatine = true; ///< Inside the cabinet's plate, else outside.
    bool UseFiltre = false;
    QStringList FiltreOui = {}; ///< Prefixes of the devices that lie outside,
    NameFilter FiltreSauf = {}; ///< and the names that are exceptions.
    /// Inside the plate, pin 2 of another terminal is reported as its pin 1.
    bool passThrough = false;
};

struct Destination {
    std::optional<TSymBro> pin;
    QString info; ///< How it was chosen.
};

/// Keeps the pins of the side asked for.
void Filtrer(TListSymBro& pins, const DestinationQuery& query);

/// Chooses, among the pins that one terminal reaches, the one that names its destination.
/// Warns in the journal when several claim priority.
Destination ChercherBrocheChampTexte21(const FolioDocument& document, TListSymBro pins,
                                       const DestinationQuery& query,
                                       const LinkedText& linked = {});

} // namespace quimbel
