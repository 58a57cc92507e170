#pragma once

#include "core/editor/dialogs/symbol/symbol_form.h"
#include "core/foundation/text/translate.h"

#include <optional>

namespace quimbel {

class CanvasHost;
class FieldCodePanel;
class SymbolPreview;
struct TNewProduitData;

/// The rows of the dialog's histories that the page's boxes offer.
struct ProductHistoryRows {
    int maker = 10;
    int reference1 = 11;
    int reference2 = 12;
    int productClass = 13;
    int productCode = 14;
};

/// What differs between the programs on that page.
/// The names of the list's buttons, which each program's dialog-state file and tests know.
struct ProductListNames {
    QString edit = "BitBtn18";
    QString remove = "Btn11";
    QString clear = "BitBtn21";
    QString copy = "BitBtn19";
    QString exportList = "BitBtn20";
};

struct ProductsPageOptions {
    /// The product base can be reached; without it choosing in the base is refused.
    bool baseInUse = false;
    /// What the page says when the base cannot be used, and where to set it up.
    QString unusedBase = tr("Base de données non utilisée");
    QString setUpHint = tr(" ( Menu Optimisation / Générer / Nomenclature "
                           "Onglet Dusquel pour la configuration )");
    /// Offers the tutorial of the product base program.
    bool tutorial = false;
    /// The product chooser says which base it reads and where it is set up.
    bool baseInformation = false;
    /// Offers to show the list beside the symbol, as it is now.
    std::optional<bool> listShown;
    ProductHistoryRows history;
    ProductListNames names;
};

/// The maker's references, and the products that the bill of materials counts. The list is the
/// draft's: nothing reaches the symbol before OK.
class ProductsPage : public SymbolPage {
public:
    ProductsPage(SymbolForm& shared, const CanvasHost& host, const Form& page,
                 SymbolPreview& cabinetPicture, ProductsPageOptions options = {});

    void follow() override;
    bool validate() override;

    /// As the user left the box that shows the list beside the symbol.
    bool listShown() const { return listShown_; }

private:
    void addMaker(const Form& group);
    void addBaseState(const Form& group);
    void addNewProduct(const Form& group);
    void addList(const Form& group);

    void AnalyserRefConstr(const QString& text);
    void fillFromLink(bool rightward);
    void addTypedProduct();
    void addFromBase();
    void replaceFromBase();
    void checkCabinetView();
    void checkNextCabinetView();
    /// Null, with a warning, when no line is selected.
    TNewProduitData* selectedProduct();
    void editProduct();
    void removeProduct();
    void removeAllProducts();
    void exportProducts();
    QStringList lines() const;

    const CanvasHost& host_;
    SymbolPreview& cabinetPicture_;
    ProductsPageOptions options_;
    QString newClass_;
    QString newCode_;
    bool listShown_;
    QStringList shownLines_;
    FieldCodePanel* code_;
    QWidget* linkButtons_;
    QWidget* products_;
    QListWidget* list_;
    QLabel* count_;
};

} // namespace quimbel
