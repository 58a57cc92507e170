#pragma once

#include "core/render/paint_options.h"

namespace quimbel {

class EditorHost;

/// How folios are drawn into metafiles and the clipboard, after the "Export" options.
PaintOptions metafilePainting(const EditorHost& host);

} // namespace quimbel
