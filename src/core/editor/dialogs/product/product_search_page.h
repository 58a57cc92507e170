#pragma once

#include "core/widgets/form/form.h"

namespace quimbel {

class ProductCatalogue;
class TCAOGrid;

/// Looks for a text in every column of every class.
class ProductSearchPage : public QWidget {
public:
    struct Match {
        QString productClass;
        QString code;
        int column = 0;    ///< The first that holds the text.
        QStringList cells; ///< As the list of results shows them.
    };

    struct Actions {
        Callback locate;
        Callback choose;
    };

    /// `base` is null when there is no connection. The text is looked for in the rows read, never
    /// put into a query.
    ProductSearchPage(const ProductCatalogue* base, const QString& dataSource, Actions actions);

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

    const ProductCatalogue* base_;
    std::vector<Match> ListProduitRech;
    QLineEdit* text_;
    QCheckBox* ignoreCase_;
    QPushButton* locate_;
    QLabel* summary_;
    TCAOGrid* results_;
};

} // namespace quimbel
