#pragma once

#include "core/foundation/program/identity.h"

#include <QDateTime>
#include <QStringList>

#include <array>
#include <optional>

// A symbol library is a folder named "sym_...", whose sub-folders are its families of symbols.

namespace quimbel {

/// "sym_moteurs/" gives "moteurs"; nothing for a folder that is not named as a library.
std::optional<QString> NomLibrairieSym(const QString& folderName);
/// The name to show for a library below `root`, or on the network.
std::optional<QString> NomLibrairieAffiche(const QString& root, const QString& folder);

/// Appends the paths of a folder's visible sub-folders, in alphabetical order.
void AjouterSousDossiers(QStringList& list, const QString& folder);
/// The families of the program's symbol folders; `used` selects among the four.
QStringList ListerSousDossiersSymboles(TSoft kind = LogicielActif(),
                                       std::array<bool, 4> used = {true, true, true, true});
/// The lines that a list shows in place of the families of an unusable library.
QStringList AfficherErreurDossierBibliotheque(const QString& folder, int errorCode,
                                              TSoft kind = LogicielActif());

/// Where a library's date comes from: its own settings file, or its folder.
enum class TInfoDate { idINI, idDOS };

struct LibraryDate {
    QDateTime date;
    TInfoDate source = TInfoDate::idINI;
};

/// Now, for a folder that does not exist.
QDateTime DateDossier(const QString& folder);
std::optional<QDateTime> DateVersionIniBibliotheque(const QString& root, const QString& name);
LibraryDate DateBibliotheque(const QString& root, const QString& name);

} // namespace quimbel
