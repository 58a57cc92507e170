/*
 * Reads a CSV file, splits it and shows the result both as a grid and as raw text. open() loads
 * the lines once; refresh() splits those same lines again with the separator now typed, without
 * going back to the file. The caller reads the outcome from cells() and ImportCSV.
 */
#include "core/editor/dialogs/table/csv_import_dialog.h"

#include "core/foundation/files/text_file.h"
#include "core/widgets/dialog/file_chooser.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QTableWidget>

namespace quimbel {

CsvCells splitCsv(const QStringList& lines, QChar separator)
{
    CsvCells cells;
    cells.NbLigne = int(lines.size());
    for (const QString& line : lines) {
        QStringList values = line.split(separator);
        // Just one field is dropped: "a;b;" gives two values, and "a;;" gives "a" and an empty
        // one. Rows may differ in length; NbColonne is the longest.
        if (line.endsWith(separator))
            values.removeLast();
        cells.NbColonne = std::max(cells.NbColonne, int(values.size()));
        cells.rows.push_back(values);
    }
    return cells;
}

TDlg160::TDlg160(QWidget* parent) : FormDialog(parent, "Dlg160", tr("Importer un fichier CSV"))
{
    constexpr QSize gridSize(560, 300);
    const Form top = form().row();
    top.button(
        "BtnOuvrir", tr("Ouvrir un fichier CSV"), [this] { open(); }, "document-open");
    separator_ = top.text("EditSep", tr("Séparateur"), {.value = ";", .width = 3});
    top.button(
        "BtnActualiser", tr("Actualiser"), [this] { refresh(); }, "view-refresh");
    top.stretch();
    file_ = form().label().named("LabCSV");
    const Form counts = form().row();
    columns_ = counts.label().named("LabCol");
    rows_ = counts.label().named("LabLig");
    counts.stretch();
    TJppPageControl* pages = form().tabs();
    grid_ = pages->page(tr("Aperçu")).add(new QTableWidget, "ST");
    grid_->setMinimumSize(gridSize);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    text_ = pages->page(tr("Aperçu Texte")).memo("RE", {}, {.lines = 14, .readOnly = true});
    setHelpTopic("Dlg160_ImporterFichierCSV");
    rememberState({.placement = true});
}

std::optional<QChar> TDlg160::separator() const
{
    const QString typed = separator_->text();
    if (typed.isEmpty()) {
        AfficherMessage(tr("Le séparateur ne peut être vide."));
        return {};
    }
    // A tab or any other single character passes; ";;" is refused.
    if (typed.size() > 1) {
        AfficherMessage(tr("Le séparateur ne doit comporter qu'un seul caractère."));
        return {};
    }
    return typed[0];
}

void TDlg160::open()
{
    // Checked before the file is chosen, so that a bad separator leaves the previous import
    // untouched.
    if (!separator())
        return;
    const auto path =
        chooseFileToOpen(this, {.filter = tr("Fichier tableur (CSV) CSV") + "|*.csv"});
    if (!path)
        return;
    const QString contents = readTextFile(*path);
    ImportCSV.Fichier = *path;
    file_->setText(QFileInfo(*path).fileName());
    text_.set(contents);
    lines_ = QString(contents).replace("\r\n", "\n").split('\n');
    // A final line break leaves one empty piece: "a\nb\n" splits into three, of which two stay.
    // Blank lines above it are kept as rows, and an empty file ends with no line.
    if (!lines_.isEmpty() && lines_.last().isEmpty())
        lines_.removeLast();
    refresh();
}

void TDlg160::refresh()
{
    const auto chosen = separator();
    if (!chosen)
        return;
    cells_ = splitCsv(lines_, *chosen);
    columns_->setText(tr("Nombre de colonnes: ") + QString::number(cells_.NbColonne));
    rows_->setText(tr("Nombre de ligne: ") + QString::number(cells_.NbLigne));
    grid_->clear();
    grid_->setColumnCount(cells_.NbColonne);
    grid_->setRowCount(cells_.NbLigne);
    // NbColonne starts at 1 and only grows, so the division holds even without lines.
    const int width = grid_->viewport()->width() / cells_.NbColonne;
    for (int column = 0; column < cells_.NbColonne; ++column)
        grid_->setColumnWidth(column, width);
    for (int row = 0; row < cells_.NbLigne; ++row) {
        // Runs to the row's own length, since a short row has fewer values than there are columns.
        for (int column = 0; column < cells_.rows[row].size(); ++column)
            grid_->setItem(row, column, new QTableWidgetItem(cells_.rows[row][column]));
    }
    // Stays false when refresh() runs before a file was opened.
    ImportCSV.Valide = !ImportCSV.Fichier.isEmpty();
}

} // namespace quimbel
