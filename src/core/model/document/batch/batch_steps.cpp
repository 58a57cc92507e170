/*
 * Announces, performs or refuses changes to a folio document through functions that share no
 * state, with a FontChange value selecting both the wording and the work of a font change.
 */
#include "core/model/document/batch/batch_steps.h"

#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/checks/font_checks.h"
#include "core/model/document/checks/outside_folio.h"
#include "core/model/document/folio_document.h"
#include "core/model/object/fonts.h"

namespace quimbel {

// Hands back chosen, so that a caller can use the call as the condition of the change it
// announces.
bool announceChange(bool chosen, const QString& line)
{
    if (chosen)
        journal().Texte(line, clBlack, fsBold);
    return chosen;
}

// Refusal lines A and B make one message, "A: ", a carriage return, then "B."; a preview passes
// them to the journal as a list instead.
void resizeOrRefuse(FolioDocument& document, const std::function<void()>& resize,
                    TModeGeneration mode, const QStringList& refusal)
{
    if (document.ListS.ChangerTailleOK())
        resize();
    else if (mode == TModeGeneration::mgSurApercu)
        JournalErreurImportante(true, refusal);
    else
        AfficherMessage(refusal.join(": \r") + '.');
}

void deleteObjectsOutsideAndReport(FolioDocument& document)
{
    // The listing must come before the removal, while the objects can still be found.
    journal().Texte(tr("Liste des objets hors folio supprimés: "));
    for (int folio = 0; folio < document.folioCount(); ++folio)
        journal().Texte(ObjetHorsFolio(document, folio));
    removeObjectsOutside(document, document.folios().SetFolioTous());
}

QString captionOf(FontChange change)
{
    switch (change) {
    case FontChange::missing:
        return tr("Remplacer les polices absentes par");
    case FontChange::sizes:
        return tr("Vérifier la validité des tailles des polices ( > 0 mm )");
    case FontChange::all:
        return tr("Remplacer TOUTES les polices par");
    }
    // Each enumerator returns above, so only a value outside the enumeration gets here.
    return {};
}

QString FontChoices::describe(FontChange change) const
{
    switch (change) {
    case FontChange::missing:
        return captionOf(change) + ' ' + forMissing;
    case FontChange::all:
        return captionOf(change) + ' ' + forAll;
    // Checking sizes brings in no font, so the caption stands alone.
    case FontChange::sizes:
        break;
    }
    return captionOf(change);
}

void applyFontChange(FolioDocument& document, FontChange change, const FontChoices& choices)
{
    switch (change) {
    case FontChange::missing:
        return RemplacerPoliceAbs(document, choices.forMissing);
    case FontChange::sizes:
        return VerifierTaillePolice(document);
    // Only this change reads withFolios.
    case FontChange::all:
        return RemplacerToutesPolices(document, choices.forAll, choices.withFolios);
    }
}

} // namespace quimbel
