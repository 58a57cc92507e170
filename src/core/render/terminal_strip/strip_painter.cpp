/*
 * Draws a terminal strip: the graphics pass paints its two lists of drawings, the texts pass its
 * name, the texts of its levels and, on screen if the setting asks for it, crosses on the
 * connection points. A strip that is not drawn gives nothing in either pass.
 */
#include "core/render/terminal_strip/strip_painter.h"

#include "core/model/terminal_strip/layout/level_texts.h"
#include "core/model/terminal_strip/terminal_strip.h"
#include "core/render/canvas/shapes.h"
#include "core/render/drawing/drawing_painter.h"
#include "core/render/drawing/text_painter.h"

namespace quimbel {
namespace {

// Marks both points, A1 and A2, of every level, in the colour of the terminals' outline but with a
// fixed width.
void paintConnectionPoints(const PaintContext& context, const TBornier& strip)
{
    constexpr double reach = 100;
    const Stroke stroke{strip.Dim.Borne.Trait.ColorT, 20};
    for (const TBorne& terminal : strip.LBorne) {
        for (const TEtageBorne& level : terminal.levels()) {
            drawCross(context, toPointF(level.A1), reach, stroke);
            drawCross(context, toPointF(level.A2), reach, stroke);
        }
    }
}

void paintStripTexts(const PaintContext& context, const TBornier& strip)
{
    // The name comes before the ink test, so it is passed on even in ghost ink, which drops the
    // level texts and the crosses.
    paint(context, strip.Nom);
    if (context.ink == Ink::Ghost)
        return;
    for (const TChamp& text : levelTexts(strip)) {
        PlacedText placed{text.Text, toPointF(text.Pos), levelOrUpright(text.Police), text.AlignH,
                          context.settings.CoefTexte};
        // CAD files keep a terminal's number and place as one-line texts, as free texts are.
        placed.freeText = true;
        drawText(context, placed);
    }
    if (context.screenItems && context.settings.Bornier_Liaison)
        paintConnectionPoints(context, strip);
}

} // namespace

void paint(const PaintContext& context, const TBornier& strip, Pass pass)
{
    if (!strip.isDrawn())
        return;
    if (pass != Pass::Texts) {
        // Pointers let one loop serve both lists without copying them; LDstBor comes second and so
        // lies on top.
        for (const auto* drawings : {&strip.LDstEnt, &strip.LDstBor}) {
            for (const TDessinDsT& drawing : *drawings)
                paint(context, drawing);
        }
    }
    if (pass != Pass::Graphics)
        paintStripTexts(context, strip);
}

} // namespace quimbel
