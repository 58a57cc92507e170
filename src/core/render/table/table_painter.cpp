/*
 * Paints a table's title, then cell by cell the text and its borders; ghost ink drops the cell
 * texts but keeps the borders.
 */
#include "core/render/table/table_painter.h"

#include "core/model/table/table.h"
#include "core/render/drawing/drawing_painter.h"
#include "core/render/drawing/text_painter.h"

namespace quimbel {

void paint(const PaintContext& context, const TTableau& table, Pass pass)
{
    if (pass != Pass::Graphics && table.Titre.Visible)
        paint(context, table.Titre.Text);
    if (pass == Pass::Texts)
        return;

    for (const TCase& cell : table.ListCase) {
        if (context.ink != Ink::Ghost)
            paint(context, cell.ZText);
        // Borders follow the text of their cell, so they lie over it.
        for (const TSens side : cellSides)
            paint(context, cell.Bordure[side]);
    }
}

} // namespace quimbel
