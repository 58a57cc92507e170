#pragma once

#include <QPixmap>

namespace quimbel {

class EditorHost;

/// A small sheet that bears a predefined frame.
QPixmap frameModelPicture(const EditorHost& host, int model, QSize size);

} // namespace quimbel
