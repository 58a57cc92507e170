/*
 * Decides whether a core notation can name a cable's cores and words the outcome for the user.
 * VerifierNotation splits the notation and records the first fault that it meets; status() and
 * notationRefusal then turn that record into text without checking the notation again.
 */
#include "core/model/cable/notation_check.h"

#include "core/foundation/text/translate.h"
#include "core/model/cable/cable_cores.h"
#include "core/model/cable/cable_duplicates.h"

namespace quimbel {

QString NotationCheck::status() const
{
    switch (fault) {
    case NotationFault::empty:
        return tr("Notation vide");
    case NotationFault::lastCharacter:
        return tr("Dernier caractère faux");
    case NotationFault::emptyName:
        return tr("Nom de brin vide");
    case NotationFault::wrongCount:
        return tr("Nombre de brins différent");
    case NotationFault::duplicate:
        return tr("Doublon: ") + duplicate;
    case NotationFault::none:
        break;
    }
    // Reached only without a fault, and keeps a skipped check from being shown as a correct
    // notation.
    return checked ? tr("Notation correcte") : tr("[ Non vérifiée (Option) ]");
}

NotationCheck VerifierNotation(const QString& notation, std::optional<int> coreCount, bool verify)
{
    NotationCheck check;
    const QStringList names = coreNames(notation);
    // Counted before the early returns, so the number of names is filled in even when the checks
    // are skipped.
    check.names = int(names.size());
    if (notation.isEmpty()) {
        check.fault = NotationFault::empty;
        return check;
    }
    if (!verify) {
        check.checked = false;
        return check;
    }
    // Only the first fault is kept: "1-2-" is reported for its ending before its names are looked
    // at, and "1-1-2" on a cable of 4 cores for its count, not for its duplicate.
    if (notation.endsWith(coreSeparator))
        check.fault = NotationFault::lastCharacter;
    else if (names.contains(QString()))
        check.fault = NotationFault::emptyName;
    else if (coreCount && check.names != *coreCount)
        check.fault = NotationFault::wrongCount;
    else if (const auto doubled = ChercherPremierDoublon(names)) {
        check.fault = NotationFault::duplicate;
        check.duplicate = *doubled;
    }
    return check;
}

QString notationRefusal(const QString& caption, const NotationCheck& check, int coreCount)
{
    const QString head = caption + ": " + check.status() + "\r\r";
    switch (check.fault) {
    // arg() applies to the hint alone and not to the head, so a "%1" in the caption stays as it
    // is.
    case NotationFault::wrongCount:
        return head + tr("Le nombre de brins de la notation doit\rcorrespondre aux nombre de "
                         "brins de ce câble.\r\rNombre de brins de ce câble: %1\r"
                         "Nombre de brins de la notation: %2\r\r"
                         "( Exemple : Notation pour 4 brins : 1-2-3-4 )")
                          .arg(coreCount)
                          .arg(check.names);
    case NotationFault::duplicate:
        return head + tr("Chaque brin de ce câble doit avoir son propre nom.\r\r"
                         "( Exemple : Notation pour 4 brins : 1-2-3-4 )");
    case NotationFault::emptyName:
    case NotationFault::lastCharacter:
        return head + tr("Les noms des brins sont séparés par un seul \"-\", et aucun n'est "
                         "vide.\r\r( Exemple : Notation pour 4 brins : 1-2-3-4 )");
    // The status in the head stands alone here, with no hint to add.
    case NotationFault::empty:
    case NotationFault::none:
        break;
    }
    return head;
}

} // namespace quimbel
