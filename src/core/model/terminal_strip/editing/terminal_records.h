#pragma once

#include "core/model/terminal_strip/terminal.h"

namespace quimbel {

class TFilBus;
class TNumero;
class TSymbole;
class TTexte;

/// What is attached to one side of a level. The offsets run from that side's connection point.
struct LevelSide {
    const TFilBus* wire = nullptr;
    const TTexte* text = nullptr; ///< Names the equipment at the wire's other end.
    const TNumero* number = nullptr;
    TPoint textOffset;
    TPoint numberOffset;

    bool operator==(const LevelSide&) const = default;
};

struct LevelRecord {
    int Rang = -1; ///< Among all the levels of the strip, from 0.
    const TSymbole* symbol = nullptr;
    LevelSide A1;
    LevelSide A2;

    bool operator==(const LevelRecord&) const = default;
};

/// A terminal with what the schematic attaches to its levels. An editor repeats on the record each
/// change that it makes to the terminal, so that wires and texts can follow their levels.
struct TEnrBorne {
    const TBorne* Borne = nullptr;
    int NbEtage = -1;
    OneBasedArray<LevelRecord, maxTerminalLevel> Etage;

    bool operator==(const TEnrBorne&) const = default;

    /// For both, more than four levels is an Error.
    void InsererDesEtages(int position, int count);
    void AjouterDesEtages(int count);
    void SupprimerUnEtage(int level);
    void PermuterEtage(int level1, int level2) { std::swap(Etage[level1], Etage[level2]); }
    void Permuter1EtageEntreEnrBorne(TEnrBorne& other, int level);
    void Permuter2EtageEntreEnrBorne(TEnrBorne& other, int level, int otherLevel);
    void PermuterEtagesEntreEnrBorne(TEnrBorne& other);

private:
    bool hasLevel(int level) const { return level >= 1 && level <= NbEtage; }
};

/// In the order of the strip.
class TListEnrBorne : public TListObjet<TEnrBorne> {
public:
    struct RankedLevel {
        TEnrBorne* record = nullptr;
        int level = 1;
    };

    RankedLevel EnrBorneDeRang(int rank);
    TEnrBorne* EnrBorneDeBorne(const TBorne* terminal);
    int IndexOfEnrBorne(const TBorne* terminal) const;

    /// Every record must have its terminal.
    void ReCalculerRang();
    /// Removes one level, and the record with its only one.
    void SupprimerUnEnrBorne(TEnrBorne& record, int level);
    /// `position` counts from 1. The new records have no terminal yet.
    void InsererDesEnrBornes(int position, int count, int levelCount);
};

} // namespace quimbel
