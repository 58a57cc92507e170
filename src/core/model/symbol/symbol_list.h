#pragma once

#include "core/model/object/folio_list.h"
#include "core/model/symbol/list/folded_names.h"
#include "core/model/symbol/symbol.h"

namespace quimbel {

/// The placed symbols of a schematic, a cabinet or a block. Names are compared without regard to
/// letter case, and a search gives the first match in list order, or null.
///
/// Each question walks the list. Work on every link goes through a SymbolIndex (list/), and
/// adding or removing a linked symbol through schematic/symbols/.
class TListSym : public TListObjetAF<TSymbole> {
public:
    /// The symbols whose field of that number holds exactly that text.
    Selection<TSymbole> CreerListeChamp(int number, const QString& text);
    Selection<TSymbole> CreerListeNom(const QString& name) { return CreerListeChamp(1, name); }
    Selection<TSymbole> CreerListeValeur(const QString& value) { return CreerListeChamp(2, value); }
    /// The symbols that bear that name, but for `except`.
    Selection<const TSymbole> CreerListeNom(const QString& name, const TSymbole* except) const;

    const TSymbole* NomExiste_Sym(const QString& name, const TSymbole* except = nullptr) const;
    bool NomExiste(const QString& name, const TSymbole* except = nullptr) const;
    bool NomExiste(int folio, const QString& name) const;
    int NombreSymboleNom(const QString& name, const TSymbole* except = nullptr) const;

    /// The cables, the inputs and outputs, and the terminals of that name, but for `except`.
    Selection<const TSymbole> CableExiste(const QString& name, const TSymbole* except) const;
    Selection<const TSymbole> EntreeSortieExiste(const QString& name, const TSymbole* except) const;
    Selection<const TSymbole> BorneExiste(const QString& name, const TSymbole* except) const;
    const TSymbole* BorneExiste(const QString& name) const;

    TSymbole* SymboleID(int id);
    const TSymbole* SymboleID(int id) const;
    /// " ?" when no symbol has it.
    QString NomSymboleID(int id) const;
    int NombreSymboleID(int id) const;
    /// Whether an entry of a master records it as its slave.
    bool SymboleIDEsclave(int id) const;
    const TSymbole* MaitreDeEsclave(int masterID, int slaveID) const;
    /// The smallest identifier above `above` that no symbol carries and no entry records.
    int NewID(int above = 0) const;
    /// -1 for an empty list.
    int MaxID() const;
    int MinID() const;
    /// Of the masters and the slaves.
    std::vector<int> ListerID() const;

    int NbSymbole(int folio) const { return NombreObjet(folio); }
    int NbMaitre() const;
    int NbMaitre(int folio) const;
    int NbMaitreDansFolio(const TSetFolio& folios) const;
    int NbBorne() const { return NbSpecial(TSpecialQH::sBorne); }
    int NbSpecial(TSpecialQH kind) const;
    int NbBrochePrioritaire(int folio) const;
    /// No symbol uses that gate.
    bool PorteLibre(int gate) const;
    /// Every symbol is at half, normal or double size.
    bool ChangerTailleOK() const;

    /// The visible pins that connect exactly there.
    int NombreDeBrocheAuPoint(TPoint point, int folio) const;
    /// Whether a visible pin of the symbol lies on a visible pin of another one.
    bool JuxtaSymbole(const TSymbole& symbol) const;
    bool JuxtaBloc(const TListSym& block) const;

    struct PinHit {
        const TSymbole* symbol = nullptr;
        const TBroche* pin = nullptr;

        explicit operator bool() const { return symbol != nullptr; }
    };

    PinHit PointSurBroche(TPoint point, int folio) const;
    /// On any folio.
    bool PointSurBroche(TPoint point) const;

    /// Every name, case-folded: a search for a free name asks it at each click.
    const FoldedNames& foldedNames() const;

private:
    mutable FoldedNames foldedNames_;
};

} // namespace quimbel
