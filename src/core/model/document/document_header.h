#pragma once

#include "core/foundation/geometry/point.h"
#include "core/foundation/line_format/version_section.h"
#include "core/foundation/program/identity.h"
#include "core/model/folio/folio_numbering.h"

#include <QString>

namespace quimbel {

/// How a folio and a counter are joined in a wire number such as "03.007".
struct TOptionFolNum {
    int IndexSeparateur = 3; ///< See `CaractereSeparateurFolio`.
    bool Formatage = true;   ///< Pads both parts with zeros.
    int NbChiffreFolio = 1;
    int NbChiffreNumero = 2;

    bool operator==(const TOptionFolNum&) const = default;

    static void fields(auto& line, auto& self)
    {
        line(self.IndexSeparateur, self.Formatage, self.NbChiffreFolio, self.NbChiffreNumero);
    }
};

/// The settings that every document made of folios has.
struct DocumentHeader {
    TPoint Origine{400, 400};
    int FActif = 0; ///< The folio that the window shows.
    FileVersion Version{VersionActive().Haute, VersionActive().Basse}; ///< That wrote the file.
    QString Titre;
    TGestionNumeroFolio GestionNumeroFolio = TGestionNumeroFolio::gnfNumero;
    TOptionFolNum OptionFolNum;

    bool operator==(const DocumentHeader&) const = default;
};

/// The snap step and the grid step of the window at the last save; negative before any.
struct TSchDiv1 {
    double Accro = -1.0;
    double PasGrille = -1.0;

    bool operator==(const TSchDiv1&) const = default;

    static void fields(auto& line, auto& self)
    {
        line(self.PasGrille, self.Accro);
        line.reserved();
    }
};

/// The time spent editing a document.
struct TTimeCompteur {
    bool SourisMove = false; ///< The mouse has moved since the last tick of the window's timer.
    int Compteur = 0;        ///< Seconds.

    bool operator==(const TTimeCompteur&) const = default;
};

} // namespace quimbel
