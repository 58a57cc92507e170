#pragma once

#include "core/model/folio/folio_numbering.h"
#include "core/model/folio/folio_records.h"
#include "core/model/folio/paper.h"

namespace quimbel {

/// A new folio is blank, or like the one on screen, or like a folio of a model file.
enum class TONF_choix : std::uint8_t { onf_Vierge, onf_Visible, onf_Modele };

constexpr TONF_choix lastOf(TONF_choix)
{
    return TONF_choix::onf_Modele;
}

struct TOptionNouveauFolio {
    struct Name {
        QString Valeur;
        bool AjouterNum = false;

        bool operator==(const Name&) const = default;
    };

    struct Blank {
        TPrinterOrientation Orientation = {};
        TDimFormat DimFormat = TDimFormat::ftA4;

        bool operator==(const Blank&) const = default;
    };

    /// What is taken from the folio on screen.
    struct Copied {
        bool Cartouche = false;
        bool CadreRepere = false;
        bool MiseEnPage = false;
        bool MK_Echelle = false;
        bool MK_Support = false;
        bool MK_SymboleSupport = false;
        bool MK_DxfDwgAP = false;

        bool operator==(const Copied&) const = default;
    };

    struct Model {
        QString FileName; ///< In the folder of models.
        int FolioActif = 0;

        bool operator==(const Model&) const = default;
    };

    Name Nom;
    QString Numero;
    TONF_choix Choix = TONF_choix::onf_Vierge;
    Blank Vierge;
    Copied Visible;
    Model Modele;
    TInfoRevision InfoRevision;

    bool operator==(const TOptionNouveauFolio&) const = default;

    static void fields(auto& line, auto& self)
    {
        line(self.Numero, self.Nom.Valeur, self.Nom.AjouterNum, self.Choix, self.Vierge.Orientation,
             self.Vierge.DimFormat, self.Visible.Cartouche, self.Visible.CadreRepere,
             self.Visible.MiseEnPage, self.Modele.FileName, self.Modele.FolioActif);
    }
};

/// The key under which a dialog remembers its options.
inline constexpr auto newFolioOptionsKey = "OpNoFo";

QString TexteOptionNouveauFolio(const TOptionNouveauFolio& options);
/// The defaults give what is not stored, and everything when the text is empty or damaged.
TOptionNouveauFolio LireTexteOptionNouveauFolio(const QString& text,
                                                const TOptionNouveauFolio& defaults);

} // namespace quimbel
