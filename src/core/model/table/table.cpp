/*
 * Keeps a grid of cells in step with its column and row sizes. `DefinirDim` stores the sizes;
 * `CreerCases` or `Positionner` then turns them and the origin into the corners of the cells, and
 * `Positionner` places the title too. Moves, scalings, mirrors and turns are passed to the origin,
 * the title and the cells in turn, so that the three stay together. Cells are found by their grid
 * position, with a shortcut for the order in which `CreerCases` makes them. The list of tables
 * adds sorting, counting and comparison.
 */
#include "core/model/table/table.h"

#include "core/foundation/geometry/rectangle.h"
#include "core/foundation/geometry/transform.h"
#include "core/foundation/text/number_text.h"
#include "core/model/object/fonts.h"

#include <utility>

namespace quimbel {

namespace {

int sizeAt(const TListInteger& sizes, int index)
{
    // A cell whose position lies outside the grid raises an error here instead of reading past the
    // list.
    if (index < 0 || index >= std::ssize(sizes))
        throwBadIndex(index);
    return sizes[index];
}

/// The column or row that holds this offset; -1 past the last one.
int indexAtOffset(const TListInteger& sizes, int offset)
{
    // The sum is kept in 64 bits so that large sizes cannot overflow it. An end belongs to the
    // next band: with sizes 100 and 200, offset 99 gives 0, offset 100 gives 1 and offset 300
    // gives -1.
    std::int64_t end = 0;
    for (int index = 0; index < std::ssize(sizes); ++index) {
        end += sizes[index];
        if (offset < end)
            return index;
    }
    return -1;
}

QString gridSizeText(int columns, int rows)
{
    return QStringLiteral("%1 %2,  %3 %4")
        .arg(columns)
        .arg(AccorderPluriel(tr("Colonne"), columns).toLower())
        .arg(rows)
        .arg(AccorderPluriel(tr("Ligne"), rows).toLower());
}

} // namespace

TTableau::TTableau(int folio, TNatureObjet nature) : NatureObjet(nature)
{
    Titre.Text.Text[0] = tr("Tableau");
    SetFolio(folio);
}

void TTableau::DefinirTableau(int columns, int rows, int width, int height)
{
    // The counts must be stored first, because `DefinirDim(width, height)` reads them to know how
    // many sizes to make.
    Colonne.Nombre = columns;
    Ligne.Nombre = rows;
    DefinirTableau(width, height);
}

void TTableau::DefinirTableau(int width, int height)
{
    DefinirDim(width, height);
    CreerCases();
}

void TTableau::DefinirTableau(TListInteger widths, TListInteger heights, bool createCells)
{
    DefinirDim(std::move(widths), std::move(heights));
    if (createCells)
        CreerCases();
}

void TTableau::DefinirDim(int width, int height)
{
    // A negative count gives an empty axis rather than an impossible list length.
    DefinirDim(TListInteger(std::max(Colonne.Nombre, 0), width),
               TListInteger(std::max(Ligne.Nombre, 0), height));
}

void TTableau::DefinirDim(TListInteger widths, TListInteger heights)
{
    Colonne.LDim = std::move(widths);
    Ligne.LDim = std::move(heights);
    SynchroniserNombres();
}

void TTableau::SynchroniserNombres()
{
    // The size lists decide and the counts follow, so this must run after any direct change to
    // `LDim`.
    Colonne.Nombre = int(Colonne.LDim.size());
    Ligne.Nombre = int(Ligne.LDim.size());
}

void TTableau::CreerCases()
{
    ListCase.clear();
    // Column by column is the order that the shortcut in `CaseALaPos` expects. With 3 rows, the
    // cell at column 1, row 2 gets index 1 * 3 + 2 = 5.
    for (int column = 0; column < Colonne.Nombre; ++column) {
        for (int row = 0; row < Ligne.Nombre; ++row) {
            TCase& cell = ListCase.emplace_back(Folio);
            cell.Pos = {column, row};
            PositionnerCase(cell);
        }
    }
}

void TTableau::Positionner()
{
    for (TCase& cell : ListCase)
        PositionnerCase(cell);
    PositionnerTitre();
}

void TTableau::PositionnerCase(TCase& cell) const
{
    // Both sizes are looked up before the cell is touched, so a bad position throws and leaves it
    // as it was.
    const TPoint size{sizeAt(Colonne.LDim, cell.Pos.X), sizeAt(Ligne.LDim, cell.Pos.Y)};
    const TPoint corner =
        Origine + TPoint{Colonne.LDim.SommeD(cell.Pos.X), Ligne.LDim.SommeD(cell.Pos.Y)};
    cell.Positionner(corner, corner + size);
}

void TTableau::PositionnerTitre()
{
    TTexte& title = Titre.Text;
    // The title goes one font height above the grid, or starts at its bottom edge. Any other
    // vertical alignment leaves Y alone, and any other horizontal one leaves X alone.
    if (Titre.AlignV == TAlignV::avHaut)
        title.Pos.Y = checkedSub(Origine.Y, title.Police.Haut);
    else if (Titre.AlignV == TAlignV::avBas)
        title.Pos.Y = OrigineBD().Y;

    if (title.AlignH == alignLeft)
        title.Pos.X = Origine.X;
    else if (title.AlignH == alignRight)
        title.Pos.X = OrigineBD().X;
    else if (title.AlignH == alignCentre)
        title.Pos.X = checkedAdd(Origine.X, DimX() / 2);
}

void TTableau::SetFolio(int folio)
{
    // The table, its title and its cells each carry a folio of their own, so all of them must
    // change together.
    Folio = folio;
    Titre.Text.Folio = folio;
    for (TCase& cell : ListCase)
        cell.SetFolio(folio);
}

TCase* TTableau::CaseALaPos(int column, int row)
{
    // The cast only takes off the const added by `as_const`, since this table is not const.
    return const_cast<TCase*>(std::as_const(*this).CaseALaPos(column, row));
}

const TCase* TTableau::CaseALaPos(int column, int row) const
{
    const TPoint position{column, row};
    // Grids are made column by column, so the cell is usually found without a search.
    const std::int64_t usual = std::int64_t{column} * Ligne.Nombre + row;
    // The position must be compared even when the index is in range: with 3 rows, column 0 and row
    // 3 give index 3, which holds the cell at column 1, row 0.
    if (usual >= 0 && usual < std::ssize(ListCase) && ListCase[usual].Pos == position)
        return &ListCase[usual];

    // The search serves grids whose order has changed, such as after an insertion, which appends
    // its cells. The pointer is valid only until `ListCase` grows or shrinks.
    const auto found = std::ranges::find(ListCase, position, &TCase::Pos);
    return found == ListCase.end() ? nullptr : &*found;
}

TCase* TTableau::PointDansCase(TPoint point)
{
    const TPoint offset = point - Origine;
    // Past the last column or row the index is -1, which matches no cell of the grid, so the
    // result is null.
    return CaseALaPos(indexAtOffset(Colonne.LDim, offset.X), indexAtOffset(Ligne.LDim, offset.Y));
}

TTaille TTableau::CalculerTaille() const
{
    // The union starts from `none()` so that the default box does not count as a part of it. The
    // title is not included.
    TTaille box = ListCase.empty() ? TTaille() : TTaille::none();
    for (const TCase& cell : ListCase)
        box = UnionTailles(box, cell.CalculerTaille());
    return box;
}

QString TTableau::TexteInfo(int code, int columns, int rows) const
{
    const QString& title = Titre.Text.Text[0];
    switch (code) {
    case 1:
        return tr("Tableau: ") + (title.isEmpty() ? QString() : title + ", ") +
               gridSizeText(Colonne.Nombre, Ligne.Nombre);
    case 2:
        return tr("[ Nature: %1 ]").arg(NomNatureObjet(NatureObjet));
    case 3:
        return tr("Tableau: ") + gridSizeText(columns, rows);
    default:
        return {};
    }
}

void TTableau::Agrandir(double Coef, bool Plus, TDirHV direction)
{
    Titre.Text.Agrandir(Coef, Plus, direction);
    AgrandirPoint(Origine, Plus, Coef);
    for (TCase& cell : ListCase)
        cell.Agrandir(Coef, Plus, direction);
    // The sizes must grow by the same factor as the cells, because a later `Positionner` computes
    // the corners anew from them.
    Colonne.LDim.Agrandir(Coef, Plus);
    Ligne.LDim.Agrandir(Coef, Plus);
}

bool TTableau::DansRectangle(TPoint A1, TPoint A2) const
{
    // Two opposite corners are enough for an upright grid. The title is not tested.
    return PointDansRectangle(OrigineHG(), A1, A2) && PointDansRectangle(OrigineBD(), A1, A2);
}

void TTableau::Deplacer(TPoint Dep)
{
    Origine += Dep;
    Titre.Text.Deplacer(Dep); // A title that is neither above nor below is placed by hand.
    PositionnerTitre();
    for (TCase& cell : ListCase)
        cell.Deplacer(Dep);
}

void TTableau::Miroir2D(TPoint Paxe, bool Hori)
{
    MiroirPoint(Origine, Paxe, Hori);
    Titre.Text.Miroir2D(Paxe, Hori);
    for (TCase& cell : ListCase)
        cell.Miroir2D(Paxe, Hori);
}

void TTableau::Tourner(TPoint Paxe, int Angle)
{
    TournerPoint(Origine, Paxe, Angle);
    Titre.Text.Tourner(Paxe, Angle);
    for (TCase& cell : ListCase)
        cell.Tourner(Paxe, Angle);
}

void TTableau::visitFonts(const FontVisitor& visit)
{
    const QString nature = tr("Tableau ") + Titre.Text.Text[0];
    visit({Titre.Text.Police, nature, tr("Titre"), Titre.Text.Pos});
    for (TCase& cell : ListCase) {
        // `constFirst` must not be called on an empty list, so emptiness is tested before it.
        const QString text = cell.IsVide() ? tr("case vide") : cell.ZText.Line.constFirst();
        const QString info = tr("Case") + TexteCoordonnees(cell.Pos) + ": " + text;
        visit({cell.ZText.Police, nature, info, cell.ZText.Pos});
    }
}

void TListTab::TrierSelonOrdre(int code)
{
    if (code != 1)
        return;
    sort([](const TTableau& a, const TTableau& b) {
        // The folio decides first: a table at Y 500 on folio 1 comes before one at Y 100 on folio
        // 2.
        return std::pair(a.Folio, a.Origine.Y) < std::pair(b.Folio, b.Origine.Y);
    });
}

int TListTab::Nombre(TNatureObjet nature) const
{
    return int(std::ranges::count(*this, nature, &TTableau::NatureObjet));
}

bool TListTab::MemeNbColonne() const
{
    // On an empty list the result is true and `front()` is never called.
    return std::ranges::all_of(*this, [this](const TTableau& table) {
        return table.Colonne.Nombre == front().Colonne.Nombre;
    });
}

void TListTab::InitTitreText1()
{
    for (TTableau& table : *this)
        table.Titre.Text.ViderT1();
}

} // namespace quimbel
