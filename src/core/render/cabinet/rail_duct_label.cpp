/*
 * Draws a label from its stored text, position, font and alignment, with the settings' text factor
 * applied.
 */
#include "core/render/cabinet/rail_duct_label.h"

#include "core/render/canvas/placed_text.h"

namespace quimbel {

void DessinerChampRG(const PaintContext& context, const TChamp& label)
{
    drawText(context, {label.Text, toPointF(label.Pos), label.Police, label.AlignH,
                       context.settings.CoefTexte});
}

} // namespace quimbel
