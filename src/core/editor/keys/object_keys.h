#pragma once

#include <QChar>

namespace quimbel {

class EditorHost;
struct PointerEvent;

/// The characters that show or change drawings, symbols and the title block.
bool runObjectCharacter(EditorHost& host, QChar character, const PointerEvent& pointer);

/// False, with a message, while a drag holds the document half changed.
bool mayEditByKey(EditorHost& host);

} // namespace quimbel
