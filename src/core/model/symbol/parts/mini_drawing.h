#pragma once

#include "core/foundation/style/font.h"
#include "core/model/object/positioned.h"

namespace quimbel {

enum class TMicroDessin : std::uint8_t {
    mdTexte,
    mdTrigger,
    mdTriangle1,
    mdTriangle2,
    mdOu,
    mdC_O,
    md3etat,
    mdAna,
    mdNum,
    mdInfini,
};

constexpr TMicroDessin lastOf(TMicroDessin)
{
    return TMicroDessin::mdInfini;
}

/// The suite's own font, which has Ω, Σ and Φ.
inline constexpr QStringView symbolFontName = u"Arial quimbel";

/// A small built-in figure or text of a logic or analogue symbol. `Pos` is its top-left corner.
/// The figure itself is never turned or mirrored.
class TMiniDessin : public TAvecPosition {
public:
    TMicroDessin Dessin = TMicroDessin::mdTexte;
    TPoint Taille;
    QString Text;

    bool operator==(const TMiniDessin&) const = default;

    void Agrandir(double Coef, bool Plus, TDirHV direction) override;
    void Tourner(TPoint Paxe, int Angle) override;
    void Centrer(const TTaille& frame);

    bool isText() const { return Dessin == TMicroDessin::mdTexte; }
    /// The font of `Text`, in black.
    TPolice font() const;
    int Taille_X() const;
    TTaille CalculerTaille() const;
    QString TexteInfo() const;

    static void fields(auto& line, auto& self)
    {
        line(self.Dessin, self.Pos, self.Taille, self.Text);
        line.reserved(3);
    }
};

QString miniDrawingName(TMicroDessin kind);

} // namespace quimbel
