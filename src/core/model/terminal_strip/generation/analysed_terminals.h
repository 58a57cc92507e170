#pragma once

#include "core/model/object/one_based_array.h"
#include "core/model/symbol/terminal_name.h"

#include <QHash>
#include <QStringList>

#include <vector>

// What the analysis of the terminal symbols finds: strips, their terminals and the levels that
// the symbols provide.

namespace quimbel {

class TSymbole;

enum class TTypeEtage : std::uint8_t { teNonUtilise, teSymboleExiste, teReserve };

/// The equipment and pin that a level reaches outside the strip.
struct FarEnd {
    const TSymbole* Symbole = nullptr;
    QString Broche;
};

struct TGenBorneEtage {
    const TSymbole* SymboleBorne = nullptr;
    QString Potentiel;
    FarEnd Aboutissant;
};

/// One terminal, with the symbols of its levels.
class TGenBorneFR {
public:
    TDesignBorne DesignBorne; ///< Its `Etage` counts the symbols attached, duplicates included.
    /// The kind of each level, kept apart from the levels: asking which levels are used then reads
    /// a few bytes of each terminal rather than all its levels.
    OneBasedArray<TTypeEtage, maxTerminalLevel> TypeEtage;
    OneBasedArray<TGenBorneEtage, maxTerminalLevel> Etage;
    QString InfoSiErreur;

    TGenBorneFR(const QString& strip, const QString& number);

    /// False outside 1 to 4. A reserved level counts.
    bool EtageUtilise(int level) const;
    int EtageMaxUtilise() const;
    bool HasEtageSuperieur() const;
    int NbEtageUtilise() const;
    /// Exactly levels 1 to `count`.
    bool EtagesContigus(int count) const;
    bool IsBorneSimple() const { return EtagesContigus(1); }
    /// The number alone for a terminal of one level, else with the level after the separator.
    std::optional<QString> NomEtageBorne(int level, const QString& separator) const;
};

/// Numbers that follow each other, for reports that must stay short.
struct NumberRun {
    qint64 first = 0;
    qint64 last = 0;
    bool present = false;
};

/// The terminals of one strip, found by their number text at once.
class TListGenBorne {
public:
    int NbProbleme = 0;

    std::vector<TGenBorneFR>& items() { return items_; }
    const std::vector<TGenBorneFR>& items() const { return items_; }
    int size() const { return int(items_.size()); }

    /// The terminal of that number text, exactly.
    TGenBorneFR* BorneExiste(const QString& number);
    const TGenBorneFR* BorneExiste(const QString& number) const;
    TGenBorneFR& add(const QString& strip, const QString& number);
    /// Room for so many terminals, which are large: grown one by one, they would be copied over
    /// and over.
    void reserve(int count);

    /// -1 when no number text is an integer.
    int NumeroBorneMax() const;
    bool HasQueBorneSimple() const;
    int NbEtageReserve() const;

    void SortParNumero();
    void SortParAboutissant();
    /// Groups first by these prefixes of the far ends' names, in their order.
    void SortSelonListe(const QStringList& prefixes);

    /// From 1 to the highest integer number, present and absent ones in runs.
    std::vector<NumberRun> numberRuns() const;

private:
    void reindex();

    std::vector<TGenBorneFR> items_;
    QHash<QString, int> byNumber_;
};

/// The natural order of the far ends, those without one first.
int ComparerAboutissant(const TGenBorneFR& a, const TGenBorneFR& b);

} // namespace quimbel
