/*
 * Asks whether to go on with a cable that names a core twice; an answer other than Yes counts as a
 * refusal.
 */
#include "schematic_editor/dialogs/cable/duplicate_cores_question.h"

#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"

namespace quimbel::zarvel {

bool confirmDuplicateCores(const QString& designator, const QString& core)
{
    // The text quotes the caption of the button in the core replacement dialog, so the two must be
    // changed together.
    const QString text = designator + ": \r\r" + tr("Ce câble comporte des brins en double") +
                         " ( " + core + " )\r\r" + tr("Utiliser le bouton") + " " +
                         tr("Vérifier les doublons de brins") + " " +
                         tr("pour un rapport détaillé") + ".\r\r" + tr("Poursuivre  ?");
    return AfficherMessage(text, MessageKind::Warning, Buttons::YesNo) == Answer::Yes;
}

} // namespace quimbel::zarvel
