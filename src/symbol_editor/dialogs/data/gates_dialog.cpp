/*
 * Edits a table with one row for each pin that is not a power pin and one column for each gate, in
 * which a cell is the number the pin takes in that gate. The grid holds the work in progress:
 * changing the number of gates rebuilds it around the cells already typed. On OK the duplicates
 * are put to the user, then the grid is read into gates_, which apply() stores in the symbol.
 * Rows, pin count and gate slots must agree, so power pins are skipped throughout.
 */
#include "symbol_editor/dialogs/data/gates_dialog.h"

#include "core/editor/workbooks/grid_export.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/number_parsing.h"
#include "core/model/symbol/operations/pins.h"
#include "core/widgets/form/form.h"
#include "core/widgets/grid/grid.h"

#include <QSet>

namespace quimbel::plenor {

namespace {
// Column 0 holds the pin's name, so gate n stands in column n and at index n - 1 of the gate
// vector.
constexpr int firstGateColumn = 1;
constexpr int pinColumnWidth = 60;
} // namespace

// NBPorte is computed from gates_, which works because gates_ is declared before it in the class.
// NBPorte then follows the buttons, while gates_ keeps its stored size until validation.
TDlg14::TDlg14(SymbolHost& host)
    : BasicDialog(host, "Dlg14", tr("Définir les portes")), gates_(host.symbol().LPo),
      NBPorte(int(gates_.size())), NbBrocheparPorte(NombreBrocheNomAlim(host.symbol()))
{
    setHelpTopic("Dlg14_Porte");
    const Form head = form().row();
    head.label(tr("Nombre :"));
    count_ = head.label().named("Label2");
    head.stretch();
    head.iconButton("SB1", "list-add", tr("Ajouter une porte"), [this] { changeGateCount(1); });
    head.iconButton("SB2", "list-remove", tr("Supprimer une porte"),
                    [this] { changeGateCount(-1); });
    grid_ = form().add(new TCAOGrid, "CAOGrid");
    addButton("SBXLS", tr("Sauver ( XLS )"), [this] {
        ExporterCAOGridTableur(*grid_, this->host().symbol().Divers.Fichier.Fichier);
    });
    rememberState();
    RemplirGrille(true);
}

void TDlg14::RemplirGrille(bool withStoredGates)
{
    // Cells typed so far stay where they were when gates come and go.
    std::vector<QStringList> typed;
    for (int row = 0; row < grid_->rowCount(); ++row) {
        QStringList cells;
        for (int column = firstGateColumn + 1; column < grid_->columnCount(); ++column)
            cells << grid_->text(row, column);
        typed.push_back(cells);
    }

    count_->setText(QString::number(NBPorte));
    // With no gates the first column still shows the pin numbers, but it cannot be edited.
    std::vector<TColonne> columns{
        {tr("Nom"), 2 * pinColumnWidth},
        {tr("P1 (ref)"), pinColumnWidth, TNatureCol::ncString_center, NBPorte > 0}};
    for (int gate = 2; gate <= NBPorte; ++gate)
        columns.push_back(
            {"P" + QString::number(gate), pinColumnWidth, TNatureCol::ncString_center, true});
    grid_->setColumns(columns);

    // Counts the pins shown, not those in LBr, and so matches the slot in Table. With a power pin
    // between two others, the others get rows 0 and 1.
    int row = 0;
    for (const TBroche& pin : host().symbol().LBr) {
        if (pin.Genre == TGenreBroche::alim)
            continue;
        const bool negated = pin.Genre == TGenreBroche::negat || pin.Genre == TGenreBroche::neglc;
        QStringList cells{negated ? pin.Nom + " " + tr("not") : pin.Nom, pin.Num};
        for (int gate = 2; gate <= NBPorte; ++gate) {
            // Stored gates are read only on the first fill, when NBPorte still equals the size of
            // gates_; after a gate is added the index could run past its end. Typed cells were
            // collected from gate 2 on, hence gate - 2, and value() leaves the cells of a new gate
            // empty.
            if (withStoredGates)
                cells << QString::number(gates_[gate - 1].Table[row]);
            else
                cells << (row < std::ssize(typed) ? typed[row].value(gate - 2) : QString());
        }
        grid_->addRow(cells);
        ++row;
    }
}

void TDlg14::changeGateCount(int step)
{
    if (step < 0 && NBPorte == 0)
        return;
    // A single gate is the symbol as drawn: there is no such list.
    NBPorte += step;
    // Steps over 1 in either direction: adding to 0 gives 2, and removing from 2 gives 0.
    if (NBPorte == 1)
        NBPorte += step;
    RemplirGrille(false);
}

bool TDlg14::agreesToDuplicates() const
{
    // Numbers are compared over the whole device, not gate by gate. Gates 1, 2, 3 and 4, 5, 3
    // report 3, and a third 3 would not list it again.
    QSet<int> seen;
    QStringList twice;
    for (int column = firstGateColumn; column <= NBPorte; ++column) {
        for (int row = 0; row < NbBrocheparPorte; ++row) {
            const std::optional<int> number = LireEntier(grid_->text(row, column));
            // Cells without a number are passed over here, since readGates() refuses them
            // afterwards.
            if (!number)
                continue;
            if (seen.contains(*number) && !twice.contains(QString::number(*number)))
                twice << QString::number(*number);
            seen.insert(*number);
        }
    }
    return twice.isEmpty() || confirm(tr("Certains numéros de broches sont dupliqués: \r\r") +
                                          twice.join(", ") + tr(".\r\rPoursuivre  ?"),
                                      MessageKind::Warning);
}

std::optional<std::vector<TPorte>> TDlg14::readGates()
{
    std::vector<TPorte> gates(NBPorte);
    for (int column = firstGateColumn; column <= NBPorte; ++column) {
        for (int row = 0; row < NbBrocheparPorte; ++row) {
            const QString text = grid_->text(row, column);
            const std::optional<int> number = LireEntier(text);
            if (!number) {
                // Makes the refused cell current, so that the user sees which one the message is
                // about.
                grid_->setCurrentCell(row, column);
                refuse("\"" + text + "\"" + tr(": Cette valeur n'est pas une valeur valide."),
                       grid_);
                return std::nullopt;
            }
            gates[column - firstGateColumn].Table[row] = *number;
        }
    }
    return gates;
}

bool TDlg14::validate()
{
    // Without gates there is nothing to read; apply() then stores an empty list, whatever gates_
    // still holds.
    if (NBPorte == 0)
        return true;
    if (!agreesToDuplicates())
        return false;
    const auto gates = readGates();
    // Replaced only once the whole grid has been read, so a refused cell leaves the former gates
    // in place.
    if (gates)
        gates_ = *gates;
    return gates.has_value();
}

void TDlg14::apply(DocumentEdit& edit)
{
    edit.document().symbol().LPo = NBPorte == 0 ? std::vector<TPorte>() : gates_;
}

void DefinirPortes(SymbolHost& host)
{
    const int pins = NombreBrocheNomAlim(host.symbol());
    // The dialog uses the row as an index into a gate's Table without a check of its own, so the
    // limit must be enforced before it is built.
    if (pins > TPorte::slotCount)
        AfficherMessage(tr("Une porte ne peut avoir plus de 20 broches."));
    else if (pins == 0)
        AfficherMessage(tr("Il n'y a pas de broche non alimentation.\r\rAction impossible."));
    else
        TDlg14(host).run();
}

} // namespace quimbel::plenor
