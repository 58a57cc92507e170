#pragma once

#include <QTableWidget>

#include <vector>

namespace quimbel {

enum class TNatureCol { ncString_left, ncString_center, ncString_right, ncBool };

struct TColonne {
    QString title;
    int width = 100; ///< In pixels.
    TNatureCol NatureCol = TNatureCol::ncString_left;
    bool editable = false; ///< Check boxes always are.
};

/// The list grid of the dialogs: columns of texts and of check boxes under a title row. Rows count
/// from 0 below the titles. In a form, OK refuses forbidden characters in its editable columns.
class TCAOGrid : public QTableWidget {
public:
    explicit TCAOGrid(std::vector<TColonne> columns = {}, QWidget* parent = nullptr);

    /// Also empties the grid.
    void setColumns(std::vector<TColonne> columns);
    /// A column that does not exist counts as text.
    TColonne GetColonne(int column) const;

    /// Returns the new row's number.
    int addRow(const QStringList& texts = {});
    QString text(int row, int column) const;
    void setText(int row, int column, const QString& text);
    /// The cell's item, made on demand: to give it a colour, an icon or data.
    QTableWidgetItem* cell(int row, int column);

    /// False, and left so, outside the check-box columns.
    bool isChecked(int row, int column) const;
    void setChecked(int row, int column, bool checked);
    void InitColonneBool(int column, bool checked);
    /// The left button ticks the whole column, the right one clears it.
    void CocherColonne(Qt::MouseButton button, int column);
    int NbChecked(int column) const;
    std::vector<bool> SauverColonne(int column) const;

    /// Puts titles and cells on the clipboard, for a spreadsheet.
    void CopierVersTableur() const;

    /// Under the names of the window and of the grid, by default in the dialog-state file.
    void EcrireLargeurColonne(const QString& path = {}) const;
    void LireLargeurColonne(const QString& path = {});

    QSize sizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool isCheckColumn(int column) const;
    bool toggle(const QModelIndex& index);
    QString NomSection() const;
    QString editedTextFault() const;

    std::vector<TColonne> columns_;
};

} // namespace quimbel
