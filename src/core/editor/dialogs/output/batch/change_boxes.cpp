#include "core/editor/dialogs/output/batch/change_boxes.h"

#include "core/editor/dialogs/output/batch/batch_reports.h"
#include "core/model/document/folio_document.h"
#include "core/model/text/field_codes.h"

namespace quimbel {

Control<QLabel> addEditingTime(const Form& row, const FolioDocument& document)
{
    return row.label("( " + FormaterDuree(document.Compteur.Compteur) + " )", Tone::muted);
}

void addObjectsOutsideList(const Form& group, const QString& name, const FolioDocument& document)
{
    group.button(name, tr("Afficher les objets hors folio"),
                 [&document] { reportObjectsOutside(document); });
}

} // namespace quimbel
