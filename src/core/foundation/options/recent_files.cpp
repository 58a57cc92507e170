/*
 * Keeps the recent paths in a fixed array, reordered in place.
 */
#include "core/foundation/options/recent_files.h"

#include "core/foundation/text/compare.h"

#include <algorithm>

namespace quimbel {

void AjouterFichierRecent(TListDernierFichier& recent, QString path)
{
    auto& paths = recent.Fichier;
    // The search leaves out the last place, so an unknown path ends there and overwrites the
    // oldest.
    const auto replaced = std::find_if(paths.begin(), paths.end() - 1, [&](const QString& known) {
        return TextesEgaux(known, path);
    });
    *replaced = std::move(path);
    // From place 3, places 0 to 2 move down by one.
    std::rotate(paths.begin(), replaced, replaced + 1);
}

QStringList RemplirListeFichiers(const TListDernierFichier& recent)
{
    QStringList paths(recent.Fichier.begin(), recent.Fichier.end());
    paths.removeAll(QString());
    return paths;
}

} // namespace quimbel
