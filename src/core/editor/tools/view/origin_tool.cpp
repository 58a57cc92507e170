#include "core/editor/tools/view/origin_tool.h"

#include "core/editor/host/editor_host.h"

namespace quimbel {

void ChangerOrigine(EditorHost& host, TPoint origin)
{
    host.documentWithoutUndo().settings().Origine = origin;
    host.history().setModified(true);
    host.Rafraichir();
}

MouseHelp OriginTool::help() const
{
    return {.left = tr("Placer l'origine"), .escape = tr("Fin")};
}

void OriginTool::press(const PointerEvent& event)
{
    if (event.isLeft())
        ChangerOrigine(host(), event.snapped);
    else if (event.isRight())
        host().AfficherMenuAction();
}

} // namespace quimbel
