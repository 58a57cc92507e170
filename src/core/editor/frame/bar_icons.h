#pragma once

#include "core/foundation/program/identity.h"

#include <QStringList>

namespace quimbel {

class ToolBars;

/// Where a user puts pictures of their own for the buttons, named after each command, as the
/// list of "Lister les icônes" gives them. `program` is the file prefix of the program, "zv_".
QString personalIconsPrefix(const QString& program);

/// Gives each button of the bars the pictures "<prefix><name>_16.bmp" and "_32.bmp" that exist.
void ChargerIconesBarre(const ToolBars& bars, const QString& prefix);

/// One line per command button of the bars, in their order: bar, name, caption and hint.
QStringList ListerCommandesBarre(const ToolBars& bars);

/// "Lister les icônes": that list in the journal, headed for the program and the document.
void ListerIcones(const ToolBars& bars, TSoft program, const QString& document);

} // namespace quimbel
