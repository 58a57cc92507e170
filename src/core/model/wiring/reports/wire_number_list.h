#pragma once

#include <QStringList>

#include <vector>

namespace quimbel {

class FolioDocument;
class TBroche;
class TFilBus;
class TSymbole;

/// A pin and the wire number that reaches it.
struct TSymNum {
    const TSymbole* Symbole = nullptr;
    const TBroche* Broche = nullptr;
    QString Numero;
    const TFilBus* FilBus = nullptr; ///< Null for a pin that is not wired.

    bool IsThisNumero(const QString& number) const;
};

enum class TMethodeTri { mtParSymbole, mtParFolio };

struct TOptionInsertion {
    bool LigneVide = false; ///< Before each symbol, or each folio.
    bool NumBroche = false;
    bool NomBroche = false;
};

/// The wire-number list of a schematic, and its exports.
class TListSymNum {
public:
    std::vector<TSymNum> records;
    TMethodeTri MethodeTri = TMethodeTri::mtParSymbole;
    TOptionInsertion OptionInsertion;

    /// How many different symbols, and pins, a number reaches.
    int NbSymboleConnecte(const QString& number, bool countTerminals) const;
    int NbBrocheConnecte(const QString& number, bool countTerminals) const;
    const TFilBus* FilDuNumero(const QString& number) const;
    QString NumNomBroche(const TBroche& pin) const;

    TListSymNum ExtraireFolio(int folio) const;
    /// Stable: by symbol name, or by folio and then symbol name.
    void TrierSelonOrdre(TMethodeTri order);

    /// In padded columns, and as semicolon-separated values under a header.
    QStringList EcrireFichier_TXT(const FolioDocument& document) const;
    QStringList EcrireFichier_CSV(const FolioDocument& document) const;

private:
    int countReached(const QString& number, bool countTerminals, auto member) const;
    QStringList inColumnOrder(const QString& symbol, const QString& pin, const QString& number,
                              const QString& folio) const;
    QStringList lines(const FolioDocument& document, const QString& groupBreak, auto format) const;
};

} // namespace quimbel
