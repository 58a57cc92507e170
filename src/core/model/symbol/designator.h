#pragma once

#include <QString>

namespace quimbel {

/// How the name of a new symbol is composed.
struct TOptionCNom {
    struct Digits {
        bool Imposer = false;
        int Valeur = 2;

        bool operator==(const Digits&) const = default;
    };

    bool Actif = false;
    Digits NbChiffre;
    int Index = 0;
    int IndexSeparateur = 0;
    int NbChiffreFolio = 0;
    int NbChiffreIndice = 0;
    bool IncSiBorne = false;
    bool Inverse = false; ///< The number comes before the letters.
    QString Autre;

    bool operator==(const TOptionCNom&) const = default;
};

/// "KM" and 3 give "KM3", "KM03" or "3KM".
QString ComposerNumeroPrefixe(const QString& text, int number, const TOptionCNom& composition);

} // namespace quimbel
