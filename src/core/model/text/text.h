#pragma once

#include "core/foundation/line_format/line_reader.h"
#include "core/foundation/object_nature.h"
#include "core/model/text/text_base.h"

#include <array>

namespace quimbel {

using TTab4Point = std::array<TPoint, 4>;

TPoint CentreQuatrePoints(const TTab4Point& corners);

/// A text of one line, on a folio, in a title block or in a symbol.
class TTexte : public TCustomTexte {
public:
    static constexpr int plainText = -1;

    /// What is shown, then the label by which a title block knows the text.
    std::array<QString, 2> Text;
    int IndexChamp = plainText; ///< Else the code of an automatic field: see field_codes.h.
    TNatureObjet NatureObjet = TNatureObjet::noNone;

    TTexte() = default;
    /// Shows the publisher's name until it is given a text.
    explicit TTexte(int folio);
    TTexte(int folio, TPoint position, const QString& shown, const QString& label, int alignment,
           const TPolice& font);

    bool operator==(const TTexte&) const = default;

    void Tourner(TPoint Paxe, int Angle) override;
    void visitFonts(const FontVisitor& visit) override;
    /// About the anchor, clockwise.
    void Tourner45();

    int TailleX() const;
    /// A text that is not vertical is measured as a horizontal one.
    TTaille CalculerTaille() const;
    /// The corners of a box of that size, aligned and turned as the text is.
    TTab4Point CalculerTaille_4Points(TPoint anchor, TPoint size) const;

    bool IsChamp() const { return IndexChamp != plainText; }
    bool IsVide() const;
    bool IsVisible() const { return NatureObjet == TNatureObjet::noNone; }
    bool IsInvisible() const { return NatureObjet == TNatureObjet::noPN_TexteInvisible; }
    void ModifierInvisible(bool invisible);

    void PermuterTexte(TTexte& other) { Text.swap(other.Text); }
    void CopierT0DansT1() { Text[1] = Text[0]; }
    void ViderT1() { Text[1].clear(); }

    /// What stands for a field where its value is not shown.
    QString TexteChamp(const QString& folioText) const;
    QString TexteInfo(const QString& folioText) const;

    static void fields(auto& line, auto& self)
    {
        line(self.Pos, self.Text[0], self.Text[1], self.Folio, self.AlignH, self.Police,
             self.IndexChamp, self.NatureObjet);
        line.writeOnly(0, QString()); // Once the drawing and the wire of a terminal.
        if constexpr (isReading<decltype(line)>) {
            constexpr int attributeAndReserved = 3;
            if (line.remaining() < attributeAndReserved)
                return;
        }
        line(self.Attribut);
        line.reserved();
    }
};

int compareTexts(const TTexte& a, const TTexte& b, TextOrder order);

class TListTexte : public TextList<TTexte> {
public:
    /// Labels the user's texts of a folio with what they show.
    void ConvertirTexteEnCartouche(int folio);
    void ModifierCouleur(TColor color);

    /// Removes what a generator wrote.
    void FreeDelete(TNatureObjet nature);
    void SupprimerObjet(const TSetFolio& folios, TNatureObjet nature);

    int NbObjet(int folio, TNatureObjet nature) const;
    int NbChamp(int code) const;
    int NbChampDateActualisable() const;
    int NbChampDateDeCreation() const;

    /// The first text that shows this number.
    TTexte* NumeroPresent(int number);
};

} // namespace quimbel
