/*
 * Writes out where the objects of a schematic lie, and keeps the automatic texts of its folio
 * references up to date. Descriptions are built from `placeOf` and the object's own information
 * text. An automatic side shows the position of the opposite side, worked out by
 * `referenceSideText` both for a single reference in hand and for the refresh of the list. These
 * texts go stale when positions or folios change, until a refresh runs.
 */
#include "core/model/schematic/schematic_texts.h"

#include "core/model/document/folio_text.h"
#include "core/model/document/position_text.h"
#include "core/model/schematic/schematic.h"
#include "core/model/symbol/operations/descriptions.h"

#include <utility>

namespace quimbel {

namespace {

QString placeOf(const TSchema& schema, TPoint point, int folio, TSetAffPosition parts)
{
    return PositionPoint(schema, point, folio, 1, parts);
}

// Gives "F", the place of side 1, " <> F", the place of side 2, then a colon and the reference's
// own information. Each place is taken on that side's own folio.
QString describeReference(const TSchema& schema, const TRenvoiFolio& reference,
                          TSetAffPosition parts, int code)
{
    const auto side = [&](int number) {
        return 'F' + placeOf(schema, reference.R[number].Pos, reference.folioOf(number), parts);
    };
    return side(1) + " <> " + side(2) + ": " + reference.TexteInfo({}, {}, code);
}

/// What a side whose text is automatic shows: where the other side is.
QString referenceSideText(const TSchema& schema, const TRenvoiFolio& reference, int side,
                          TSetAffPosition parts)
{
    // Swaps the sides: 3 - 1 gives 2, and 3 - 2 gives 1.
    const int other = 3 - side;
    const int folio = reference.folioOf(other);
    if (schema.FolioValide(folio))
        return PositionPoint(schema, reference.R[other].Pos, folio, 2, parts);
    // The message names the end that cannot be reached: side 1 reports an invalid arrival folio,
    // side 2 an invalid departure folio.
    return other == 2 ? tr("Folio Arrivée non valide") : tr("Folio Depart non valide");
}

/// Lends the reference for writing only when one of its texts must change, so that undo looks
/// again only at the references that a change of folios moved.
void refreshReference(TSchema& schema, const TRenvoiFolio& reference, TSetAffPosition parts)
{
    for (const int side : {1, 2}) {
        if (!reference.R[side].IsAuto)
            continue;
        // The text depends on the other side's position and folio, not on its text, so updating
        // side 1 first does not affect side 2.
        QString text = referenceSideText(schema, reference, side, parts);
        if (text != reference.R[side].Text)
            schema.ListR.change(reference).R[side].Text = std::move(text);
    }
}

} // namespace

QString PositionObjet(const TSchema& schema, const TAvecFolio& object, TSetAffPosition parts)
{
    const auto place = [&](TPoint point) { return placeOf(schema, point, object.Folio, parts); };
    const auto heading = [&](TPoint point) { return 'F' + place(point) + ": "; };
    const QString folio = TexteFolio(schema, object.Folio, TCodeFormatFolio::f_2p);

    if (const auto* symbol = dynamic_cast<const TSymbole*>(&object))
        return heading(symbol->Centre()) + TexteInfo_sansGNF(*symbol, 7);
    if (const auto* wire = dynamic_cast<const TFilBus*>(&object)) {
        return heading(wire->PointMilieu()) + wire->TexteInfo(1) + " ( " + place(wire->A1) + " / " +
               place(wire->A2) + " )";
    }
    // Handled without `heading`, which knows `object.Folio` alone, whereas a reference has two
    // folios to name.
    if (const auto* reference = dynamic_cast<const TRenvoiFolio*>(&object))
        return describeReference(schema, *reference, parts, 1);
    if (const auto* number = dynamic_cast<const TNumero*>(&object))
        return heading(number->Pos) + number->TexteInfo(folio, 1);
    if (const auto* entry = dynamic_cast<const TEntreCable*>(&object))
        return heading(entry->A1) + entry->TexteInfo(folio, 2);
    // A cable gives its bare place, without the "F" or any information, and
    // `TexteInfo_NotationCable` builds on that by adding a colon and the notation.
    if (const auto* cable = dynamic_cast<const TDefCable*>(&object))
        return place(cable->A1);
    return {};
}

// A designator "W1" with "3G1.5" in `Champ[1]` gives "W1 ( 3G1.5 )", and with an empty field just
// "W1".
QString TexteInfo_DefCable(const TDefCable& cable)
{
    const QString& field = cable.Champ[1].Text;
    return field.isEmpty() ? cable.Repere.Text : cable.Repere.Text + " ( " + field + " )";
}

QString TexteInfo_NotationCable(const TSchema& schema, const QString& designator)
{
    // Several definitions may share a designator: each adds its place and notation, in list order,
    // separated by commas. The match is exact, including letter case, and without one the result
    // is empty.
    QStringList parts;
    for (const TDefCable& cable : schema.ListDCa) {
        if (cable.Repere.Text == designator)
            parts << PositionObjet(schema, cable, {rVe, rHo}) + ": " + cable.Brin.Notation;
    }
    return parts.join(", ");
}

QString TexteInfo_RenvoiFolio(const TSchema& schema, const TRenvoiFolio& reference)
{
    const int code = reference.IsTypeStandard() ? 1 : 20;
    return describeReference(schema, reference, schema.Dive0.AffRenvoiF_Std, code);
}

QString TexteInfo_Numero(const TSchema& schema, const TNumero& number, int code)
{
    const QString place = placeOf(schema, number.Pos, number.Folio, {rVe, rHo});
    // Code 1 gives the place, code 2 the place followed by the number's text, and any other code
    // an empty text.
    return code == 1 ? place : code == 2 ? place + ' ' + number.Text : QString();
}

// Writes straight into the reference it is given, which need not be in the schematic's list, and
// shows the parts that the caller chooses. Sides with a text of their own are not touched.
void PositionRenvoiFolio(const TSchema& schema, TRenvoiFolio& reference, TSetAffPosition parts)
{
    for (const int side : {1, 2}) {
        if (reference.R[side].IsAuto)
            reference.R[side].Text = referenceSideText(schema, reference, side, parts);
    }
}

void ActualiserPositionRenvoiFolio(TSchema& schema)
{
    const TSetAffPosition parts = schema.Dive0.AffRenvoiF_Std;
    // Reading through the const list asks for no write access; `refreshReference` requests it for
    // a reference whose text really differs.
    for (const TRenvoiFolio& reference : std::as_const(schema.ListR))
        refreshReference(schema, reference, parts);
}

void ActualiserPositionRenvoiFolio(TSchema& schema, const TSetFolio& folios)
{
    const TSetAffPosition parts = schema.Dive0.AffRenvoiF_Std;
    for (const TRenvoiFolio* reference : std::as_const(schema.ListR).GarderSelonFolio(folios))
        refreshReference(schema, *reference, parts);
}

} // namespace quimbel
