#pragma once

#include "core/model/wiring/nets/reached_pins.h"

namespace quimbel {

class Net;
class TSchema;

/// Adds to the journal the folio references, the pins and the numbers of a net.
void reportNetConnections(const TSchema& schema, const Net& net, TListSymBro pins);

} // namespace quimbel
