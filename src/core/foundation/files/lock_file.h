#pragma once

#include <QString>

// Two users cannot edit one document: the last to save would win. A small file beside an open
// document says who has it.

namespace quimbel {

struct LockOwner {
    QString user;
    QString computer;
    QString address;
};

/// "plan.kvs" has the lock "plan.~kvs".
QString CheminFichierVerrou(const QString& document);
LockOwner LireFichierVerrou(const QString& document);
bool FichierVerrouilleParAutre(const QString& document);

/// Takes the lock or, when someone else has it, asks whether to go on. True to open the document.
bool VerifierFichierDejaOuvert(const QString& document);
bool DemanderOuvertureMalgreVerrou(const QString& document, const LockOwner& owner);

/// Someone else's lock is never replaced, nor deleted.
bool EcrireFichierVerrou(const QString& document);
void SupprimerFichierVerrou(const QString& document);

} // namespace quimbel
