#pragma once

#include "core/editor/products/database_options.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {

class ProductCatalogue;
class ProductGrid;
class ProductSearchPage;

struct ProductRequest {
    QString SymboleInfo; ///< What the product is chosen for.
    QString Classe;
    QString Code;
    bool Initiale = false;       ///< An empty class or an unknown code is no fault.
    bool DernierProduit = false; ///< Starts where it was last left, whatever the class and code.
    bool DernierTri = true;
    bool multiple = false;     ///< Several products of one class may be chosen.
    bool cables = false;       ///< In the cable base, whose columns its settings name.
    bool readNotation = false; ///< Returns the cores of the product chosen.
    /// Adds a page that says which base is read and where another program sets it up.
    bool informationPage = false;
};

/// Picks products in the product database, or cables in the cable base, which it never changes.
class TDlg154ZVB : public FormDialog {
public:
    TDlg154ZVB(QWidget* parent, ProductRequest request);
    ~TDlg154ZVB() override;

    /// After OK: the class, and at least one of its codes.
    const QString& Classe() const { return request_.Classe; }
    const QStringList& codes() const { return ListeProduitSelection; }
    /// Of the current product, when the request asked for it.
    const QString& notation() const { return notation_; }

    void done(int result) override;

private:
    bool validate() override;
    void apply() override;

    void connectToBase();
    void addProductPage(const Form& page);
    void addFaultPanel();
    void addInformationPage(const Form& page);
    void showFault(const QString& subject, const QString& fault);
    void showRequestedProduct();
    void showCaption(const QString& ending);
    bool selectClass(const QString& name);
    void AfficherClasse();
    void AfficherProduitCourant();
    void openLink();
    void openBase();
    void locateMatch();
    void refresh();
    void restoreOrder();
    void remember();
    QString ClasseCourante() const;

    ProductRequest request_;
    QString connection_;
    std::unique_ptr<ProductCatalogue> base_;
    QStringList ListeProduitSelection;
    QString notation_;
    QListWidget* classes_;
    QLabel* classLabel_;
    ProductGrid* grid_;
    QLabel* productLabel_;
    QPushButton* link_;
    ProductSearchPage* search_;
    QWidget* faultPanel_;
    QLabel* fault_;
};

} // namespace quimbel
