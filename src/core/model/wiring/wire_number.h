#pragma once

#include "core/foundation/line_format/line_reader.h"
#include "core/foundation/style/font.h"
#include "core/model/object/folio_list.h"

namespace quimbel {

class TFilBus;

/// The number of a potential, anchored on one of its wires.
class TNumero : public TCustomPF {
public:
    QString Text;
    TSens Sens = TSens::haut; ///< The side of the wire on which the text stands.
    TPolice Police;
    int AlignH = alignLeft;

    TNumero() = default;
    TNumero(TPoint position, int folio, QString text, TSens side = TSens::haut, TPolice font = {},
            int align = alignLeft);

    bool operator==(const TNumero&) const = default;

    void Agrandir(double Coef, bool Plus, TDirHV direction) override;
    void visitFonts(const FontVisitor& visit) override;
    TTaille CalculerTaille() const;
    /// The width of the text.
    int TailleX() const;

    bool IsHorizontal() const { return Police.Angle == 0; }
    bool IsVertical() const { return !IsHorizontal(); }
    TOrientationHV Orientation() const;
    bool IsSurFil(const TFilBus& wire) const;

    /// Cuts the text where `marker` begins. False when it holds no such marker.
    bool EnleverCouleur(const QString& marker);
    /// 0: everything; 1: "Numéro 12"; 2: folio and text.
    QString TexteInfo(const QString& folioText, int code) const;

    static void fields(auto& line, auto& self)
    {
        line(self.Pos, self.Text, self.Folio, self.Sens, self.Police);
        if constexpr (isReading<decltype(line)>) {
            if (line.remaining() < 2) // Older files had their reserved field here.
                return;
        }
        line(self.AlignH);
        line.reserved();
    }
};

/// Numbers picked from a list. See numbering/number_selection.h.
using Numbers = Selection<const TNumero>;

class TListNum : public TListObjetAF<TNumero> {
public:
    Numbers ChercherNumeroSurUnFil(const TFilBus& wire) const;
    Selection<TNumero> ChercherNumeroSurUnFil(const TFilBus& wire);
    bool PointSurNumero(TPoint point, int folio) const;
    bool NumeroSurFolio(const TSetFolio& folios) const;

    /// The numbers with exactly that text.
    Numbers NumeroExiste(const QString& text) const;
    /// The lowest folio that bears the text, in any letter case; `maxFolioCount` when none does.
    int FolioDepart(const QString& text) const;
};

} // namespace quimbel
