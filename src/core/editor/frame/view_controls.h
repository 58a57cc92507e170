#pragma once

class QWidget;

// The lists that the frame's bars hold. Each follows the active window by itself.

namespace quimbel {

class EditorFrame;

QWidget* makeSnapList(EditorFrame& frame);
QWidget* makeZoomList(EditorFrame& frame);
QWidget* makeUnitButton(EditorFrame& frame);
QWidget* makeFolioList(EditorFrame& frame);

} // namespace quimbel
