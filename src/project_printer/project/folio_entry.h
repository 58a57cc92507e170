#pragma once

#include <QString>

namespace quimbel {
class TFolio;
}

namespace quimbel::tessup {

/// The document that a folio of the project belongs to; stored as 0 and 1.
enum class TNatureFolio { nfSchema, nfArmoire };

constexpr TNatureFolio lastOf(TNatureFolio)
{
    return TNatureFolio::nfArmoire;
}

/// "Sch" or "Arm", which ends the names of the controls of each document.
QString natureSuffix(TNatureFolio nature);

/// "Schéma" or "Armoire".
QString TexteNatureFolio(TNatureFolio nature);

/// The identity of one folio of the project.
struct TDetailFolioFusion {
    /// Of the open document, owned by it; null while it is closed or lacks the folio.
    const TFolio* Folio = nullptr;
    TNatureFolio Nature = TNatureFolio::nfSchema;
    QString Nom; ///< Composed when the entry was made.
};

/// One folio in one of the project's lists. Nature and index identify it.
class TFolioFusion {
public:
    TDetailFolioFusion Folio;
    int Index = 0; ///< In its document's folios, when the entry was made.

    TFolioFusion() = default;
    TFolioFusion(TDetailFolioFusion folio, int index) : Folio(std::move(folio)), Index(index) {}

    bool IsSchema() const { return Folio.Nature == TNatureFolio::nfSchema; }
    bool IsArmoire() const { return Folio.Nature == TNatureFolio::nfArmoire; }

    /// Code 1: the nature, ": " and the name, as the merged list shows it; others give nothing.
    QString TexteInfo(int code) const;

    /// A damaged nature or a negative index refuses the line.
    static void fields(auto& line, auto& self)
    {
        line(self.Folio.Nature, self.Folio.Nom, self.Index);
        if constexpr (std::remove_cvref_t<decltype(line)>::reading) {
            if (self.Index < 0)
                line.fail(QStringLiteral("index de folio négatif"));
        }
        line.reserved(2);
    }
};

} // namespace quimbel::tessup
