/*
 * Edits the pins of a symbol in a grid, working on pins_, a copy of the symbol's list. Pins go to
 * the grid through RemplirGrille() and typed text comes back through readGrid(), which pairs row
 * and pin by position. Moving and sorting therefore read the grid, reorder pins_ and fill the grid
 * again. The symbol itself changes only in apply(), after validate() has read the grid a last time
 * and asked about a duplicate number.
 */
#include "symbol_editor/dialogs/data/pin_list_dialog.h"

#include "core/editor/workbooks/grid_export.h"
#include "core/foundation/interaction/messages.h"
#include "core/model/symbol/operations/pins.h"
#include "core/model/symbol/parts/pin_list.h"
#include "core/widgets/controls/forbidden_characters.h"
#include "core/widgets/form/form.h"
#include "core/widgets/grid/grid.h"
#include "symbol_editor/dialogs/data/pin_codes.h"
#include "symbol_editor/files/save_checks.h"

namespace quimbel::plenor {

namespace {

constexpr int byNumber = 1;
constexpr int wideColumn = 115;
constexpr int codeColumn = 70;

// The columns must stand in the order of PinColumn, because cells are written and read by those
// indices. The initial number is the one column not made editable.
std::vector<TColonne> pinColumns()
{
    using enum TNatureCol;
    const auto editable = [](const QString& title, int width = codeColumn) {
        return TColonne{title, width, ncString_center, true};
    };
    return {{QObject::tr("Numéro initial"), wideColumn, ncString_center},
            editable(QObject::tr("Numéro"), wideColumn),
            editable(QObject::tr("Nom"), wideColumn + 1),
            editable(QObject::tr("Orientation")),
            editable(QObject::tr("Dessin")),
            editable(QObject::tr("T. Fonc.")),
            editable(QObject::tr("T. Elec.")),
            editable(QObject::tr("Longueur")),
            editable(QObject::tr("Priorité"))};
}

// A column without a text of its own gives an empty string, which showHelpOf() takes as a sign to
// leave the last help in place.
QString columnHelp(int column)
{
    switch (column) {
    case numberColumn:
    case nameColumn:
        return QObject::tr("Nom de la broche");
    case sideColumn:
        return QObject::tr("Orientation: H: Haut  B: Bas  G: Gauche   D: Droite");
    case drawingColumn:
        return QObject::tr("Dessin: S: Simple   N: Négation   H: Horloge  HN: Horloge+négation"
                           "   A: Alimentation");
    case functionColumn:
        return QObject::tr("Type fonctionnel: E: Entrée   S: Sortie   N: Neutre");
    case simulationColumn:
        return QObject::tr("Type électrique: N: Aucun  A: Analogique  D: Digital  CO: Digital CO"
                           "  SO: Sonde Digitale  HS: Hors sim.");
    case lengthColumn:
        return QObject::tr("Longueur: 0, 1, 2, 3, 4, 6 ou 8 (mm)");
    case priorityColumn:
        return QObject::tr("Prioritairement relié à la borne: O: Oui N: Non");
    default:
        return {};
    }
}

} // namespace

TDlg10::TDlg10(SymbolHost& host)
    : BasicDialog(host, "Dlg10", tr("Editer les broches")), pins_(host.symbol().LBr)
{
    setHelpTopic("Dlg10_EditerBroche");
    grid_ = form().add(new TCAOGrid(pinColumns()), "CAOGrid");
    QFont font(QStringLiteral("Arial quimbel"));
    constexpr int gridFontSize = 9;
    font.setPointSize(gridFontSize);
    grid_->setFont(font);
    help_ = form().label(tr("( Cliquer dans une case )"), Tone::muted).named("Label1");
    // The signal gives row and column; the help depends on the column alone.
    connect(grid_, &QTableWidget::cellClicked, this,
            [this](int, int column) { showHelpOf(column); });
    addButtons();
    rememberState();
    RemplirGrille();
}

void TDlg10::addButtons()
{
    const Form row = form().row();
    row.iconButton("SB1", "go-up", tr("Monter ( modifier l'ordre )"), [this] { moveSelected(-1); });
    row.iconButton("SB2", "go-down", tr("Descendre ( modifier l'ordre )"),
                   [this] { moveSelected(1); });
    row.iconButton("SB4", "view-sort-ascending", tr("Trier par numéro"),
                   [this] { sortByNumber(); });
    row.stretch();
    row.button("SB3", tr("Copier vers un tableur"), [this] { grid_->CopierVersTableur(); });
    row.button("SBXLS", tr("Sauver ( XLS )"), [this] {
        ExporterCAOGridTableur(*grid_, this->host().symbol().Divers.Fichier.Fichier);
    });
}

void TDlg10::showHelpOf(int column)
{
    if (const QString help = columnHelp(column); !help.isEmpty())
        help_->setText(help);
}

void TDlg10::RemplirGrille()
{
    // Rows are rebuilt from nothing, so text not yet read into pins_ is lost, and so is the
    // current cell.
    grid_->setRowCount(0);
    for (const TBroche& pin : pins_)
        grid_->addRow(pinCells(pin));
}

bool TDlg10::readGrid()
{
    // Checked for the whole grid before any pin is touched, so a refusal leaves pins_ exactly as
    // it was.
    if (!GrilleSansCaractereInterdit(grid_))
        return false;
    // Row n is read into pin n. This holds only while the grid shows pins_ in its present order,
    // so each reordering has to be followed by RemplirGrille().
    for (int row = 0; row < std::ssize(pins_); ++row) {
        QStringList cells;
        for (int column = 0; column < pinColumnCount; ++column)
            cells << grid_->text(row, column);
        takePinCells(pins_[row], cells);
    }
    return true;
}

void TDlg10::moveSelected(int step)
{
    const int row = grid_->currentRow();
    const int other = row + step;
    // Covers no current cell as well as both ends: without one the row is -1, and a step down
    // would otherwise give a valid target of 0. With three pins, moving row 2 down gives 3 and
    // stops here.
    if (row < 0 || other < 0 || other >= std::ssize(pins_))
        return;
    // Read before the grid is refilled, and kept at the number column or beyond, so the selection
    // never returns to the initial number.
    const int column = std::max(grid_->currentColumn(), int(numberColumn));
    grid_->setFocus(); // Ends the editing of a cell, which keeps its text.
    if (!readGrid())
        return;
    // The typed text is in pins_ by now, so it moves along with its pin.
    std::swap(pins_[row], pins_[other]);
    RemplirGrille();
    // The selection follows the moved pin, so pressing the button again moves the same pin one row
    // further.
    grid_->setCurrentCell(other, column);
}

void TDlg10::sortByNumber()
{
    readGrid();
    // Sorts the pins and not the rows of the grid, which would break the pairing that readGrid()
    // relies on.
    TrierSelonOrdre(pins_, byNumber);
    RemplirGrille();
}

bool TDlg10::validate()
{
    if (!readGrid())
        return false;
    // The search for duplicates takes a whole symbol, so the edited pins are put into a copy and
    // the document stays unchanged.
    TSymbole edited = host().symbol();
    edited.LBr = pins_;
    const std::optional<QString> twice = NumeroBrocheEnDouble(edited);
    // A duplicate is a question and not an error: the pins are accepted if the user agrees. The
    // message names a single number, even when several are repeated.
    return !twice ||
           confirm(tr("Ce symbole comporte 2 broches de même numéro.\r( Numéro concerné: %1 )"
                      "\r\rPoursuivre  ?")
                       .arg(*twice),
                   MessageKind::Warning);
}

void TDlg10::apply(DocumentEdit& edit)
{
    edit.document().symbol().LBr = pins_;
}

void EditerBroches(SymbolHost& host)
{
    // A symbol without pins gets a message instead of an empty grid.
    if (!host.symbol().HasBroche())
        AfficherMessage(noPinText(), MessageKind::Warning);
    else
        TDlg10(host).run();
}

} // namespace quimbel::plenor
