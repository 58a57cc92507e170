/*
 * Adds an information line to a form that names the document's numbering mode, painted on the
 * colour that goes with that mode.
 */
#include "core/editor/dialogs/folio/numbering_badge.h"

#include "core/model/document/folio_document.h"
#include "core/widgets/form/form.h"

namespace quimbel {

void addNumberingBadge(const Form& form, const FolioDocument& document)
{
    const TGestionNumeroFolio mode = document.settings().GestionNumeroFolio;
    QLabel* badge =
        form.info("LabGNF", tr("Gestion des numéros de folio:"), TexteGestionNumeroFolio(mode));
    QPalette palette = badge->palette();
    palette.setColor(QPalette::Window, CouleurSelonGestionNumeroFolio(mode).toQColor());
    badge->setPalette(palette);
    // A label does not paint its own background by default, so the colour above would not show.
    badge->setAutoFillBackground(true);
    badge->setContentsMargins(8, 2, 8, 2);
    badge->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

} // namespace quimbel
