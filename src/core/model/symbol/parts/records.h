#pragma once

#include "core/foundation/style/font.h"
#include "core/model/symbol/parts/library_path.h"
#include "core/model/symbol/special_kind.h"

#include <array>

namespace quimbel {

/// The eight fields of a symbol, numbered from 1 as users know them: the name, the value, two
/// footprints and four free texts.
class SymbolFields {
public:
    static constexpr int count = 8;

    SymbolFields();

    bool operator==(const SymbolFields&) const = default;

    /// A number outside 1 to 8 is an Error.
    TChamp& operator[](int number) { return fields_[slot(number)]; }
    const TChamp& operator[](int number) const { return fields_[slot(number)]; }

    TChamp* begin() { return fields_.data(); }
    TChamp* end() { return fields_.data() + count; }
    const TChamp* begin() const { return fields_.data(); }
    const TChamp* end() const { return fields_.data() + count; }

private:
    static int slot(int number);

    std::array<TChamp, count> fields_;
};

struct TDivers {
    static constexpr int defaultSize = 4;

    TDossierFichier Fichier;
    int Prix = 100; ///< In hundredths of the currency unit.
    QString Commentaire;
    QString Designator = QStringLiteral("Abr."); ///< The letters of the name, such as KM.
    bool AfficherNumeroBroche = true;
    bool AfficherNomBroche = true;
    bool AfficherBrocheAlim = true;
    int PorteActive = 0;
    int Taille = defaultSize; ///< Follows the scale; sizes the squares that mark the pins.
    TSpecialQH Special = TSpecialQH::sNone;
    int Orientation = 0; ///< The sum of the rotations, with its sign.
    TModeVisuVueArmoire ModeVisuVueArmoire = TModeVisuVueArmoire::mvvaNone; ///< Not stored.

    bool operator==(const TDivers&) const = default;
};

/// A value that replaces its placeholder in the symbol's simulation template.
struct TSorvig {
    QString Chaine; ///< The placeholder.
    QString Nom;
    QString Valeur;

    bool operator==(const TSorvig&) const = default;

    QString TexteInfo() const { return Chaine + ", " + Nom + ", " + Valeur; }

    static void fields(auto& line, auto& self)
    {
        line(self.Chaine, self.Nom, self.Valeur);
        line.reserved();
    }
};

/// The maker and its references.
struct TParamRefConstr {
    QString Nom;
    QString Ref1;
    QString Ref2;
    QString Futur; ///< Written, never read back.

    bool operator==(const TParamRefConstr&) const = default;
};

struct TVersionSymbole {
    int Exe_majeur = 0;
    int Exe_mineur = 0;
    QString Lib_nom = QStringLiteral("[Non défini]");
    int Lib_version = 1;

    bool operator==(const TVersionSymbole&) const = default;
};

struct TAuteurSymbole {
    QString Nom;
    QString Societe;
    QString Date;
    QString Version = QStringLiteral("1.0");

    bool operator==(const TAuteurSymbole&) const = default;
};

struct TLienExterne {
    QString Internet1;
    QString Internet2;
    QString Fichier1;
    QString Fichier2;

    bool operator==(const TLienExterne&) const = default;
};

/// The room that a device needs around it in a cabinet: top, bottom, right and left.
struct TMarge {
    int H = 0;
    int B = 0;
    int D = 0;
    int G = 0;

    bool operator==(const TMarge&) const = default;

    static void fields(auto& line, auto& self) { line(self.H, self.B, self.D, self.G); }
};

/// What the cabinet editor needs to know of a device.
struct TVueArmoire {
    struct Mounting {
        bool DejaPlace = false;
        int ID = -1;

        bool operator==(const Mounting&) const = default;
    };

    /// The schematic's symbol that a mounted one stands for.
    struct Source {
        QString Folio;
        QString Fichier;
        QString Classe;
        QString Code;

        bool operator==(const Source&) const = default;
    };

    struct Dimensions {
        double Echelle = 1.0;
        QString Taille; ///< "45x80" or "45x80x70", in millimetres.
        TMarge Marge;

        bool operator==(const Dimensions&) const = default;
    };

    TChamp Localisation{
        .Text = QStringLiteral("A1"), .Pos = {400, 800}, .Police = {.Haut = 200, .Color = clBlack}};
    TDossierFichier SymboleArmoire;
    bool APlacer = true;
    bool FondVisible = true;
    Mounting Rail;
    Source SymboleSource;
    Dimensions Dimension;

    bool operator==(const TVueArmoire&) const = default;
};

} // namespace quimbel
