#pragma once

#include "core/model/object/folio_list.h"
#include "core/model/terminal_strip/terminal_strip.h"

#include <QStringList>

namespace quimbel {

/// The terminal strips of a schematic.
class TListBor : public TListObjetAF<TBornier> {
public:
    struct TerminalHit {
        const TBornier* Bornier = nullptr;
        const TBorne* Borne = nullptr;
        int Etage = 1;

        explicit operator bool() const { return Borne != nullptr; }
    };

    /// The first strip that carries this terminal, or this level. Letter case counts.
    const TBornier* BorneExiste(TPaysBornier style, const QString& stripName,
                                const QString& number) const;
    const TBornier* BorneExiste(TPaysBornier style, const TDesignBorne& designation) const;

    QStringList ListeBornierFolio(int folio) const;
    /// Letter case counts on one folio, but not in the whole list.
    bool BornierExiste(const QString& name, int folio) const;
    const TBornier* BornierExiste(const QString& name) const;
    TBornier* BornierExiste(const QString& name);
    TBornier* DernierBornier() { return empty() ? nullptr : &back(); }

    TerminalHit PointSurBorne(TPoint point, int folio) const;

    /// Code 1 sorts by name, X2 before X10.
    void TrierSelonOrdre(int code);
};

} // namespace quimbel
