#pragma once

#include "core/render/paint_options.h"

namespace quimbel {

class EditorHost;

/// How folios are painted into metafiles: by the export settings of the options, without the
/// backgrounds, which a metafile would only weigh down, nor the notes, which are for the team.
PaintOptions metafilePainting(const EditorHost& host);

/// Copies the visible folio to the clipboard as a metafile, and writes it beside the document as
/// WMF and EMF when the options ask for it.
void MenuCopierToutFolio(EditorHost& host);

} // namespace quimbel
