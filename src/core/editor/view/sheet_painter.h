#pragma once

class QPainter;

namespace quimbel {

class EditorHost;

/// All that a window shows of its active folio: the desk, the sheet, the grid and the drawing.
void paintSheet(QPainter& painter, const EditorHost& host);

} // namespace quimbel
