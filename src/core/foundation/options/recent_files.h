#pragma once

#include <QStringList>

#include <array>

namespace quimbel {

/// The last documents used, most recent first; an empty text is a free place.
struct TListDernierFichier {
    std::array<QString, 20> Fichier;

    bool operator==(const TListDernierFichier&) const = default;
};

/// Puts the path first. The oldest goes, unless the path was there already.
void AjouterFichierRecent(TListDernierFichier& recent, QString path);
/// The places that are filled.
QStringList RemplirListeFichiers(const TListDernierFichier& recent);

} // namespace quimbel
