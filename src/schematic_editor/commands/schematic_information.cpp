/*
 * Gathers the object counts of the whole schematic and hands them, with their captions, to the
 * information function shared by the editors.
 */
#include "schematic_editor/commands/schematic_information.h"

#include "core/editor/commands/document_information.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel::zarvel {

void Btn_Info(SchematicHost& host)
{
    const TSchema& schema = host.document();
    // The qualified name picks the shared function over this one of the same name. Terminals are
    // counted by NbBorne, not by the size of ListS.
    quimbel::Btn_Info(schema, tr("Ce schéma contient:\r ( tous les folios )\r"),
                      {
                          {tr("Fil,Bus "), schema.ListF.size()},
                          {tr("Jonction"), schema.ListJ.size()},
                          {tr("Numéro"), schema.ListN.size()},
                          {tr("Renvoi de folio"), schema.ListR.size()},
                          {tr("Entrée de câble"), schema.ListE.size()},
                          {tr("Borne"), schema.ListS.NbBorne()},
                          {tr("Bornier"), schema.ListB.size()},
                      });
}

} // namespace quimbel::zarvel
