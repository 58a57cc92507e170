#pragma once

#include "core/widgets/dialog/form_dialog.h"

class QTableWidget;

namespace quimbel {

/// What an import into a new table brought: `Actif` while it is the chosen one.
struct TImportation {
    bool Actif = false;
    bool Valide = false;
    QString Fichier;
};

/// The CSV cells of a file, split at each separator: no quoting, no escape.
struct CsvCells {
    QList<QStringList> rows;
    int NbColonne = 1;
    int NbLigne = 0;
};

/// A separator at the very end of a line adds no empty last field.
CsvCells splitCsv(const QStringList& lines, QChar separator);

/// Opens a CSV file and shows how it splits with the separator chosen.
class TDlg160 : public FormDialog {
public:
    explicit TDlg160(QWidget* parent);

    TImportation ImportCSV;
    const CsvCells& cells() const { return cells_; }

private:
    /// The separator, or nothing after a warning.
    std::optional<QChar> separator() const;
    void open();
    void refresh();

    Control<QLineEdit> separator_;
    Control<QLabel> file_, columns_, rows_;
    QTableWidget* grid_;
    Control<QPlainTextEdit> text_;
    QStringList lines_;
    CsvCells cells_;
};

} // namespace quimbel
