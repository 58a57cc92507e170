#pragma once

#include "core/model/product/product.h"
#include "core/widgets/dialog/form_dialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace quimbel {
class TSaisieNombre;
}

namespace quimbel::dusquel {

enum class TModeSaisie { mNouveau, mModifier };

/// "Nouveau produit" and "Editer un produit": the 16 fields of one product of a class. On OK the
/// product holds what was typed; nothing is written to the base here.
class TDlg02 : public FormDialog {
public:
    TDlg02(QWidget* parent, TModeSaisie mode, const QString& productClass, TProduit product,
           bool updateDate);

    ~TDlg02() override;

    const TProduit& Produit() const { return product_; }

private:
    void addTexts(const Form& form, int first, int last);
    bool validate() override;
    void apply() override;
    void clearAll();
    void copyToClipboard(bool withLabels);
    void pasteFromClipboard();
    void showInfo(int column);
    void chooseCabinetView();
    void showProduct();
    void readFields();
    void readHistory();
    void rememberTyped();
    void writeHistory() const;

    TModeSaisie mode_;
    QString class_;
    TProduit product_;
    std::array<QLineEdit*, productColumnCount> texts_{}; ///< Null for the numbers.
    std::array<TSaisieNombre*, productColumnCount> numbers_{};
    /// The last values typed in each field that offers a list, most recent first.
    std::array<QStringList, productColumnCount> TabTexte;
    QCheckBox* updateDate_;
    QLabel* info_;
};

} // namespace quimbel::dusquel
