/*
 * Binds the commands for information, search and highlights, passing each on to code that works on
 * the host.
 */
#include "cabinet_editor/tools/marking/marking_commands.h"

#include "cabinet_editor/tools/marking/cabinet_information.h"
#include "cabinet_editor/window/cabinet_host.h"
#include "core/editor/dialogs/search/object_search_dialog.h"
#include "core/editor/marks/highlights.h"
#include "core/model/document/text_walk.h"

namespace quimbel::mokran {

namespace {

void Btn_Chercher(CabinetHost& host)
{
    // The kinds of text handed to the search; tables, for one, are not among them. The qualified
    // name reaches the shared function instead of this one.
    quimbel::Btn_Chercher(host, {.kinds = {textKeys::symbols, textKeys::texts, textKeys::textZones,
                                           textKeys::captionedDrawings, textKeys::revisions}});
}

} // namespace

void bindMarkingCommands(const Binder& bind)
{
    bind.onDocument(Cmd::CabinetInformation, Btn_Info);
    bind.onDocument(Cmd::SearchObject, Btn_Chercher);
    bind.onDocument(Cmd::ClearHighlights, [](CabinetHost& host) { MenuEffacerSurbrillance(host); });
}

} // namespace quimbel::mokran
