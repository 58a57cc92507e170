/*
 * Lays a frame and a grid of inner lines over a table drawn with loose lines, then reads the texts
 * inside it into the cells of a worksheet. definir sets the frame, counts rows and columns from
 * the drawing lines that span it, places that many evenly spaced lines and moves them onto the
 * ones found. Extraire finds the cell of a text from the positions of those lines, so the counts
 * and the lines have to stay in step.
 */
#include "core/model/drawing_import/extracted_table.h"

#include "core/formats/workbook/workbook.h"
#include "core/model/text/text.h"

#include <QRegularExpression>

#include <algorithm>

namespace quimbel {
namespace {

constexpr int longestSheetName = 31;

bool within(int value, int low, int high)
{
    return low <= value && value <= high;
}

// Counts the positions at or below the value, so a value lying on a line belongs to the cell after
// it: among 30, 10 and 20, the value 20 gives 2 and 5 gives 0. The vector is a copy, which leaves
// the caller's order alone.
int sortedIndex(std::vector<int> positions, int value)
{
    std::ranges::sort(positions);
    return int(std::ranges::upper_bound(positions, value) - positions.begin());
}

} // namespace

QString sheetNameFrom(const QString& text)
{
    QString name = text;
    // Removed before the cut, so that forbidden characters do not use up the length. Trimming
    // comes last to drop a space left at the cut; the result may be empty.
    name.remove(QRegularExpression(QStringLiteral(R"([\[\]:*?/\\])")));
    return name.left(longestSheetName).trimmed();
}

TDessinDsT TTableauExtrait::gridLine(TPoint from, TPoint to) const
{
    TTraitStyle style;
    style.ColorT = couleur();
    style.Width = gridWidth;
    return TDessinDsT(0, TDessinSansTexte::dst_lign, from, to, style);
}

void TTableauExtrait::definir(const TDessinDsT& frame, const TListDst& drawings, int detection)
{
    // Read before Cadre is overwritten, so the table keeps its colour instead of taking that of
    // the new frame.
    const TColor color = couleur();
    Defini = true;
    Cadre = frame;
    Cadre.Tipe = TDessinSansTexte::dst_rect;
    Cadre.Ordonner();
    Cadre.Style.ColorT = color;
    Cadre.Style.Width = frameWidth;
    Cadre.Style.BrushInt = TBrushStyle::bsClear;

    const auto rows = ExtraireLigneH(drawings, detection);
    const auto columns = ExtraireLigneV(drawings, detection);
    // The outer sides count among the spanning lines, so 4 lines make 3 rows. A single line makes
    // 0 rows, and then no inner line is placed.
    NbLigne = rows.empty() ? defaultRows : int(rows.size()) - 1;
    NbColonne = columns.empty() ? defaultColumns : int(columns.size()) - 1;
    // Must come before the synchronising calls, which move existing lines but add none.
    PlacerLigne();
    if (!rows.empty())
        SynchroniserLigneH(rows);
    if (!columns.empty())
        SynchroniserLigneV(columns);
}

void TTableauExtrait::PlacerLigne()
{
    PlacerLigneH();
    PlacerLigneV();
}

void TTableauExtrait::PlacerLigneH()
{
    LigneH.clear();
    if (NbLigne <= 0)
        return;
    const TTaille box = Cadre.CalculerTaille();
    // The division drops the remainder, which goes to the last row: a height of 100 in 3 rows
    // gives a step of 33 and lines at 33 and 66 below the top.
    const int step = Cadre.TailleV() / NbLigne;
    for (int row = 1; row < NbLigne; ++row) {
        const int y = box.Ymin + row * step;
        LigneH.push_back(gridLine({box.Xmin, y}, {box.Xmax, y}));
    }
}

void TTableauExtrait::PlacerLigneV()
{
    LigneV.clear();
    if (NbColonne <= 0)
        return;
    const TTaille box = Cadre.CalculerTaille();
    const int step = Cadre.TailleH() / NbColonne;
    for (int column = 1; column < NbColonne; ++column) {
        const int x = box.Xmin + column * step;
        LigneV.push_back(gridLine({x, box.Ymin}, {x, box.Ymax}));
    }
}

// Only the ends follow the frame. Rows keep their Y and columns their X, so Valide can turn false
// after a move.
void TTableauExtrait::ReplacerLigne()
{
    const TTaille box = Cadre.CalculerTaille();
    for (TDessinDsT& line : LigneV) {
        line.A1.Y = box.Ymin;
        line.A2.Y = box.Ymax;
    }
    for (TDessinDsT& line : LigneH) {
        line.A1.X = box.Xmin;
        line.A2.X = box.Xmax;
    }
}

// The pointers returned lead into `drawings` and last only as long as its elements stay in place.
std::vector<const TDessinDsT*> TTableauExtrait::ExtraireLigneH(const TListDst& drawings,
                                                               int detection) const
{
    const TTaille box = Cadre.CalculerTaille();
    std::vector<const TDessinDsT*> found;
    for (const TDessinDsT& line : drawings) {
        if (!line.IsLigneHori())
            continue;
        const int left = std::min(line.A1.X, line.A2.X);
        const int right = std::max(line.A1.X, line.A2.X);
        // Each end is tested by itself, so a side drawn in two halves is not found. The comparison
        // is strict: a detection of 0 finds nothing, even an exact fit.
        if (std::abs(left - box.Xmin) < detection && std::abs(right - box.Xmax) < detection &&
            within(line.A1.Y, box.Ymin, box.Ymax))
            found.push_back(&line);
    }
    std::ranges::stable_sort(found, {}, [](const TDessinDsT* line) { return line->A1.Y; });
    return found;
}

std::vector<const TDessinDsT*> TTableauExtrait::ExtraireLigneV(const TListDst& drawings,
                                                               int detection) const
{
    const TTaille box = Cadre.CalculerTaille();
    std::vector<const TDessinDsT*> found;
    for (const TDessinDsT& line : drawings) {
        if (!line.IsLigneVerti())
            continue;
        const int top = std::min(line.A1.Y, line.A2.Y);
        const int bottom = std::max(line.A1.Y, line.A2.Y);
        if (std::abs(top - box.Ymin) < detection && std::abs(bottom - box.Ymax) < detection &&
            within(line.A1.X, box.Xmin, box.Xmax))
            found.push_back(&line);
    }
    // Sorted from left to right because SynchroniserLigneV pairs lines by index. Two lines at the
    // same X both count and make a column of no width.
    std::ranges::stable_sort(found, {}, [](const TDessinDsT* line) { return line->A1.X; });
    return found;
}

// Spanning lines at Y 0, 30, 50 and 90 move the two inner rows to 30 and 50; the last one is left
// over as the bottom side.
void TTableauExtrait::SynchroniserLigneH(const std::vector<const TDessinDsT*>& spanning)
{
    // The first spanning line is the frame's top side.
    for (int index = 0; index < LigneH.size() && index + 1 < int(spanning.size()); ++index)
        LigneH[index].A1.Y = LigneH[index].A2.Y = spanning[index + 1]->A1.Y;
}

void TTableauExtrait::SynchroniserLigneV(const std::vector<const TDessinDsT*>& spanning)
{
    for (int index = 0; index < LigneV.size() && index + 1 < int(spanning.size()); ++index)
        LigneV[index].A1.X = LigneV[index].A2.X = spanning[index + 1]->A1.X;
}

bool TTableauExtrait::Valide() const
{
    const TTaille box = Cadre.CalculerTaille();
    const bool rowsInside = std::ranges::all_of(LigneH, [&](const TDessinDsT& line) {
        return within(line.A1.Y, box.Ymin, box.Ymax) && within(line.A2.Y, box.Ymin, box.Ymax);
    });
    return rowsInside && std::ranges::all_of(LigneV, [&](const TDessinDsT& line) {
               return within(line.A1.X, box.Xmin, box.Xmax) &&
                      within(line.A2.X, box.Xmin, box.Xmax);
           });
}

// The frame is not checked: a point above every line gives 0, one below them all gives the number
// of lines.
int TTableauExtrait::GetLigne(TPoint point) const
{
    std::vector<int> ys;
    for (const TDessinDsT& line : LigneH)
        ys.push_back(line.A1.Y);
    return sortedIndex(std::move(ys), point.Y);
}

int TTableauExtrait::GetColonne(TPoint point) const
{
    std::vector<int> xs;
    for (const TDessinDsT& line : LigneV)
        xs.push_back(line.A1.X);
    return sortedIndex(std::move(xs), point.X);
}

void TTableauExtrait::ModifierCouleur(TColor color)
{
    // Lines placed later take their colour from the frame through couleur, so it has to change
    // along with them.
    Cadre.Style.ColorT = color;
    for (TDessinDsT& line : LigneH)
        line.Style.ColorT = color;
    for (TDessinDsT& line : LigneV)
        line.Style.ColorT = color;
}

Workbook TTableauExtrait::Extraire(const TListTexte& texts, const QString& sheetName) const
{
    Workbook workbook;
    Worksheet& sheet = workbook.addSheet(sheetName);
    // Every cell is set first, so those that receive no text exist as well.
    for (int row = 0; row < NbLigne; ++row) {
        for (int column = 0; column < NbColonne; ++column)
            sheet.setCell(column, row, {});
    }
    sheet.rowCount = std::max(NbLigne, 0);
    sheet.columnCount = std::max(NbColonne, 0);
    const TTaille box = Cadre.CalculerTaille();
    for (const TTexte& text : texts) {
        if (!within(text.Pos.X, box.Xmin, box.Xmax) || !within(text.Pos.Y, box.Ymin, box.Ymax))
            continue;
        const int row = GetLigne(text.Pos);
        const int column = GetColonne(text.Pos);
        // Keeps the write inside the sheet when the counts and the lines disagree. With 0 rows,
        // GetLigne still gives 0, and the text is skipped here.
        if (row < NbLigne && column < NbColonne)
            sheet.setCell(column, row, {text.Text[0]});
    }
    return workbook;
}

} // namespace quimbel
