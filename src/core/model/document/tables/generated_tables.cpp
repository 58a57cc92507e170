/*
 * Lays a report out as tables on folios and removes such tables again. GenererTableauSurFolio uses
 * either the active folio, which must hold the whole report, or new folios, one for each part.
 * ReportLayout measures a page first in fitOn, which sets the rows per part that partCount and
 * table depend on. PlacerTableau then gives a filled table its place, grid, margins and styles,
 * and SupprimerTableau removes generated objects by their nature. An empty result means that
 * nothing was laid, while 0 means a report without rows.
 */
#include "core/model/document/tables/generated_tables.h"

#include "core/foundation/geometry/grid.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/number_text.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/folios/folio_maker.h"
#include "core/model/document/folios/folio_management.h"
#include "core/model/document/number_text.h"
#include "core/model/document/position_text.h"
#include "core/model/table/string_table.h"
#include "core/model/table/table_grid.h"
#include "core/model/table/table_style.h"

namespace quimbel {

namespace {

// Lengths are in hundredths of a millimetre, so a row height of 700 is 7 mm.
constexpr int oneMillimetre = 100;

/// Cuts one report into tables.
class ReportLayout {
public:
    // Only references and the model's address are kept, so the arguments must outlive the layout.
    // The model cell may be null.
    ReportLayout(const TTabString& report, const TOptionTableau& looks,
                 const TOptionGenererFolio& options, const TCase* modelCell)
        : report_(report), looks_(looks), options_(options), modelCell_(modelCell)
    {
    }

    /// Works out how many rows go on such a page. False, once the user is told, when it cannot do.
    bool fitOn(const TFolio& page, TPoint documentOrigin);
    // Rounds up: 25 rows at 10 per part make 3 parts. It divides by the rows per part, so it needs
    // a successful fitOn first.
    int partCount() const { return rowCount() / rowsPerPart_ + (rowCount() % rowsPerPart_ > 0); }
    TTableau table(int part, const TFolio& folio) const;

private:
    int rowCount() const { return int(report_.Ligne.size()); }
    int rowHeight() const { return looks_.Ligne.Height; }
    int titleRows() const { return options_.TitreCol.Present ? 1 : 0; }

    bool acceptsFontHeight() const;
    bool fitsWidth(int usableWidth) const;
    bool fitsHeight(int usableHeight) const;
    TPoint originOn(const TFolio& folio) const;
    TCase cell(int folio, TPoint place, const QString& text, bool isTitle) const;

