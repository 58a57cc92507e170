#pragma once

#include "core/editor/bulk_edit/bulk_columns.h"
#include "core/model/symbol/parts/product_owner.h"

#include <QObject>

namespace quimbel {

/// The class and code columns of an owner's first product references, from `firstColumn` on:
/// "Classe[1]", "Code[1]", "Classe[2]" and so on. The code's column writes the pair: both cells
/// filled change the reference, or add one of quantity 1; an empty cell leaves it as it was, so
/// that no edit of the grid removes a reference.
template <ProductOwner Object>
BulkColumnSet<Object> bulkProductColumns(int firstColumn, int references)
{
    constexpr int width = 90;
    BulkColumnSet<Object> columns;
    for (int reference = 0; reference < references; ++reference) {
        for (const bool code : {false, true}) {
            const QString title =
                (code ? QObject::tr("Code[%1]") : QObject::tr("Classe[%1]")).arg(reference + 1);
            BulkColumn<Object> column{.look = {title, width, TNatureCol::ncString_left, true},
                                      .read =
                                          [=](const Object& owner) {
                                              const TNewProduitData product =
                                                  ProduitDataChamp(owner, reference);
                                              return code ? product.Code : product.Classe;
                                          },
                                      .sortable = true};
            const int codeColumn = firstColumn + 2 * reference + 1;
            if (code)
                column.writeRow = [=](Object& owner, const QStringList& row) {
                    const QString& productClass = row.value(codeColumn - 1);
                    const QString& productCode = row.value(codeColumn);
                    if (productClass.isEmpty() || productCode.isEmpty())
                        return;
                    if (hasProductAt(owner, reference)) {
                        owner.LPd[reference].Classe = productClass;
                        owner.LPd[reference].Code = productCode;
                    } else {
                        AjouterUnProduit(owner, productClass, productCode);
                    }
                };
            columns.push_back(std::move(column));
        }
    }
    return columns;
}

} // namespace quimbel
