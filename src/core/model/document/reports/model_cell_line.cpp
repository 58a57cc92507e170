/*
 * Keeps a generator's model cell as text and reads it back. `ModelCellLine::fields` serves both
 * directions, so reading and writing cannot disagree on order; horizontal alignment travels apart,
 * in its own text.
 */
#include "core/model/document/reports/model_cell_line.h"

#include "core/foundation/line_format/line_reader.h"
#include "core/foundation/line_format/line_writer.h"
#include "core/foundation/text/number_parsing.h"

namespace quimbel {
namespace {

constexpr int layoutSideMargin = 200;

struct ModelCellLine {
    TAlignV AlignV = TAlignV::avCentre;
    Sides<int> Marge{0, 0, layoutSideMargin, layoutSideMargin};

    static void fields(auto& line, auto& self)
    {
        line(self.AlignV);
        line.reserved();
        line(self.Marge.H, self.Marge.B, self.Marge.D, self.Marge.G);
        line.reserved();
        line.reserved();
    }
};

} // namespace

TCase LireCaseModele(const QString& line, const QString& alignment)
{
    ModelCellLine read;
    if (!line.isEmpty()) {
        try {
            LineReader{line}(read);
        } catch (const FormatError&) {
            // The error may come after some fields were read, so all of them return to their
            // defaults.
            read = {};
        }
    }
    TCase cell;
    cell.AlignV = read.AlignV;
    cell.Marge = read.Marge;
    cell.ZText.AlignH = LireEntier(alignment).value_or(alignLeft);
    return cell;
}

QString TexteCaseModele(const TCase& cell)
{
    return toLine(ModelCellLine{cell.AlignV, cell.Marge});
}

} // namespace quimbel
