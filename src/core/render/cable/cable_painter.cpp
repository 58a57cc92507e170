/*
 * Paints a cable in three steps: its shapes through a visitor, its own texts, then a tick and a
 * name for each core. Ghost ink drops the texts and names but keeps shapes and ticks. The
 * designator and the fields are placed by separate functions that need only the paint options, and
 * that replace link codes by the values the resolver returns.
 */
#include "core/render/cable/cable_painter.h"

#include "core/model/cable/cable_drawing.h"
#include "core/model/product/text_code.h"
#include "core/render/canvas/shapes.h"
#include "core/render/symbol/symbol_painter.h"
#include "core/render/text_resolver.h"

namespace quimbel {
namespace {

// One overload for each kind of shape, as `std::visit` requires: a new kind does not compile until
// it has one here.
struct CableShapePainter {
    const PaintContext& context;
    const TTraitStyle& style;

    // Only segments and shields ask for a pattern; the other outlines are solid whatever the
    // cable's line style.
    Stroke stroke(TStyloStyle pattern = TStyloStyle::pSolid) const
    {
        return {style.ColorT, style.Width * context.settings.CoefTraitFixe, pattern};
    }

    void operator()(const cable_shape::Segment& segment) const
    {
        drawLine(context, toPointF(segment.from), toPointF(segment.to), stroke(style.StyleL));
    }

    void operator()(const cable_shape::Line& line) const
    {
        drawLine(context, toPointF(line.from), toPointF(line.to), stroke());
    }

    void operator()(const cable_shape::Arc& arc) const
    {
        drawArc(context,
                {toPointF(arc.centre), double(arc.radius), double(arc.start), double(arc.sweep)},
                stroke());
    }

    void operator()(const cable_shape::Box& box) const
    {
        // The paper fill hides what earlier shapes drew beneath the box, so the order of the
        // shapes matters.
        drawRoundedRectangle(context, toRectF(box.box.Min(), box.box.Max()), box.radius, stroke(),
                             Fill::paper());
    }

    void operator()(const cable_shape::Shield& shield) const
    {
        const QRectF box = toRectF(shield.box.Min(), shield.box.Max());
        // CAD drawings round a shield's corners half as much as the screen does.
        const int cadDivisor = context.strokeSink ? 2 : 1;
        // A stored radius of 8 is drawn as 4 when a stroke sink is set. A shield without a radius
        // becomes the ellipse that fills its box.
        if (shield.cornerRadius)
            drawRoundedRectangle(context, box, *shield.cornerRadius / cadDivisor,
                                 stroke(TStyloStyle::pPoint1));
        else
            drawEllipse(context, box, stroke(TStyloStyle::pPoint1));
    }

    void operator()(const cable_shape::Pad& pad) const
    {
        // A core's pad takes its colour from the settings; any other pad is fuchsia.
        drawRectangle(context, squareAround(toPointF(pad.centre), pad.reach), {style.ColorT},
                      Fill::solid(pad.ofCore ? context.settings.CouleurBroche : clFuchsia));
    }
};

PlacedText asStored(const PaintOptions& options, const TChamp& text)
{
    return {text.Text, toPointF(text.Pos), levelOrUpright(text.Police), text.AlignH,
            options.settings.CoefTexte};
}

/// A link that fails shows its error, after its own code if that is wanted.
QString workbookText(const PaintOptions& options, const QString& link, bool codeBeforeError)
{
    // For a link L that fails with the text E, the result is "L:E" when the code is wanted and "E"
    // when it is not. Without an answer from the resolver, the link itself is shown.
    const auto value = resolverOf(options).cell(link);
    if (!value)
        return link;
    return value->failed && codeBeforeError ? link + ':' + value->text : value->text;
}

void paintCableTexts(const PaintContext& context, const TDefCable& cable)
{
    if (cable.Repere.Visible)
        drawText(context, placedDesignator(context, cable));
    // Fields are indexed from 1, so the upper bound is included.
    for (int field = 1; field <= TDefCable::fieldCount; ++field) {
        if (cable.Champ[field].Visible)
            drawText(context, placedField(context, cable, field));
    }
    // Product texts need all three: screen items in the context, the setting, and normal ink.
    if (context.screenItems && context.settings.CableDef_Produits && context.ink == Ink::Normal)
        DessinerTexteProduit(context, cable.LPd, cable.Repere, fsBold);
}

} // namespace

PlacedText placedDesignator(const PaintOptions& options, const TDefCable& cable)
{
    PlacedText placed = asStored(options, cable.Repere);
    // The position that the cable works out replaces the stored one, and a visible frame also
    // overrides the stored alignment.
    placed.anchor = toPointF(cable.PositionRepere());
    if (cable.Cadre.Visible)
        placed.align = alignCentre;

    // The code is read from the stored text, before any branch replaces it.
    const TCodeTexte code = CodeTexteDe(placed.text);
    if (isSpreadsheetLink(code))
        placed.text = workbookText(options, placed.text, true);
    else if (code == TCodeTexte::tcErreur)
        placed.text += ':' + tr("Erreur XLS(Syntaxe)");
    return placed;
}

PlacedText placedField(const PaintOptions& options, const TDefCable& cable, int field)
{
    PlacedText placed = asStored(options, cable.Champ[field]);
    const TCodeTexte code = CodeTexteDe(placed.text);
    // A link of the name kind shows its error alone; other workbook links keep their code in front
    // of it.
    if (isSpreadsheetLink(code))
        placed.text = workbookText(options, placed.text, code != TCodeTexte::tcLienXLSNom);
    else if (code == TCodeTexte::tcChampBDD)
        placed.text = resolverOf(options).cableField(cable, field).text;
    return placed;
}

// Cores come last, so their ticks and names lie over the shapes and the cable's texts.
void paint(const PaintContext& context, const TDefCable& cable)
{
    const CableShapePainter shapePainter{context, cable.Trait};
    const bool withTexts = context.ink != Ink::Ghost;
    for (const CableShape& shape : cableShapes(cable))
        std::visit(shapePainter, shape);
    if (withTexts)
        paintCableTexts(context, cable);

    for (const CoreMark& core : coreMarks(cable)) {
        // Calls the visitor directly, so a tick gets the same stroke as a shape of its type.
        if (core.tick)
            shapePainter(*core.tick);
        if (withTexts)
            drawText(context,
                     {core.name, toPointF(core.textAnchor), levelOrUpright(cable.Brin.Police),
                      alignLeft, context.settings.CoefTexte});
    }
}

} // namespace quimbel
