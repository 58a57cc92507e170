#pragma once

#include "core/model/document/reports/report_columns.h"

#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace quimbel {

class EditorHost;
class Form;
class ReportLayoutPanel;
class TSaisieNombre;

struct Refusal {
    QString message;
    QWidget* control = nullptr;
};

/// How a generator's columns page looks.
struct ReportColumnsOptions {
    /// One per content column, named "CB10", "CBo10", "SN10", "T10", then 11...
    QStringList captions;
    /// How the controls of the columns are named: box, list, width and title, then the number.
    std::array<const char*, 4> names{"CB", "CBo", "SN", "T"};
    int firstNumber = 10;
    std::vector<int> widths; ///< In millimetres, one per column.
    QStringList titles;      ///< The default title of each column.
    int presentColumns = 10; ///< Ticked at first: the first ones.
    /// The content code of a column's choice; by default its position plus one.
    std::function<int(int column, int choice)> contentCode;
    /// A button beside each title copies the content's label into it.
    bool copyButtons = false;
    /// The quantity column ("CBQte", "CBoQte", "SN20", "T20"), counted by a key.
    bool quantity = true;
    int quantityWidth = 15;
    QString quantityTitle = QStringLiteral("Qte");
    /// Sort criteria: "CBoTri1", then "CBTri2".."CBTri4" and their lists; none for 0.
    int sorts = 4;
    bool reverse = true;                                    ///< "Inverser l'ordre de tri".
    QString pageName;                                       ///< As refusals name it: "Contenu".
    QString listLabel = QStringLiteral("Colonne présente"); ///< And the columns.
    /// The report of the user's choices gives each column one line, by `journalColumnLines`,
    /// rather than its four controls.
    bool columnLines = false;
};

/// The columns page that the generators share: up to ten content columns, each a box, a list of
/// contents, a width and a title; the quantity column; up to four sort criteria; the column
/// titles and the row height of the layout panel; and the total width, with a warning when the
/// table is too wide for the visible folio.
class ReportColumnsPage : public QWidget {
public:
    ReportColumnsPage(const EditorHost& host, ReportLayoutPanel& layout,
                      ReportColumnsOptions options);

    int columnCount() const { return int(rows_.size()); }
    /// Refills a column's list. It keeps its position unless `reset`, or unless that is no longer
    /// one of the labels: then it takes `fallback`.
    void setContents(int column, const QStringList& labels, int fallback, bool reset);
    void setQuantityKeys(const QStringList& labels, int fallback, bool reset);
    void setSorts(const QStringList& labels, const std::array<int, 4>& choices, bool reset);

    ReportColumnsSettings settings() const;
    /// Why the choices cannot serve: lists without a choice, criteria undefined or alike, no
    /// column. The dialog refuses with it.
    std::optional<Refusal> validate() const;
    /// The label of each content column's choice, and of the sorts.
    QString contentLabel(int column) const;

    void updateEnabling();
    /// One line per column, then the quantity's: what it shows, its width and its title.
    void journalColumnLines() const;

private:
    struct ColumnRow {
        QCheckBox* present;
        QComboBox* content;
        TSaisieNombre* width;
        QLineEdit* title;
    };

    void addColumns(const Form& page);
    void addColumn(const Form& grid, int column);
    void addQuantity(const Form& grid);
    void addSorts(const Form& page);
    void updateSortEnabling();
    void updateWidthSum();
    static void refill(QComboBox* list, const QStringList& labels, int fallback, bool reset);
    std::vector<QComboBox*> enabledLists() const;

    const EditorHost& host_;
    ReportLayoutPanel& layout_;
    ReportColumnsOptions options_;
    std::vector<ColumnRow> rows_;
    std::optional<ColumnRow> quantity_;
    std::vector<QCheckBox*> sortBoxes_; ///< None for the first criterion, always in use.
    std::vector<QComboBox*> sortLists_;
    QCheckBox* reverse_ = nullptr;
    QLabel* widthSum_;
    QLabel* tooWide_;
};

} // namespace quimbel
