/*
 * Lays out a new symbol's eight fields in a column, shows the first two, and turns field numbers
 * into array indexes.
 */
#include "core/model/symbol/parts/records.h"

#include "core/model/object/object_list.h"

namespace quimbel {

SymbolFields::SymbolFields()
{
    TPoint place{400, 800};
    for (TChamp& field : fields_) {
        // Each field adds its own height before it is placed.
        place.Y += field.Police.Haut;
        field.Pos = place;
    }
    fields_[0].Text = QStringLiteral("Nom");
    fields_[0].Visible = true;
    fields_[1].Text = QStringLiteral("Valeur");
    fields_[1].Visible = true;
}

int SymbolFields::slot(int number)
{
    if (number < 1 || number > count)
        throwBadIndex(number);
    return number - 1;
}

} // namespace quimbel
