/*
 * Counts, names, rearranges and moves the levels of one terminal. The level count is not stored as
 * such but read from the low bits of `EtagePresent`, and the loops over present levels rest on it.
 * Names derive from the terminal's number and from that count, so an operation that adds levels
 * sets the count first and names afterwards. The geometric operations share one helper that
 * reaches the four points of each present level.
 */
#include "core/model/terminal_strip/terminal.h"

#include "core/foundation/geometry/grid.h"
#include "core/foundation/geometry/transform.h"

#include <bit>

namespace quimbel {

namespace {

constexpr unsigned presentLevelBits = feEtage1 | feEtage2 | feEtage3 | feEtage4;

bool isLevelWithin(int level, int count)
{
    return level >= 1 && level <= count;
}

// Absent levels are skipped, so their points keep the coordinates they had when the terminal
// moves.
void forEachLevelPoint(TBorne& terminal, auto&& change)
{
    for (TEtageBorne& level : terminal.levels()) {
        for (TPoint* point : {&level.NumBorne.Pos, &level.PosBorne.Pos, &level.A1, &level.A2})
            change(*point);
    }
}

} // namespace

int TBorne::NbEtage() const
{
    // The highest present bit gives the count, not the number of bits set: 0111 gives 3, and so
    // would 0100. The mask keeps reservations out, as `erEtage1` (16) alone would give 5.
    return int(std::bit_width(EtagePresent & presentLevelBits));
}

void TBorne::SetNbEtage(int count)
{
    // For 3 levels, (1 << 3) - 1 is 7, the three low bits. The whole field is replaced, which is
    // how the reservations go.
    if (isLevelWithin(count, maxTerminalLevel))
        EtagePresent = (1 << count) - 1;
}

std::span<TEtageBorne> TBorne::levels()
{
    return {Etage.begin(), std::size_t(NbEtage())};
}

std::span<const TEtageBorne> TBorne::levels() const
{
    return {Etage.begin(), std::size_t(NbEtage())};
}

bool TBorne::IsEtagePresent(int level) const
{
    // Without the range check, level 5 would test 1 << 4, the reservation bit of level 1, and
    // level 0 would shift by a negative amount.
    return isLevelWithin(level, maxTerminalLevel) && EtagePresent & feEtage1 << (level - 1);
}

bool TBorne::IsEtageReserve(int level) const
{
    return isLevelWithin(level, maxTerminalLevel) && EtagePresent & erEtage1 << (level - 1);
}

void TBorne::ReserverUnEtage(int level)
{
    if (isLevelWithin(level, maxTerminalLevel))
        EtagePresent |= erEtage1 << (level - 1);
}

bool TBorne::HasEtageAvecProbleme() const
{
    // With several levels the top one is left out, as it carries none: of 3 levels, 1 and 2 are
    // checked. With no level the loop does not run.
    const int lastChecked = IsBorneSimple() ? 1 : NbEtage() - 1;
    for (int level = 1; level <= lastChecked; ++level) {
        if (IsEtageReserve(level))
            return true;
    }
    return false;
}

bool TBorne::AvecDessin(int level) const
{
    return Etage[level].Dessin != TDessinBorne::dbAucun;
}

bool TBorne::AvecNumero(int level) const
{
    // Relies on the order of `TDessinBorne`: drawings from `dbFusible` on leave the name in place.
    return !AvecDessin(level) || Etage[level].Dessin >= TDessinBorne::dbFusible;
}

QString TBorne::NomEtage(int level, const QString& separator) const
{
    if (IsBorneAEtage())
        return Numero.Text + separator + QString::number(level);
    return IsBorneSimple() ? Numero.Text : QString();
}

void TBorne::NommerUnEtage(int level)
{
    // An empty number gives an empty name, where `NomEtage` could make ".2" of level 2.
    if (NbEtage() > 0)
        Etage[level].NumBorne.Text = Numero.Text.isEmpty() ? QString() : NomEtage(level, ".");
}

void TBorne::NommerLesEtages()
{
    for (int level = 1; level <= NbEtage(); ++level)
        NommerUnEtage(level);
}

QString TBorne::TexteInfo(int level) const
{
    const QString& name = Etage[level].NumBorne.Text;
    return name.isEmpty() ? name : name + " ( " + Etage[level].PosBorne.Text + " )";
}

QString TBorne::TexteInfo_TexteChamp21(int level) const
{
    if (IsBorneSimple())
        return Etage[1].NumBorne.Text;
    return Etage[level].NumBorne.Text + tr(" Etage %1").arg(level);
}

bool TBorne::LiaisonAuPas(double step) const
{
    return std::ranges::all_of(levels(), [step](const TEtageBorne& level) {
        return PointAuPas(level.A1, step) && PointAuPas(level.A2, step);
    });
}

void TBorne::InsererDesEtages(int position, int count)
{
    const int total = NbEtage() + count;
    if (count < 1 || total > maxTerminalLevel)
        return;

    // The count is raised before naming, because `NomEtage` adds the level only when there are
    // several.
    SetNbEtage(total);
    // Inserting 1 level at 2 in a terminal of 3 copies 3 to 4, then 2 to 3. Level 2 stays, and the
    // renaming below tells it from its copy.
    openLevels(Etage, total, position, count);
    for (int level = position; level <= total; ++level)
        NommerUnEtage(level);
}

void TBorne::AjouterDesEtages(int count)
{
    const int before = NbEtage();
    SetNbEtage(before + count);
    for (int level = before + 1; level <= maxTerminalLevel; ++level)
        NommerUnEtage(level);
}

void TBorne::SupprimerUnEtage(int level)
{
    const int count = NbEtage();
    if (!isLevelWithin(level, count))
        return;

    // Removing level 2 of 4 moves 3 to 2 and 4 to 3, then empties level 4. The levels keep their
    // names, as nothing is renamed here.
    std::shift_left(&Etage[level], Etage.begin() + count, 1);
    Etage[count] = {};
    // For the only level this asks for 0, which `SetNbEtage` ignores, so the terminal still has
    // one level.
    SetNbEtage(count - 1);
}

void TBorne::PermuterEtage(int level1, int level2)
{
    Permuter2EtageEntreBorne(*this, level1, level2);
}

void TBorne::Permuter1EtageEntreBorne(TBorne& other, int level)
{
    if (isLevelWithin(level, NbEtage()))
        std::swap(Etage[level], other.Etage[level]);
}

void TBorne::Permuter2EtageEntreBorne(TBorne& other, int level, int otherLevel)
{
    if (isLevelWithin(level, NbEtage()) && isLevelWithin(otherLevel, other.NbEtage()))
        std::swap(Etage[level], other.Etage[otherLevel]);
}

void TBorne::PermuterEtagesEntreBorne(TBorne& other)
{
    // The count of this terminal, not of the other, decides how many levels change hands.
    for (int level = 1; level <= NbEtage(); ++level)
        Permuter1EtageEntreBorne(other, level);
    std::swap(Numero.Text, other.Numero.Text);
}

void TBorne::Agrandir(double Coef, bool Plus, TDirHV direction)
{
    AgrandirEntier(Numero.Police.Haut, Plus, Coef);
    AgrandirEntier(Position.Police.Haut, Plus, Coef);
    forEachLevelPoint(*this,
                      [&](TPoint& point) { AgrandirPointSens(point, Plus, direction, Coef); });
}

void TBorne::Deplacer(TPoint Dep)
{
    forEachLevelPoint(*this, [&](TPoint& point) { point += Dep; });
}

void TBorne::Miroir2D(TPoint Paxe, bool Hori)
{
    forEachLevelPoint(*this, [&](TPoint& point) { MiroirPoint(point, Paxe, Hori); });
}

void TBorne::Tourner(TPoint Paxe, int Angle)
{
    forEachLevelPoint(*this, [&](TPoint& point) { TournerPoint(point, Paxe, Angle); });
}

} // namespace quimbel
