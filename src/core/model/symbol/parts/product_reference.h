#pragma once

#include "core/foundation/line_format/line_reader.h"

#include <QStringList>

#include <vector>

namespace quimbel {

enum class TProduitState : std::uint8_t { psCorrect, psNonUtilise, psNonComplet };

/// Names a row of the product database.
struct TNewProduitData {
    QString Classe; ///< The table.
    QString Code;
    int Qte = 1;

    bool operator==(const TNewProduitData&) const = default;

    bool ClasseVide() const { return Classe.isEmpty(); }
    bool CodeVide() const { return Code.isEmpty(); }
    TProduitState State() const;
    bool StateIsCorrect() const { return State() == TProduitState::psCorrect; }
    bool ClasseValide(const QStringList& classes) const;
    /// Letter case is ignored.
    bool IdentiqueA(const TNewProduitData& other) const;

    /// 1: "class / code"; 2: the same after the reference's number.
    QString TexteInfo(int code, int index = 0) const;

    static void fields(auto& line, auto& self)
    {
        line.shared(self.Classe);
        line.shared(self.Code);
        if constexpr (isReading<decltype(line)>)
            self.Qte = 1; // Whatever the file says.
        else
            line(self.Qte);
        line.reserved();
    }
};

using TListNewProduitData = std::vector<TNewProduitData>;

void sortByClassAndCode(TListNewProduitData& products);

} // namespace quimbel
