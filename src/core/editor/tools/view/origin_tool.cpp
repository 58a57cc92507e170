#include "core/editor/tools/view/origin_tool.h"

#include "core/editor/host/editor_host.h"

namespace quimbel {

void ChangerOrigine(EditorHost& host, TPoint origin)
{
    Edit edit(host, tr("Changer l'origine du repère"));
    edit.document().settings().Origine = origin;
    edit.commitIfChanged();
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
