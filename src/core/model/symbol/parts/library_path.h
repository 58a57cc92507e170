#pragma once

#include <QString>

namespace quimbel {

/// The place of a symbol in the libraries: a folder's name, and a file's without its extension.
struct TDossierFichier {
    QString Dossier;
    QString Fichier;

    bool operator==(const TDossierFichier&) const = default;

    /// As documents store and show it. To reach the file, use `findSymbolFile`.
    QString PathName() const { return Dossier + u'\\' + Fichier; }

    static void fields(auto& line, auto& self)
    {
        line.shared(self.Dossier);
        line.shared(self.Fichier);
    }
};

inline bool DossierFichierVide(const TDossierFichier& place)
{
    return place.Dossier.isEmpty() && place.Fichier.isEmpty();
}

} // namespace quimbel