    const TTabString& report_;
    const TOptionTableau& looks_;
    const TOptionGenererFolio& options_;
    const TCase* modelCell_;
    TPoint documentOrigin_;
    int rowsPerPart_ = 0; ///< Without the titles.
};

bool ReportLayout::fitOn(const TFolio& page, TPoint documentOrigin)
{
    documentOrigin_ = documentOrigin;
    // Half a row is held back from the usable height. A table placed at the document's origin also
    // loses the space between the top of the frame and that origin.
    int height = page.HauteurUtile() - rowHeight() / 2;
    if (options_.Position.Origine)
        height -= documentOrigin.Y - page.PosOrigineCadreHG().Y;

    // A row height of 0 would divide by zero. The rows per part then stay at 0 on a new layout,
    // and fitsHeight refuses it.
    if (rowHeight() > 0) {
        const auto& rows = options_.NbLigne;
        // The titles take one of the rows, even when the number is fixed. With 19650 of height,
        // rows of 700 and titles, 28 rows fit and 27 are left for the report.
        rowsPerPart_ = (rows.Automatique ? height / rowHeight() : rows.Nombre) - titleRows();
    }
    // The checks stop at the first refusal, so the user is not asked or told about the next ones.
    // fitsHeight comes last and needs the rows per part set above.
    return acceptsFontHeight() && fitsWidth(page.LargeurUtile()) && fitsHeight(height);
}

bool ReportLayout::acceptsFontHeight() const
{
    // Rows lower than the font are allowed if the user confirms; the question is not asked when
    // the height suffices.
    return rowHeight() >= options_.Police.Haut ||
           confirm(tr("La hauteur ligne est inférieure à la taille de la police.\r"
                      "Hauteur ligne: %1 mm\rHauteur de la police: %2 mm\r\rPoursuivre  ?")
                       .arg(millimetreText(rowHeight()), millimetreText(options_.Police.Haut)),
                   MessageKind::Warning);
}

bool ReportLayout::fitsWidth(int usableWidth) const
{
    if (report_.LargeurTotale() <= usableWidth)
        return true;
    AfficherMessage(tr("Ce tableau ne peut tenir sur un folio.\r( Largeur trop importante )\r\r"
                       "Largeur du tableau: %1 mm\rLargeur utile du folio: %2 mm")
                        .arg(millimetreText(report_.LargeurTotale()), millimetreText(usableWidth)));
    return false;
}

bool ReportLayout::fitsHeight(int usableHeight) const
{
    // Below two report rows, titles not counted, the table is refused. This also stops a zero or
    // negative number before partCount divides by it.
    if (rowsPerPart_ < 2) {
        AfficherMessage(tr("Le nombre de lignes utiles par folio est trop faible: %1\r"
                           "Et donc le tableau ne peut être généré avec les paramètres actuels.\r\r"
                           "Pour information: \r - Hauteur utile du folio: %2 mm\r"
                           " - Hauteur d'une ligne: %3 mm\r\r"
                           "Il faut modifier les paramètres liés à la hauteur:\r"
                           "Nombre de lignes, hauteur d'une ligne, position du tableau...")
                            .arg(rowsPerPart_)
                            .arg(usableHeight / oneMillimetre)
                            .arg(rowHeight() / oneMillimetre));
        return false;
    }
    // Only the visible folio may be used here, so a second part would have nowhere to go.
    if (options_.Visible.Visible && partCount() > 1) {
        AfficherMessage(tr("Ce tableau ne peut tenir sur le seul folio visible.\r"
                           "( Hauteur trop importante )\r\r"
                           "Hauteur du tableau: %1 mm\rNombre de folios nécessaires: %2")
                            .arg(millimetreText(double(rowHeight()) * rowsPerPart_))
                            .arg(partCount()));
        return false;
    }
    return true;
}

TPoint ReportLayout::originOn(const TFolio& folio) const
{
    if (options_.Position.Origine)
        return documentOrigin_;
    // Counts the rows of the first part, not of the part being placed. A shorter last part
    // therefore starts at the same height as the others on folios of equal size, instead of being
    // centred on its own.
    const int rows = std::min(rowCount(), rowsPerPart_) + titleRows();
    // What is left of the usable area is shared equally on both sides: 40000 of width for a table
    // of 30000 leaves 10000, so 5000 before it. The product is checked because a large row count
    // could overflow an int.
    const TPoint slack{folio.LargeurUtile() - report_.LargeurTotale(),
                       folio.HauteurUtile() - checkedMul(rows, rowHeight())};
    TPoint origin = folio.PosOrigineCadreHG() + TPoint{slack.X / 2, slack.Y / 2};
    ArrondirPointAuPas(origin, oneMillimetre);
    return origin;
}

TCase ReportLayout::cell(int folio, TPoint place, const QString& text, bool isTitle) const
{
    TCase cell(folio);
    cell.Pos = place;
    cell.AlignV = TAlignV::avCentre;
    cell.ZText.Line = {text};
    cell.ZText.Police = options_.Police;
    cell.ZText.AlignH = modelCell_ ? modelCell_->ZText.AlignH : alignLeft;
    // Bold is added to the style, so other styles of the chosen font remain.
    if (isTitle)
        cell.ZText.Police.Style |= fsBold;
    if (modelCell_)
        cell.Marge = modelCell_->Marge;
    return cell;
}

TTableau ReportLayout::table(int part, const TFolio& folio) const
{
    const int first = part * rowsPerPart_;
    // With 25 rows at 10 per part, part 2 starts at row 20 and has 5 rows left.
    const int filled = std::min(rowsPerPart_, rowCount() - first);
    // A fixed number of rows is filled up with blank ones unless ImposeMax is set, so that last
    // part would have 10 rows, 5 of them empty.
    const bool padded = !options_.NbLigne.Automatique && !options_.NbLigne.ImposeMax;
    const int rows = padded ? rowsPerPart_ : filled;

    TOptionTableau layout = looks_;
    layout.Origine = originOn(folio);
    layout.Folio = folio.Ordre;
    layout.Colonne = {report_.NbColonne, report_.Largeur};
    layout.Ligne.Nombre = rows + titleRows();
    layout.TitreColEnBas = options_.TitreCol.Present && options_.TitreCol.EnBas;
    // The cells are added below with their texts, so the grid must not create its own.
    layout.CreerCase = false;

    TTableau table(folio.Ordre, looks_.NatureObjet);
    table.Titre.Text.Text[0] = folio.Nom;
    table.Titre.Visible = false;
    table.ListCase.reserve(std::size_t(report_.NbColonne) * std::size_t(layout.Ligne.Nombre));
    // Cells are added column by column. Report columns count from 1 but cell places from 0, hence
    // the column - 1.
    for (int column = 1; column <= report_.NbColonne; ++column) {
        const auto add = [&](int row, const QString& text, bool isTitle) {
            table.ListCase.push_back(cell(folio.Ordre, {column - 1, row}, text, isTitle));
        };
        if (options_.TitreCol.Present)
            add(0, report_.TitreCol[column], true);
        // Titles occupy row 0 and push the report's rows down by one. If they belong at the
        // bottom, PlacerTableau moves them after the grid is set.
        for (int row = 0; row < rows; ++row) {
            add(row + titleRows(),
                row < filled ? report_.Ligne[first + row].Cell[column] : QString(), false);
        }
    }
    PlacerTableau(table, layout, modelCell_);
    return table;
}

std::optional<int> layOnNewFolios(FolioDocument& document, ReportLayout& layout,
                                  const TOptionNouveauFolio& options)
{
    FolioMaker maker(document, options);
    // A folio outside the document is configured like the new ones just to be measured, so a
    // refusal leaves the document as it was.
    TFolio sample({}, {}, 0, noFrame);
    maker.ConfigurerFolioSelonONF(sample);
    if (!layout.fitOn(sample, document.settings().Origine))
        return {};
    const int count = layout.partCount();
    // Asked for the full count before the first folio is appended, so a refusal does not leave
    // part of the tables behind.
    if (!AjouterFolioValide(document, count))
        return {};

    // Must be taken before any folio is added, because the update of positions at the end needs
    // the earlier numbers.
    const ShownFolioNumbers numbersBefore(document);
    QString number = options.Numero;
    for (int part = 0; part < count; ++part) {
        TFolio& folio = maker.append();
        if (count > 1)
            folio.Nom += document.tablePartSuffix(options.Nom.AjouterNum, part);
        // The folio takes the current number while the variable moves on to the next one, ready
        // for the following part.
        folio.Numero = std::exchange(number, NumeroFinalSuivant(number));
        // The table copies the folio's name into its title, so the suffix has to be in place by
        // now.
        document.ListTab.push_back(layout.table(part, folio));
    }
    // Folio numbers are refreshed first, then the positions that are compared with the numbers
    // kept from before.
    ActualiserNumeroFolio(document);
    ActualiserPositionObjet(document, numbersBefore);
    return count;
}

void removeGenerated(FolioDocument& document, TNatureObjet nature, std::optional<int> folio)
{
    const auto generated = [&](const auto& object) {
        // Without a folio the object's own is compared with itself, which is true, so the nature
        // alone decides.
        return object.NatureObjet == nature && object.Folio == folio.value_or(object.Folio);
    };
    document.ListDst.removeIf(generated);
    document.ListT.removeIf(generated);
    document.ListTab.removeIf(generated);
}

} // namespace

std::optional<int> GenererTableauSurFolio(FolioDocument& document, const TTabString& report,
                                          const TOptionTableau& looks,
                                          const TOptionGenererFolio& options,
                                          const TCase* modelCell)
{
    ReportLayout layout(report, looks, options, modelCell);
    // The active folio plays no part in this branch; its page is not even measured.
    if (!options.Visible.Visible)
        return layOnNewFolios(document, layout, options.Visible.ONF);

    const TFolio& folio = document.folio(document.activeFolio());
    if (!layout.fitOn(folio, document.settings().Origine))
        return {};
    // A table without any row could not be read back.
    if (layout.partCount() > 0 || options.TitreCol.Present)
        document.ListTab.push_back(layout.table(0, folio));
    // At most 1 here, since fitOn refuses more parts on a visible folio. A report with titles but
    // no rows lays its table and still returns 0.
    return layout.partCount();
}

void PlacerTableau(TTableau& table, const TOptionTableau& layout, const TCase* modelCell)
{
    TListInteger widths;
    for (int column = 1; column <= layout.Colonne.Nombre; ++column)
        widths.push_back(layout.Colonne.Width[column]);

    table.Origine = layout.Origine;
    table.StyleExt = layout.StyleExt;
    table.StyleInt = layout.StyleInt;
    table.NatureObjet = layout.NatureObjet;
    // The rows share one height, so the list repeats it once per row, titles included.
    table.DefinirTableau(std::move(widths), TListInteger(layout.Ligne.Nombre, layout.Ligne.Height),
                         layout.CreerCase);
    table.SetFolio(layout.Folio);

    using enum TNatureObjet;
    const TNatureObjet nature = layout.NatureObjet;
    // These three kinds get margins of 2 mm in D and G. A model cell takes precedence, its margins
    // having been copied when the cells were made.
    if (!modelCell && (nature == noZV_Nomenclature || nature == noZV_ListeFolio ||
                       nature == noZV_ListeRevision)) {
        for (TCase& cell : table.ListCase)
            cell.Marge = {.H = 0, .B = 0, .D = 200, .G = 200};
    }
    if (layout.TitreColEnBas)
        DeplacerTitreColFin(table);
    ModifierStyleExtInt(table);
    table.Positionner();
}

void SupprimerTableau(FolioDocument& document, int folio, TNatureObjet nature)
{
    removeGenerated(document, nature, folio);
}

void SupprimerTableau(FolioDocument& document, TNatureObjet nature)
{
    // No folio is given, so objects of this nature are removed throughout the document.
    removeGenerated(document, nature, std::nullopt);
}

} // namespace quimbel
