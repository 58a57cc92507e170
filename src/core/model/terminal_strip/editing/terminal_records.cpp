/*
 * Keeps the records of a strip in step with the edits made to its terminals. Levels count from 1
 * and only the slots up to `NbEtage` are in use, though the array holds more. The list finds a
 * record by the address of its terminal or by the rank of a level. Ranks are stored values that
 * inserting and removing do not renumber, so `ReCalculerRang` must run after such edits and before
 * the next search by rank.
 */
#include "core/model/terminal_strip/editing/terminal_records.h"

namespace quimbel {

void TEnrBorne::InsererDesEtages(int position, int count)
{
    // Goes first, as it may throw: nothing has moved by then, and `openLevels` receives the
    // enlarged count.
    AjouterDesEtages(count);
    openLevels(Etage, NbEtage, position, count);
}

void TEnrBorne::AjouterDesEtages(int count)
{
    if (NbEtage + count > maxTerminalLevel)
        throwBadIndex(NbEtage + count);
    NbEtage += count;
}

void TEnrBorne::SupprimerUnEtage(int level)
{
    if (!hasLevel(level))
        return;
    // Closes the gap: when level 2 of 4 goes, slots 3 and 4 move to 2 and 3, and slot 4 falls out
    // of use.
    std::shift_left(&Etage[level], Etage.begin() + NbEtage, 1);
    --NbEtage;
}

void TEnrBorne::Permuter1EtageEntreEnrBorne(TEnrBorne& other, int level)
{
    if (hasLevel(level))
        std::swap(Etage[level], other.Etage[level]);
}

void TEnrBorne::Permuter2EtageEntreEnrBorne(TEnrBorne& other, int level, int otherLevel)
{
    if (hasLevel(level) && other.hasLevel(otherLevel))
        std::swap(Etage[level], other.Etage[otherLevel]);
}

void TEnrBorne::PermuterEtagesEntreEnrBorne(TEnrBorne& other)
{
    // Both level counts stay as they are, so the exchange is complete when the two records have as
    // many levels.
    for (int level = 1; level <= NbEtage; ++level)
        Permuter1EtageEntreEnrBorne(other, level);
}

TListEnrBorne::RankedLevel TListEnrBorne::EnrBorneDeRang(int rank)
{
    for (TEnrBorne& record : *this) {
        // Slots beyond `NbEtage` are searched too, which is why those must hold the rank -1.
        for (int level = 1; level <= maxTerminalLevel; ++level) {
            if (record.Etage[level].Rang == rank)
                return {&record, level};
        }
    }
    // An unknown rank gives a null record, which the caller has to expect.
    return {};
}

TEnrBorne* TListEnrBorne::EnrBorneDeBorne(const TBorne* terminal)
{
    const int index = IndexOfEnrBorne(terminal);
    return index < 0 ? nullptr : &(*this)[index];
}

int TListEnrBorne::IndexOfEnrBorne(const TBorne* terminal) const
{
    const auto found = std::ranges::find(*this, terminal, &TEnrBorne::Borne);
    return found == end() ? -1 : int(std::distance(begin(), found));
}

void TListEnrBorne::ReCalculerRang()
{
    // The count runs on from one terminal to the next: with 2 levels and then 1, the ranks are 0
    // and 1, then 2.
    int rank = 0;
    for (TEnrBorne& record : *this) {
        // An absent level that kept its rank would be found in place of the level that now has it.
        for (int level = 1; level <= maxTerminalLevel; ++level)
            record.Etage[level].Rang = level <= record.Borne->NbEtage() ? rank++ : -1;
    }
}

void TListEnrBorne::SupprimerUnEnrBorne(TEnrBorne& record, int level)
{
    if (record.NbEtage == 1)
        remove(&record);
    else
        record.SupprimerUnEtage(level);
}

void TListEnrBorne::InsererDesEnrBornes(int position, int count, int levelCount)
{
    for (int added = 0; added < count; ++added)
        insert(position - 1 + added, {}).NbEtage = levelCount;
}

} // namespace quimbel
