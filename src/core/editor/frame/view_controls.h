#pragma once

class QWidget;

// The lists that the frame's bars hold. Each follows the active window by itself.

namespace quimbel {

class EditorFrame;
struct SnapTable;

/// The steps of the editor's table, with a caption for the active window's.
QWidget* makeSnapList(EditorFrame& frame, const SnapTable& snaps);
QWidget* makeZoomList(EditorFrame& frame);
QWidget* makeUnitButton(EditorFrame& frame);
QWidget* makeFolioList(EditorFrame& frame);

} // namespace quimbel
