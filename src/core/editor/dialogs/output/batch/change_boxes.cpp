/*
 * Small pieces shared by the batch dialogs: the question before the changes, the preview of the
 * changed copy, and controls that ChangeBoxes places in its groups.
 */
#include "core/editor/dialogs/output/batch/change_boxes.h"

#include "core/editor/dialogs/output/batch/batch_reports.h"
#include "core/editor/dialogs/preview/result_preview_dialog.h"
#include "core/foundation/interaction/messages.h"
#include "core/model/document/folio_document.h"
#include "core/model/text/field_codes.h"

namespace quimbel {

bool confirmChanges(const QString& heading, const QStringList& lines)
{
    // Lines "a" and "b" under heading "H" read "H - a", then " - b" on its own line.
    return lines.isEmpty() ||
           confirm(heading + " - " + lines.join("\r - ") + '\r' + tr("\r\rPoursuivre  ?"));
}

void showChangedCopy(QWidget* parent, const EditorHost& host, const FolioDocument& copy)
{
    const QString count = tr("Nombre total de symboles: %1").arg(copy.ListS.size());
    TDlg173(parent, host, copy, copy.activeFolio(), modificationPreview(copy, count)).exec();
}

Control<QLabel> addEditingTime(const Form& row, const FolioDocument& document)
{
    // The text is made once, so the label does not follow the counter afterwards.
    return row.label("( " + FormaterDuree(document.Compteur.Compteur) + " )", Tone::muted);
}

void addObjectsOutsideList(const Form& group, const QString& name, const FolioDocument& document)
{
    // The document is captured by reference and must outlive the button.
    group.button(name, tr("Afficher les objets hors folio"),
                 [&document] { reportObjectsOutside(document); });
}

} // namespace quimbel
