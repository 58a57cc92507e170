#pragma once

#include "core/editor/dialogs/product/product_table.h"
#include "core/widgets/application/failure.h"
#include "core/widgets/form/control_value.h"

#include <QTableView>

namespace quimbel {

class ProductRows;

/// The products of one class, read-only. A click on a title sorts them, downward the first time.
class ProductGrid : public QTableView {
public:
    struct Order {
        QString column; ///< The field's name.
        bool ascending = true;
    };

    /// `refused` tells the user why a key that would edit the base does nothing.
    explicit ProductGrid(Callback refused);

    QSize sizeHint() const override;

    /// The first time, the columns take the remembered layout, else `defaults`: names and widths
    /// at the nominal font, or all the columns at one width when there are none.
    void setTable(const ProductTable* table, std::vector<std::pair<QString, int>> defaults);
    const ProductTable* table() const;
    /// The row of the table, whatever the order shown; none when no row is selected.
    std::optional<int> current() const;
    QStringList selectedCodes() const;
    /// Letter case is ignored. False when there is no such product.
    bool select(const QString& code, int column = 0);

    std::optional<Order> order() const { return order_; }
    void sortBy(Order order);

    /// The widths and the order of the columns, in the dialog-state file.
    void saveColumns() const;
    /// "Raz colonne".
    void resetColumns();
    /// "Toutes les colonnes": every column, each as wide as the others.
    void showAllColumns();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void restoreColumns();
    void placeColumn(int column, int position, int width);
    void applyOrder();

    ProductRows* rows_;
    Callback refused_;
    std::vector<std::pair<QString, int>> defaults_;
    std::optional<Order> order_;
    bool laidOut_ = false;
    bool TriAscendantProduit = false;
};

} // namespace quimbel
