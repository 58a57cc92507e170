#pragma once

#include "core/editor/dialogs/symbol/symbol_form.h"
#include "core/foundation/text/translate.h"
#include "core/widgets/controls/number_field.h"

namespace quimbel {

/// What differs between the programs' pages: the size's caption and the entries' range.
struct ImagePageOptions {
    QString sizeCaption = tr("Taille");
    NumberOptions range{.min = 1, .max = 5000, .decimals = 2};
};

/// The size of the SVG drawing that the symbol carries.
class ImagePage : public SymbolPage {
public:
    ImagePage(SymbolForm& shared, const Form& page, const ImagePageOptions& options = {});

    void write(TSymbole& symbol) const override;
    /// False while a new size is asked for and one of its entries is not a valid value.
    bool sizeValid() const;

private:
    void keepProportions(TSaisieNombre& changed, TSaisieNombre& other, double factor);

    bool resize_ = false;
    int width_;
    int height_;
    QCheckBox* resizeBox_;
    TSaisieNombre* widthEntry_;
    TSaisieNombre* heightEntry_;
    QCheckBox* proportional_;
    bool following_ = false;
};

} // namespace quimbel
