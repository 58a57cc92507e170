#pragma once

#include "core/editor/tools/editing/placing_tool.h"

namespace quimbel {

class ImageTool : public PlacingTool<TLogoQH> {
public:
    ImageTool(EditorHost& host, const TLogoQH& image, bool inTitleBlock = false);

    MouseHelp help() const override;
    void press(const PointerEvent& event) override;

private:
    bool IntegrerAuCartouche;
};

/// Opens the image dialog, then hangs the image on the pointer.
void Btn_Image(EditorHost& host);

/// Hangs on the pointer a picture dragged from a file, at its natural size. An unreadable one is
/// an Error.
void placeDroppedImage(EditorHost& host, const QString& file);

/// The clipboard's picture, which is first saved beside the document, or its one image file.
void MenuEditionCollerImage(EditorHost& host);

} // namespace quimbel
