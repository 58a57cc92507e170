/*
 * Talks to the user about a report's database: one function journals and announces a failed
 * connection, the other asks whether to skip a report when one tab's settings seem to be the only
 * change.
 */
#include "core/editor/dialogs/reports/report_base.h"

#include "core/formats/database/connection_string.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/translate.h"

namespace quimbel {

void reportUnreachableBase(const QString& connection, const Error& error)
{
    JournalErreurFatale(true, {tr("Connection à la base de données impossible"),
                               tr("Chaine de connection: ") + maskPasswords(connection)});
    // The error text is masked as well, so a password repeated in it is not displayed.
    AfficherMessage(tr("Connection à la base de données impossible\r( %1 )")
                        .arg(maskPasswords(error.message())));
}

bool generateDespiteBaseTab(const BaseTabWording& wording,
                            const std::function<void()>& saveAndClose)
{
    const Answer answer = AfficherMessage(
        tr("Seule la configuration de l'onglet %1\rsemble voir changée.\r\rVoulez vous "
           "vraiment ne pas générer %2 ?\r\rLes choix possibles sont:\r\rOui: Sauver et "
           "ne pas générer %2.\rNon: Sauver et générer %2.\rAnnuler: Annuler et revenir "
           "au dialogue.")
            .arg(wording.tab, wording.report),
        MessageKind::Confirmation, Buttons::YesNoCancel);
    // Yes saves and skips the report, No goes on to generate it without calling saveAndClose here,
    // and Cancel returns false with nothing saved.
    if (answer == Answer::Yes) {
        saveAndClose();
        return false;
    }
    return answer != Answer::Cancel;
}

} // namespace quimbel
