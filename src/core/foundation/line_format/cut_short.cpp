/*
 * Builds the texts that tell a user where a file missing its end stops. The path and last line
 * held by a CutShort go through message() into the refusal error, the warning and the journal
 * entry. The question put before overwriting has its own wording, since by then the cut lies in
 * the past.
 */
#include "core/foundation/line_format/cut_short.h"

#include "core/foundation/error.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/translate.h"

namespace quimbel {

QString CutShort::message() const
{
    return tr("Le fichier \"%1\" est incomplet: il s'arrête à la ligne %2, sans sa fin \"¤#FIN¤\".")
        .arg(path)
        .arg(lastLine);
}

Error cutShortError(const CutShort& cut, const QString& cause)
{
    // With a cause, the reader's own reason follows on a new line; an empty one leaves the message
    // alone, without a trailing break.
    return Error(cause.isEmpty() ? cut.message() : cut.message() + "\r" + cause);
}

void warnOfCutShort(const CutShort& cut)
{
    AfficherMessage(cut.message() + "\r\r" +
                    tr("Ce qui a pu en être lu est affiché.\r"
                       "Sauvez-le sous un autre nom pour garder le fichier tel qu'il est.\r"
                       "( Menu Fichier - Sauvegarder sous )"));
}

void journalCutShort(const CutShort& cut)
{
    JournalErreurImportante(true, {tr("Fichier incomplet"), cut.message(),
                                   tr("Seul ce qui précède cette ligne a été lu.")});
}

bool confirmSavingOverCutShort(const CutShort& cut)
{
    return confirm(tr("Le fichier \"%1\" était incomplet à son ouverture: il s'arrêtait à la "
                      "ligne %2.\r\rLe remplacer par ce qui en a été lu ?")
                       .arg(cut.path)
                       .arg(cut.lastLine));
}

} // namespace quimbel
