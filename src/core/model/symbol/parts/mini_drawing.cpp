/*
 * Places, measures and describes the small figures and texts that a symbol carries, building on
 * the moves of `TAvecPosition`. A text's width is measured from its font, while other figures use
 * `Taille.X`; `CalculerTaille` makes that choice, and `Centrer` depends on it to find the move.
 */
#include "core/model/symbol/parts/mini_drawing.h"

#include "core/foundation/geometry/rectangle.h"
#include "core/foundation/geometry/transform.h"
#include "core/foundation/style/fonts.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"

namespace quimbel {

void TMiniDessin::Agrandir(double Coef, bool Plus, TDirHV direction)
{
    TAvecPosition::Agrandir(Coef, Plus, direction);
    // `direction` is passed on for the position only; the size is scaled without it.
    AgrandirPoint(Taille, Plus, Coef);
}

void TMiniDessin::Tourner(TPoint Paxe, int Angle)
{
    TAvecPosition::Tourner(Paxe, Angle);
    Pos -= {Taille.X, 0};
}

void TMiniDessin::Centrer(const TTaille& frame)
{
    Deplacer(centringMove(CalculerTaille(), frame));
}

TPolice TMiniDessin::font() const
{
    // The font height is the figure's height, so scaling `Taille` also scales the text and its
    // measured width.
    return {.Nom = symbolFontName.toString(), .Haut = Taille.Y, .Color = clBlack};
}

int TMiniDessin::Taille_X() const
{
    return TailleTextePolice(Text, font()).X;
}

TTaille TMiniDessin::CalculerTaille() const
{
    return TailleDeuxPoints(Pos, Pos + TPoint{isText() ? Taille_X() : Taille.X, Taille.Y});
}

QString TMiniDessin::TexteInfo() const
{
    QString text =
        tr("%1, Pos.=%2, Taille=%3")
            .arg(miniDrawingName(Dessin), TexteCoordonnees(Pos), TexteCoordonnees(Taille));
    if (isText())
        text += ", " + Text;
    return text;
}

QString miniDrawingName(TMicroDessin kind)
{
    // The order must follow `TMicroDessin`, whose number is the index; a number past the end gives
    // an empty string.
    const QStringList names{tr("Texte"),         tr("Trigger"),    tr("Triangle >"),
                            tr("Triangle <"),    tr("OU logique"), tr("Collecteur ouvert"),
                            tr("3 états"),       tr("Analogique"), tr("Numérique"),
                            tr("Ampli. infinie")};
    return names.value(int(kind));
}

} // namespace quimbel
