#pragma once

#include "core/model/product/product.h"

#include <QTableView>

namespace quimbel {

class ProductRows;

/// The products of one class, read-only. A click on a title sorts them, downward the first time.
class ProductGrid : public QTableView {
public:
    struct Order {
        int column = 0;
        bool ascending = true;
    };

    ProductGrid();

    QSize sizeHint() const override;

    void setProducts(std::vector<TProduit> products);
    /// Null when no row is selected.
    const TProduit* current() const;
    QStringList selectedCodes() const;
    /// Letter case is ignored. False when there is no such product.
    bool select(const QString& code, int column = 0);

    std::optional<Order> order() const { return order_; }
    void sortBy(Order order);

    /// The widths and the order of the columns, in the dialog-state file.
    void restoreColumns();
    void saveColumns() const;
    void resetColumns();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void placeColumn(int column, int position, int width);

    ProductRows* rows_;
    std::optional<Order> order_;
    bool TriAscendantProduit = false;
};

} // namespace quimbel
