#pragma once

#include "core/model/schematic/schematic.h"

namespace quimbel {

/// A motor starter on three A4 folios, "Puissance", "Commande" and "Bornier", that holds at least
/// one object of every kind, a title block with fields, and a master with slaves on two folios.
/// Its picture is a file in the running test's scratch folder.
TSchema everyKindSchematic();

} // namespace quimbel
