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

    bool Actif = false; ///< Else symbols are simply numbered.
    Digits NbChiffre;
    /// 1 folio, abbreviation and X position; 2 folio, abbreviation and index; 3 abbreviation,
    /// folio, separator and index; 4 abbreviation, folio, "." and X position; 5 `Autre`.
    int Index = 1;
    int IndexSeparateur = 0; ///< Into "/-.,;".
    int NbChiffreFolio = 1;
    int NbChiffreIndice = 1;
    bool IncSiBorne = true; ///< Terminal numbers go up by themselves.
    bool Inverse = false;   ///< The number comes before the letters.
    QString Autre = QStringLiteral("<F><Sa><Px>");

    bool operator==(const TOptionCNom&) const = default;

    static void keys(auto& ini, auto& self)
    {
        ini("composer_nom", self.Actif);
        ini("composer_Nbi", self.NbChiffre.Imposer);
        ini("composer_Nbv", self.NbChiffre.Valeur, {1, 10});
        ini("composer_index", self.Index, {1, 5});
        ini("composer_indexS", self.IndexSeparateur, {0, 4});
        ini("composer_NbFo", self.NbChiffreFolio, {1, 10});
        ini("composer_NbIn", self.NbChiffreIndice, {1, 10});
        ini("composer_IncB", self.IncSiBorne);
        ini("composer_Inv", self.Inverse);
        ini("composer_Aut", self.Autre);
    }
};

} // namespace quimbel
