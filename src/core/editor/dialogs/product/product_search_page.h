#pragma once

#include "core/model/product/product.h"
#include "core/widgets/form/form.h"

namespace quimbel {

class ProductBase;
class TCAOGrid;

/// Looks for a text in every column of every class.
class ProductSearchPage : public QWidget {
public:
    struct Match {
        QString productClass;
        TProduit product;
        int column = 0; ///< The first that holds the text.
    };

    struct Actions {
        Callback locate;
        Callback choose;
    };

    /// `base` is null when there is no connection.
    ProductSearchPage(const ProductBase* base, const QString& dataSource, Actions actions);

    /// Null, with a warning, when no line is selected.
    const Match* selectedMatch() const;

protected:
    /// Enter in the text searches, and does not close the dialog.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void search();
    void findMatches(const QString& text);
    void showMatches();
    void saveMatches();

    const ProductBase* base_;
    std::vector<Match> ListProduitRech;
    QLineEdit* text_;
    QCheckBox* ignoreCase_;
    QPushButton* locate_;
    QLabel* summary_;
    TCAOGrid* results_;
};

/// The products of a class; none, with a warning in the journal, when it cannot be read.
const std::vector<TProduit>& productsOrWarning(const ProductBase& base, const QString& name);

} // namespace quimbel
