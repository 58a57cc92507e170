#pragma once

#include "core/foundation/line_format/line_reader.h"
#include "core/foundation/style/color.h"
#include "core/model/object/folio_list.h"

namespace quimbel {

class TFilBus;

/// A plain dot, or one of four T drawings toward the top, bottom, left or right.
enum class TJonctionTeDroite : std::uint8_t {
    jtdNone,
    jtd_h3a,
    jtd_h3b,
    jtd_h2a,
    jtd_h2b,
    jtd_b3a,
    jtd_b3b,
    jtd_b2a,
    jtd_b2b,
    jtd_g3a,
    jtd_g3b,
    jtd_g2a,
    jtd_g2b,
    jtd_d3a,
    jtd_d3b,
    jtd_d2a,
    jtd_d2b,
};

/// Whose colour a junction takes: the options', its own or its conductor's.
enum class TJonctionColor : std::uint8_t { jcOption, jcImposee, jcDuFil };

constexpr TJonctionTeDroite lastOf(TJonctionTeDroite)
{
    return TJonctionTeDroite::jtd_d2b;
}

constexpr TJonctionColor lastOf(TJonctionColor)
{
    return TJonctionColor::jcDuFil;
}

QString TexteCouleurJonction(TJonctionColor mode);

/// The dot that joins wires meeting in a T. Wires that cross without one are not connected.
class TJonction : public TCustomPF {
public:
    int Width = 0; ///< Of the wire it was made for; the dot is scaled from it.
    TJonctionTeDroite JTD = TJonctionTeDroite::jtdNone;
    TJonctionColor JC = TJonctionColor::jcOption;
    TColor Color;

    TJonction() = default;
    TJonction(TPoint position, int folio, int width);

    bool operator==(const TJonction&) const = default;

    TTaille CalculerTaille() const;
    void Centrer(const TTaille& frame);

    void InitialiserJTD(TSens direction);
    /// Goes on to the next drawing of the same direction.
    void ChangerJTD();

    bool IsSurFil(const TFilBus& wire) const;
    bool IsCouleurDuFil() const { return JC == TJonctionColor::jcDuFil; }
    QString TexteInfo(const QString& folioText) const;

    static void fields(auto& line, auto& self)
    {
        line(self.Pos, self.Folio, self.Width);
        line.optional(self.JTD); // Older files stop before or after this one.
        if constexpr (isReading<decltype(line)>) {
            if (line.remaining() < 2)
                return;
        }
        line(self.JC, self.Color);
        line.reserved();
    }
};

class TListJon : public TListObjetAF<TJonction> {
public:
    /// The first junction at that point, or null.
    const TJonction* PointSurJonction(TPoint point, int folio) const;
    TJonction* PointSurJonction(TPoint point, int folio);

    Selection<TJonction> ChercherJonctionSurFil(const TFilBus& wire);
    Selection<const TJonction> ChercherJonctionSurFil(const TFilBus& wire) const;
    const TJonction* LaPlusProcheSurFil(TPoint point, const TFilBus& wire) const;

    void ModifierCouleur(const TJonction& model);
    /// Null, and nothing is added, when the place already has a junction.
    TJonction* AddNew(const TJonction& junction);
};

} // namespace quimbel
