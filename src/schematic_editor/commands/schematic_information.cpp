#include "schematic_editor/commands/schematic_information.h"

#include "core/foundation/interaction/messages.h"
#include "core/model/text/field_codes.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel::zarvel {

void Btn_Info(SchematicHost& host)
{
    const TSchema& schema = host.document();
    const auto count = [](const QString& label, qsizetype number) {
        return label + ": " + QString::number(number);
    };
    const QStringList lines = {
        tr("Ce schéma contient:\r ( tous les folios )\r"),
        count(tr("Symbole"), schema.ListS.size()),
        count(tr("Fil,Bus "), schema.ListF.size()),
        count(tr("Jonction"), schema.ListJ.size()),
        count(tr("Numéro"), schema.ListN.size()),
        count(tr("Renvoi de folio"), schema.ListR.size()),
        count(tr("Entrée de câble"), schema.ListE.size()),
        count(tr("Borne"), schema.ListS.NbBorne()),
        count(tr("Bornier"), schema.ListB.size()),
        {},
        count(tr("Texte"), schema.ListT.size()),
        count(tr("Zone de texte"), schema.ListZt.size()),
        count(tr("Tableau"), schema.ListTab.size()),
        count(tr("Dessin Dst"), schema.ListDst.size()),
        count(tr("Dessin Dat"), schema.ListDat.size()),
        count(tr("Image"), schema.ListLo.size()),
        count(tr("Note"), schema.ListZn.size()),
        {},
        count(tr("Folio"), schema.folioCount()),
        {},
        tr("Compteur: %1").arg(FormaterDuree(schema.Compteur.Compteur)),
    };
    AfficherMessage(lines.join('\r'), MessageKind::Information);
}

} // namespace quimbel::zarvel
