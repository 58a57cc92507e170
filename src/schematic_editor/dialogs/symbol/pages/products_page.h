/*
 * Declares a page that edits a symbol's products and maker's references. validate() can refuse to
 * close the dialog, and applyToSchema() is the place for changes to the schematic, as the base
 * class reaches it through its final apply().
 */
#pragma once

#include "schematic_editor/dialogs/symbol/symbol_page.h"

namespace quimbel {
// A reference is all this header needs, so the declaration is enough here.
class SymbolPreview;
}

namespace quimbel::zarvel {

/// The maker's references, and the products that the bill of materials counts.
class ProductsPage : public SchematicSymbolPage {
public:
    ProductsPage(SchematicSymbolForm& shared, const Form& page, SymbolPreview& cabinetPicture);

    void follow() override;
    bool validate() override;
    void applyToSchema(TSchema& schema, TSymbole& symbol) override;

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

    // Held by reference, so the preview must outlive the page.
    SymbolPreview& cabinetPicture_;
    bool baseInUse_;
    QString newClass_;
    QString newCode_;
    bool listShown_;
    // Unlike the pointers below, this list starts empty without help from the constructor.
    QStringList shownLines_;
    FieldCodePanel* code_;
    QWidget* linkButtons_;
    QWidget* products_;
    QListWidget* list_;
    QLabel* count_;
};

} // namespace quimbel::zarvel
