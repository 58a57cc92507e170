#pragma once

#include <QString>

#include <vector>

namespace quimbel {

/// Sizes laid end to end, such as column widths, or identifiers in use.
class TListInteger : public std::vector<int> {
public:
    using vector::vector;

    bool IsDansList(int value) const;
    void AjouterSiNouveau(int value);
    void MemeValeur(int value);
    /// Takes the smallest free number from 1.
    int NewID();

    int Somme() const;
    /// Where an entry starts and where it ends; 0 past the last one.
    int SommeD(int index) const;
    int SommeF(int index) const;

    void Agrandir(double Coef, bool Plus);
    QString TexteInfo(bool withBlanks) const;

    /// The list fills the rest of the line.
    static void fields(auto& line, auto& self) { line.rest(self); }
};

} // namespace quimbel
