/*
 * Answers questions about the terminals found by the analysis and puts them in order. Which levels
 * are used is worked out from TypeEtage alone. The list keeps its terminals in a vector and finds
 * them through a hash from number text to index, so every sort ends by building that hash again.
 * Whoever changes numbers through items() must sort before looking up by number. The sorts are
 * stable, so ties keep their former order.
 */
#include "core/model/terminal_strip/generation/analysed_terminals.h"

#include "core/foundation/text/compare.h"
#include "core/foundation/text/number_parsing.h"
#include "core/model/symbol/symbol.h"

#include <QSet>

#include <algorithm>

namespace quimbel {

TGenBorneFR::TGenBorneFR(const QString& strip, const QString& number)
{
    DesignBorne.Bornier = strip;
    DesignBorne.Borne = number;
    DesignBorne.Etage = 0;
}

bool TGenBorneFR::EtageUtilise(int level) const
{
    // The bounds are tested first, because the array starts at 1 and a level outside it must not
    // be read.
    return level >= 1 && level <= maxTerminalLevel && TypeEtage[level] != TTypeEtage::teNonUtilise;
}

int TGenBorneFR::EtageMaxUtilise() const
{
    for (int level = maxTerminalLevel; level >= 1; --level) {
        if (EtageUtilise(level))
            return level;
    }
    return 0;
}

bool TGenBorneFR::HasEtageSuperieur() const
{
    return EtageUtilise(2) || EtageUtilise(3) || EtageUtilise(4);
}

int TGenBorneFR::NbEtageUtilise() const
{
    int count = 0;
    for (int level = 1; level <= maxTerminalLevel; ++level)
        count += EtageUtilise(level) ? 1 : 0;
    return count;
}

bool TGenBorneFR::EtagesContigus(int count) const
{
    if (count < 1 || count > maxTerminalLevel)
        return false;
    for (int level = 1; level <= maxTerminalLevel; ++level) {
        // Used levels must match the range exactly: with levels 1 and 3 used, a count of 2 fails
        // at level 2.
        if (EtageUtilise(level) != (level <= count))
            return false;
    }
    return true;
}

std::optional<QString> TGenBorneFR::NomEtageBorne(int level, const QString& separator) const
{
    const int used = NbEtageUtilise();
    if (used == 0)
        return {};
    // With levels 1 and 2 used, number 5 and a dot as separator give 5.2 for level 2; with a
    // single level used the result is 5, whatever level is asked.
    if (used == 1)
        return DesignBorne.Borne;
    return DesignBorne.Borne + separator + QString::number(level);
}

TGenBorneFR* TListGenBorne::BorneExiste(const QString& number)
{
    const auto found = byNumber_.constFind(number);
    // Points into the vector: a sort, or an addition that makes it grow, leaves the pointer stale.
    return found == byNumber_.cend() ? nullptr : &items_[*found];
}

const TGenBorneFR* TListGenBorne::BorneExiste(const QString& number) const
{
    return const_cast<TListGenBorne*>(this)->BorneExiste(number);
}

TGenBorneFR& TListGenBorne::add(const QString& strip, const QString& number)
{
    // The size before the insertion is the new terminal's index. A number added twice leads to the
    // later terminal.
    byNumber_.insert(number, int(items_.size()));
    return items_.emplace_back(strip, number);
}

void TListGenBorne::reserve(int count)
{
    items_.reserve(std::size_t(count));
    byNumber_.reserve(count);
}

int TListGenBorne::NumeroBorneMax() const
{
    int highest = -1;
    for (const TGenBorneFR& terminal : items_) {
        if (const auto number = LireEntier(terminal.DesignBorne.Borne))
            highest = std::max(highest, *number);
    }
    return highest;
}

bool TListGenBorne::HasQueBorneSimple() const
{
    return std::ranges::all_of(items_, &TGenBorneFR::IsBorneSimple);
}

int TListGenBorne::NbEtageReserve() const
{
    int count = 0;
    for (const TGenBorneFR& terminal : items_) {
        for (int level = 1; level <= maxTerminalLevel; ++level)
            count += terminal.TypeEtage[level] == TTypeEtage::teReserve ? 1 : 0;
    }
    return count;
}

void TListGenBorne::SortParNumero()
{
    const auto byNumber = [](const TGenBorneFR& a, const TGenBorneFR& b) {
        return ComparerRepere(a.DesignBorne.Borne, b.DesignBorne.Borne) < 0;
    };
    // Terminals are added as the analysis meets them, in the order of their names: the list is
    // mostly in order already, and a stable sort would leave it as it is. Numbers may have been
    // renamed in place, so the index is made again either way.
    if (!std::ranges::is_sorted(items_, byNumber))
        std::ranges::stable_sort(items_, byNumber);
    reindex();
}

void TListGenBorne::SortParAboutissant()
{
    std::ranges::stable_sort(items_, [](const TGenBorneFR& a, const TGenBorneFR& b) {
        return ComparerAboutissant(a, b) < 0;
    });
    reindex();
}

void TListGenBorne::SortSelonListe(const QStringList& prefixes)
{
    const auto groupOf = [&](const TGenBorneFR& terminal) {
        const TSymbole* far = terminal.Etage[1].Aboutissant.Symbole;
        if (!far)
            return qsizetype(prefixes.size());
        // The first matching prefix decides. With prefixes M and K, M1 falls in group 0, K3 in
        // group 1, and X2 in group 2, together with terminals that have no far end.
        for (qsizetype index = 0; index < prefixes.size(); ++index) {
            if (far->Nom().startsWith(prefixes[index]))
                return index;
        }
        return qsizetype(prefixes.size());
    };
    std::ranges::stable_sort(items_, [&](const TGenBorneFR& a, const TGenBorneFR& b) {
        const qsizetype groupA = groupOf(a);
        const qsizetype groupB = groupOf(b);
        return groupA != groupB ? groupA < groupB : ComparerAboutissant(a, b) < 0;
    });
    reindex();
}

std::vector<NumberRun> TListGenBorne::numberRuns() const
{
    std::vector<qint64> numbers;
    for (const TGenBorneFR& terminal : items_) {
        if (const auto number = LireEntier(terminal.DesignBorne.Borne); number && *number > 0)
            numbers.push_back(*number);
    }
    std::ranges::sort(numbers);
    const auto repeated = std::ranges::unique(numbers);
    numbers.erase(repeated.begin(), repeated.end());

    std::vector<NumberRun> runs;
    qint64 next = 1;
    // Numbers 2, 3, 3, 7 are reduced to 2, 3, 7 and give 1 absent, 2 to 3 present, 4 to 6 absent,
    // 7 present. An absent run pushed just before makes the number open a run of its own.
    for (const qint64 number : numbers) {
        if (number > next)
            runs.push_back({next, number - 1, false});
        if (!runs.empty() && runs.back().present && runs.back().last == number - 1)
            runs.back().last = number;
        else
            runs.push_back({number, number, true});
        next = number + 1;
    }
    return runs;
}

void TListGenBorne::reindex()
{
    byNumber_.clear();
    for (int index = 0; index < size(); ++index)
        byNumber_.insert(items_[index].DesignBorne.Borne, index);
}

int ComparerAboutissant(const TGenBorneFR& a, const TGenBorneFR& b)
{
    const FarEnd& farA = a.Etage[1].Aboutissant;
    const FarEnd& farB = b.Etage[1].Aboutissant;
    // Also true when neither has a symbol. Two symbols sharing a name are likewise told apart by
    // pin.
    if (farA.Symbole == farB.Symbole)
        return ComparerRepere(farA.Broche, farB.Broche);
    if (farA.Symbole && farB.Symbole) {
        const int byName = ComparerRepere(farA.Symbole->Nom(), farB.Symbole->Nom());
        return byName != 0 ? byName : ComparerRepere(farA.Broche, farB.Broche);
    }
    return farB.Symbole ? -1 : 1;
}

} // namespace quimbel
