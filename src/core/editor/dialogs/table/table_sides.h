#pragma once

#include "core/model/table/cell.h"
#include "core/widgets/form/form.h"

namespace quimbel {

inline const Sides<QString> sideLetters{"H", "B", "D", "G"};

QString sideCaption(TSens side);
/// A box for each side, under one that ticks them all.
Sides<Control<QCheckBox>> addSideBoxes(Form form);
Sides<bool> tickedSides(const Sides<Control<QCheckBox>>& boxes);
/// "Centré", "Haut" or "Bas", for the text of a cell.
Control<QComboBox> addVerticalAlignment(Form form, TAlignV value);

} // namespace quimbel
