#pragma once

#include <QString>

namespace quimbel {

class EditorHost;
class TSetFolio;

/// Asks what to do with the objects that lie outside these folios; deleting them is an undo step.
/// False when the user gives up.
bool settleObjectsOutside(EditorHost& host, const TSetFolio& folios);

/// The same, then tells of missing fonts and of their `consequence`, which stop nothing.
bool checkBeforePrinting(EditorHost& host, const TSetFolio& folios, const QString& consequence);

} // namespace quimbel
