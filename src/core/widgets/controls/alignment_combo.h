#pragma once

class QComboBox;

namespace quimbel {

/// The value of the item "Ne pas modifier".
constexpr int alignUnchanged = -1;

/// The items' values are the alignment codes, so the combo can be bound to an `AlignH`.
void RemplirComboAlignement(QComboBox* combo, bool offerUnchanged = false);
/// An unknown code changes nothing.
void SelectionnerAlignementCombo(int alignment, QComboBox* combo);
/// Left for "Ne pas modifier".
int AlignementDuCombo(const QComboBox* combo);

} // namespace quimbel
