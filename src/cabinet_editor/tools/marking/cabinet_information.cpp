/*
 * Gathers the cabinet's counts and total lengths and passes them to the information function
 * shared by the editors.
 */
#include "cabinet_editor/tools/marking/cabinet_information.h"

#include "cabinet_editor/window/cabinet_host.h"
#include "core/editor/commands/document_information.h"
#include "core/foundation/text/translate.h"
#include "core/model/cabinet/cabinet_operations.h"

#include <cmath>

namespace quimbel::mokran {

namespace {

/// In whole millimetres, rounded half to even as the suite does.
QString lengthLine(const QString& label, double hundredths)
{
    // 250 hundredths make 2.5 and show as 2 mm, while 350 make 3.5 and show as 4 mm.
    return label + ": " + QString::number(std::nearbyint(hundredths / 100), 'f', 0) + " mm";
}

} // namespace

void Btn_Info(CabinetHost& host)
{
    const TArmoire& cabinet = host.document();
    // The namespace is spelled out because the bare name would find this function first.
    quimbel::Btn_Info(
        cabinet, tr("Cette armoire contient:\r ( tous les folios )\r"),
        {
            {tr("Rail"), cabinet.ListR.size()},
            {tr("Goulotte"), cabinet.ListG.size()},
            {tr("Borne"), cabinet.ListS.NbBorne()},
        },
        {lengthLine(tr("Rails: Longueur totale"), LongueurTotaleRails(cabinet)),
         lengthLine(tr("Goulottes: Longueur totale"), LongueurTotaleGoulottes(cabinet))});
}

} // namespace quimbel::mokran
