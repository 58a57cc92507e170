/*
 * Describes pads and footprints as translated text for display. Small helpers turn enum values,
 * flags, lengths and points into words, and the longer descriptions assemble them into one line
 * joined by commas. Enum values serve as indexes into caption lists, so each list must follow the
 * order of its enumerators. Nothing here changes the footprint.
 */
#include "core/model/footprint/footprint_text.h"

#include "core/foundation/style/style_text.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"

namespace quimbel {

namespace {

/// Empty past the end of the list.
QString footprintCaption(auto value, const QStringList& captions)
{
    // A new enumerator placed in the middle of an enum shifts the captions after it, so the list
    // must change with it.
    return captions.value(int(value));
}

QString yesOrNoLetter(bool value)
{
    return TexteBooleen(value, BooleanWords::ON);
}

QString padLength(int hundredths)
{
    // Lengths are stored as whole hundredths of a millimetre: 150 is formatted as 1.5.
    return ReelEnTexte(1, hundredths / 100.0) + tr("mm");
}

QString padSizeFields(const QString& side, const TDimPastille& size)
{
    // %1 occurs three times and is replaced each time, so the side "Cu" prefixes the shape, the
    // length and the height alike.
    return tr("%1.Forme=%2, %1.L=%3, %1.H=%4")
        .arg(side, TexteForme(size.Forme), padLength(size.L), padLength(size.H));
}

QString bracketedPoint(TPoint point)
{
    return QStringLiteral("[%1,%2]").arg(point.X).arg(point.Y);
}

} // namespace

QString TexteFace(TFace face)
{
    return footprintCaption(
        face, {tr("Cuivre"), tr("Composants"), tr("implantation"), tr("normal"), tr("mixte")});
}

QString TexteFace(TSetFace faces)
{
    QStringList names;
    // The faces are tested in a fixed order, so a set reads the same however it was built: fCu
    // with fCo gives "Cu+Co". An empty set gives an empty text.
    for (const TFace face : {TFace::fCu, TFace::fCo, TFace::fIm}) {
        if (faces.contains(face))
            names << footprintCaption(face, {tr("Cu"), tr("Co"), tr("Imp.")});
    }
    return names.join('+');
}

QString TexteForme(TForme shape)
{
    return footprintCaption(
        shape, {tr("Ronde"), tr("Rectangulaire"), tr("Rectangulaire arrondie"), tr("Carrée"),
                tr("Elliptique"), tr("Hexagonale"), tr("Octogonale"), tr("Rect. Excentré gauche"),
                tr("Rect. Excentré droite"), tr("Rect. Excentré bas"), tr("Rect. Excentré haut"),
                tr("Rect. arr. Excentré gauche"), tr("Rect. arr. Excentré droite"),
                tr("Rect. arr. Excentré bas"), tr("Rect. arr. Excentré haut")});
}

QString TexteSpecialHP(TSpecialHP kind)
{
    return footprintCaption(kind, {tr("Néant"), tr("Strap"), tr("Traversée"), tr("Pastille"),
                                   tr("Trou de perçage"), tr("Plan de masse"), tr("Segment"),
                                   tr("Trou positionnement")});
}

QString TexteInfoDim(const TDimPastille& size)
{
    // A shape with equal sides shows one number. Otherwise both appear, so 150 by 80 is formatted
    // from 1.5 and 0.8 with an x between them.
    const QString height = size.isEqualSided() ? QString() : " x " + ReelEnTexte(2, size.H / 100.0);
    return TexteForme(size.Forme) + ", " + ReelEnTexte(2, size.L / 100.0) + height + tr(" mm");
}

QString TexteInfoBref(const TPastille& pad)
{
    // All texts go into one arg() call, which fills the places in a single pass; a pad name that
    // contains %3 is therefore shown as it is. Chained calls would replace it.
    return tr("%1 ( Nom=%2, Face=%3 )")
        .arg(QString::number(pad.Numero), pad.Nom, TexteFace(pad.Face));
}

QString TexteInfo(const TPastille& pad, bool withPosition)
{
    // Entries are joined even when empty, so a pad without a name leaves a gap and the entries
    // after it keep their rank. The position, when asked for, comes last.
    QStringList parts{tr("Num=%1, Res=%2").arg(pad.Numero).arg(pad.Reseau),
                      footprintCaption(pad.StateR, {tr("nul"), tr("Fait")}),
                      pad.Nom,
                      tr("Gen=") + TexteGenreBroche(pad.Genre),
                      tr("Face=") + TexteFace(pad.Face),
                      tr("FIdem=") + yesOrNoLetter(pad.FaceIdem),
                      padSizeFields("Cu", pad.DimCu),
                      padSizeFields("Co", pad.DimCo),
                      padSizeFields("TP", pad.DimTP),
                      tr("Gerb=") + footprintCaption(pad.Gerber, {tr("néant"), tr("Frein Th.1"),
                                                                  tr("Frein Th.2"), tr("Noyée")}),
                      tr("DGerb=") + padLength(pad.DGerber),
                      tr("Métal=") + footprintCaption(pad.Autre.Metal, {tr("aucune"), tr("30,48µm"),
                                                                        tr("35,56µm")})};
    if (withPosition)
        parts << tr("Pos") + bracketedPoint(pad.Pos);
    return parts.join(", ");
}

QString TexteInfo(const TComposant& footprint, int code)
{
    // `Champ` counts from 1: the name, then the value, as in "R1 / 10k".
    QString text = footprint.Champ[1].Text + " / " + footprint.Champ[2].Text;
    // Straps, feed-throughs and positioning holes also show their ID.
    if (footprint.IsTraversee() || footprint.IsStrap() || footprint.IsTrouP())
        text += tr(" [ID=%1]").arg(footprint.Divers.ID);
    // The file name appears only for code 1, and only if there is one; other codes give the text
    // without it.
    if (code == 1 && !footprint.Divers.NomFichier.isEmpty())
        text += " ( " + footprint.Divers.NomFichier + " )";
    return text;
}

QString TexteDiversInfo(const TComposant& footprint)
{
    const TComposant::TDivers& data = footprint.Divers;
    const QStringList parts{tr("ID=%1").arg(data.ID),
                            tr("Plac.=") + TexteFace(data.Face),
                            tr("ResI=%1, Prix=%2").arg(data.ReserveI).arg(data.Prix),
                            data.NomFichier,
                            data.NomType,
                            data.Designator,
                            TexteSpecialHP(data.Special),
                            tr("Orient.=%1").arg(data.Trf[0]),
                            tr("Miroir2D=") + yesOrNoLetter(data.Trf[1] != 0),
                            data.Fabriquant,
                            data.Image,
                            data.Commentaire,
                            tr("Texte visible=") + yesOrNoLetter(data.TexteVisible)};
    return parts.join(", ");
}

QString TexteChampInfo(const TComposant& footprint, int number)
{
    // `number` runs from 1 to `fieldCount`, so the caller must not pass a zero-based index.
    const TChamp& field = footprint.Champ[number];
    return tr("%1, vis.=%2, Pos.=%3, %4")
        .arg(field.Text, yesOrNoLetter(field.Visible), bracketedPoint(field.Pos),
             TexteInfoPolice(field.Police));
}

QStringList InfoTrouPercage(const TComposant& footprint, int diameter)
{
    QStringList lines;
    for (const TPastille& pad : footprint.LPa) {
        // Only the length of the hole is compared, and exactly: 80 finds holes of 0.8 mm but not
        // 81. The height plays no part, so an elongated hole is listed under its length. Each
        // matching pad gives a line, and no match gives an empty list.
        if (pad.DimTP.L == diameter)
            lines << tr("Composant: %1, Pastille: %2")
                         .arg(footprint.Champ[1].Text, QString::number(pad.Numero));
    }
    return lines;
}

} // namespace quimbel
