/*
 * Answers questions about the symbols of one list: which bear a name or an identifier, which
 * master records a slave, which pins meet at a point. Small predicates say what matches, and the
 * methods hand them to a first-match search, a count or a selection, over the whole list or over
 * one folio. Answers are worked out afresh at each call; the folded names are the only state kept
 * here between calls.
 */
#include "core/model/symbol/symbol_list.h"

#include "core/foundation/text/compare.h"
#include "core/model/symbol/list/symbol_index.h"

#include <algorithm>

namespace quimbel {

namespace {

const TSymbole* firstSymbolWhere(const TListSym& symbols, const auto& wanted)
{
    const auto found = std::find_if(symbols.begin(), symbols.end(), wanted);
    return found != symbols.end() ? &*found : nullptr;
}

int countSymbolsWhere(const TListSym& symbols, const auto& wanted)
{
    return int(std::count_if(symbols.begin(), symbols.end(), wanted));
}

// The predicate holds a reference to `name`, so it must not outlive the caller's string. `except`
// is compared by address: a copy of that symbol still counts as another one.
auto isNamed(const QString& name, const TSymbole* except)
{
    return [&name, except](const TSymbole& symbol) {
        return &symbol != except && TextesEgaux(symbol.Nom(), name);
    };
}

auto isNamedOfKind(TSpecialQH kind, const QString& name, const TSymbole* except)
{
    return [kind, named = isNamed(name, except)](const TSymbole& symbol) {
        return symbol.Divers.Special == kind && named(symbol);
    };
}

auto hasIdentifier(int id)
{
    return [id](const TSymbole& symbol) { return symbol.RefCroise.ID == id; };
}

bool hasLowerIdentifier(const TSymbole& a, const TSymbole& b)
{
    return a.RefCroise.ID < b.RefCroise.ID;
}

// Entries of a symbol that is not a master are ignored, even when they hold that identifier.
bool recordsSlave(const TSymbole& symbol, int id)
{
    return symbol.IsMaitre() && std::ranges::any_of(symbol.LRe, [id](const TRefCroise& entry) {
               return entry.Esclave.ID == id;
           });
}

// Two visible pins of the same symbol at the point count as two.
int visiblePinsAt(const TSymbole& symbol, TPoint point)
{
    return int(std::ranges::count_if(symbol.LBr, [&](const TBroche& pin) {
        return pin.Pos == point && symbol.BrocheVisible(pin);
    }));
}

} // namespace

// The comparison is exact, letter case included. The one-argument CreerListeNom comes through here
// with field 1, so "k1" does not find "K1" there, while the overload with `except` ignores case.
Selection<TSymbole> TListSym::CreerListeChamp(int number, const QString& text)
{
    return select([&](const TSymbole& symbol) { return symbol.Champ[number].Text == text; });
}

Selection<const TSymbole> TListSym::CreerListeNom(const QString& name, const TSymbole* except) const
{
    return select(isNamed(name, except));
}

const TSymbole* TListSym::NomExiste_Sym(const QString& name, const TSymbole* except) const
{
    return firstSymbolWhere(*this, isNamed(name, except));
}

bool TListSym::NomExiste(const QString& name, const TSymbole* except) const
{
    return NomExiste_Sym(name, except) != nullptr;
}

bool TListSym::NomExiste(int folio, const QString& name) const
{
    return std::ranges::any_of(
        onFolio(folio), [&](const TSymbole* symbol) { return TextesEgaux(symbol->Nom(), name); });
}

int TListSym::NombreSymboleNom(const QString& name, const TSymbole* except) const
{
    return countSymbolsWhere(*this, isNamed(name, except));
}

Selection<const TSymbole> TListSym::CableExiste(const QString& name, const TSymbole* except) const
{
    return select(isNamedOfKind(TSpecialQH::sCable, name, except));
}

Selection<const TSymbole> TListSym::EntreeSortieExiste(const QString& name,
                                                       const TSymbole* except) const
{
    return select(isNamedOfKind(TSpecialQH::sEntreeSortie, name, except));
}

Selection<const TSymbole> TListSym::BorneExiste(const QString& name, const TSymbole* except) const
{
    return select(isNamedOfKind(TSpecialQH::sBorne, name, except));
}

const TSymbole* TListSym::BorneExiste(const QString& name) const
{
    return firstSymbolWhere(*this, isNamedOfKind(TSpecialQH::sBorne, name, nullptr));
}

TSymbole* TListSym::SymboleID(int id)
{
    const auto found = std::find_if(begin(), end(), hasIdentifier(id));
    // noID gives null even when symbols carry that value, so it never leads to whichever of them
    // comes first.
    return id != TParamRefCroise::noID && found != end() ? &*found : nullptr;
}

const TSymbole* TListSym::SymboleID(int id) const
{
    return id != TParamRefCroise::noID ? firstSymbolWhere(*this, hasIdentifier(id)) : nullptr;
}

QString TListSym::NomSymboleID(int id) const
{
    const TSymbole* symbol = SymboleID(id);
    return symbol ? symbol->Nom() : QStringLiteral(" ?");
}

// Unlike SymboleID, this does not set noID apart: asked for it, it counts the symbols that carry
// it.
int TListSym::NombreSymboleID(int id) const
{
    return countSymbolsWhere(*this, hasIdentifier(id));
}

bool TListSym::SymboleIDEsclave(int id) const
{
    return firstSymbolWhere(*this,
                            [id](const TSymbole& symbol) { return recordsSlave(symbol, id); });
}

// Both conditions must hold for the same symbol. Where several share masterID, those that do not
// record slaveID are passed over.
const TSymbole* TListSym::MaitreDeEsclave(int masterID, int slaveID) const
{
    return firstSymbolWhere(*this, [&](const TSymbole& symbol) {
        return symbol.RefCroise.ID == masterID && recordsSlave(symbol, slaveID);
    });
}

int TListSym::NewID(int above) const
{
    // The pool is built once, before the loop. With 1, 2 and 4 taken, NewID(0) tries 1 and 2 and
    // returns 3, while NewID(3) passes 4 and returns 5.
    const IdentifierPool identifiers(*this);
    int id = checkedAdd(above, 1);
    while (identifiers.isUsed(id))
        id = checkedAdd(id, 1);
    return id;
}

int TListSym::MaxID() const
{
    // On an empty list max_element gives end(), which must not be dereferenced, so emptiness is
    // tested first.
    return empty() ? -1 : std::max_element(begin(), end(), hasLowerIdentifier)->RefCroise.ID;
}

int TListSym::MinID() const
{
    return empty() ? -1 : std::min_element(begin(), end(), hasLowerIdentifier)->RefCroise.ID;
}

// The identifiers come in list order, and one carried by several symbols is repeated.
std::vector<int> TListSym::ListerID() const
{
    std::vector<int> identifiers;
    for (const TSymbole& symbol : *this) {
        if (symbol.IsMaitreOrEsclave())
            identifiers.push_back(symbol.RefCroise.ID);
    }
    return identifiers;
}

int TListSym::NbMaitre() const
{
    return countSymbolsWhere(*this, std::mem_fn(&TSymbole::IsMaitre));
}

int TListSym::NbMaitre(int folio) const
{
    // count_if calls the member function through std::invoke, which also accepts the pointers that
    // onFolio yields.
    return int(std::ranges::count_if(onFolio(folio), &TSymbole::IsMaitre));
}

int TListSym::NbMaitreDansFolio(const TSetFolio& folios) const
{
    return int(std::ranges::count_if(GarderSelonFolio(folios), &TSymbole::IsMaitre));
}

int TListSym::NbSpecial(TSpecialQH kind) const
{
    return countSymbolsWhere(
        *this, [kind](const TSymbole& symbol) { return symbol.Divers.Special == kind; });
}

int TListSym::NbBrochePrioritaire(int folio) const
{
    int count = 0;
    for (const TSymbole* symbol : onFolio(folio))
        count += symbol->NbBrochePrioritaire();
    return count;
}

bool TListSym::PorteLibre(int gate) const
{
    return !firstSymbolWhere(
        *this, [gate](const TSymbole& symbol) { return symbol.Divers.PorteActive == gate; });
}

// An empty list passes, since all_of holds when there is nothing to test.
bool TListSym::ChangerTailleOK() const
{
    return std::all_of(begin(), end(), [](const TSymbole& symbol) {
        constexpr int normal = TDivers::defaultSize;
        const int size = symbol.Divers.Taille;
        return size == normal / 2 || size == normal || size == normal * 2;
    });
}

int TListSym::NombreDeBrocheAuPoint(TPoint point, int folio) const
{
    int count = 0;
    for (const TSymbole* symbol : onFolio(folio))
        count += visiblePinsAt(*symbol, point);
    return count;
}

// The symbol need not belong to this list. The address test leaves it out when it does, so that
// its pins do not match themselves.
bool TListSym::JuxtaSymbole(const TSymbole& symbol) const
{
    for (const TSymbole* other : onFolio(symbol.Folio)) {
        for (const TBroche& pin : symbol.LBr) {
            if (other != &symbol && symbol.BrocheVisible(pin) && visiblePinsAt(*other, pin.Pos) > 0)
                return true;
        }
    }
    return false;
}

// Each symbol of the block is tested against this list on the folio it carries itself, so the
// block's folio numbers must be right before the call.
bool TListSym::JuxtaBloc(const TListSym& block) const
{
    return firstSymbolWhere(block, [this](const TSymbole& symbol) { return JuxtaSymbole(symbol); });
}

TListSym::PinHit TListSym::PointSurBroche(TPoint point, int folio) const
{
    // A symbol without a pin at the point gives null and the walk goes on, so the symbol and the
    // pin of a hit are set together.
    for (const TSymbole* symbol : onFolio(folio)) {
        if (const TBroche* pin = symbol->PointSurBroche(point))
            return {symbol, pin};
    }
    return {};
}

bool TListSym::PointSurBroche(TPoint point) const
{
    return firstSymbolWhere(*this,
                            [point](const TSymbole& symbol) { return symbol.PointSur(point); });
}

// Const to the caller, yet each call brings the mutable cache up to date with the list. The result
// refers to that cache, so a later call can change what it shows.
const FoldedNames& TListSym::foldedNames() const
{
    foldedNames_.follow(*this);
    return foldedNames_;
}

} // namespace quimbel
