#pragma once

#include <array>

namespace quimbel {

class TSymbole;

/// Which attributes of a symbol go to others.
struct AttributeChoice {
    static constexpr int singleProducts = 3;

    struct Field {
        bool text = false;
        bool alignment = false;
        bool visibility = false;
        bool font = false;
    };

    struct Product {
        bool productClass = false;
        bool code = false;
    };

    std::array<Field, 8> fields;
    bool maker = false;
    bool makerReference1 = false;
    bool makerReference2 = false;
    std::array<Product, singleProducts> products;
    bool allProducts = false;
    bool location = false;
    bool locationVisibility = false;
};

/// When products are copied, those of the target that are left incomplete are dropped.
void copyAttributes(TSymbole& target, const TSymbole& source, const AttributeChoice& choice);

} // namespace quimbel
