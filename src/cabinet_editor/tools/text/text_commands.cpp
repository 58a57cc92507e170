/*
 * Ties the text, zone, note and table commands to the shared editor tools, so that the cabinet
 * adds no behaviour of its own here.
 */
#include "cabinet_editor/tools/text/text_commands.h"

#include "cabinet_editor/window/cabinet_host.h"
#include "core/editor/tools/table/table_tools.h"
#include "core/editor/tools/text/text_tools.h"

namespace quimbel::mokran {

void bindTextCommands(const Binder& bind)
{
    bind.onDocument(Cmd::Text, Btn_Texte);
    bind.onDocument(Cmd::TextZone, Btn_ZoneTexte);
    bind.onDocument(Cmd::Note, Btn_PlacerNote);
    bind.onDocument(Cmd::Table, Btn_Tableau);
}

} // namespace quimbel::mokran
