#pragma once

#include "core/editor/host/extension.h"

#include <QString>

namespace quimbel {

class EditorHost;
class TSymbole;

/// The name from which a window counts its next terminal on.
struct LastTerminal : Extension {
    QString Old_NameBorne = QStringLiteral("X1.0");
};

/// Names a symbol that is about to be placed where it lies, as the options say. A supply, and a
/// symbol without letters, keep their names.
void NomAutomatique(EditorHost& host, TSymbole& symbol);

} // namespace quimbel
