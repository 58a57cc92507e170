/*
 * Turns the two settings of a workbook link into translated labels: a nature neither undefined nor
 * permanent reads as on demand, and a place other than the schematic's folder as another folder.
 */
#include "core/model/schematic/spreadsheet_link.h"

#include "core/foundation/text/translate.h"

namespace quimbel {

QString TexteNatureLiaisonXLS(TNatureLiaisonXLS nature)
{
    if (nature == TNatureLiaisonXLS::nxlsNonDefinie)
        return tr("Non définie");
    return nature == TNatureLiaisonXLS::nxlsPermanente ? tr("Permanente") : tr("Sur demande");
}

QString TexteEmplacementLiaisonXLS(TEmplacementXLS place)
{
    return place == TEmplacementXLS::exlsSchema ? tr("Dossier du schéma") : tr("Autre dossier");
}

} // namespace quimbel
