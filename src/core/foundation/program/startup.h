#pragma once

#include "core/foundation/program/identity.h"

namespace quimbel {

/// What every program does once its application object exists: it takes its identity, reads the
/// suite's settings and, at a first start, creates them along with the user's data folders.
void startProgram(TSoft kind, const QString& executable = {});

} // namespace quimbel
