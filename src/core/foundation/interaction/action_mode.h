#pragma once

namespace quimbel {

/// What a placement or editing dialog was opened for.
enum class TDlgActionMode {
    aPlacer,
    aModifier,
    aModifierCartouche,
    aModifierSpecial,
    aTracerEtModifier,
    aEditerEtPoser,
    aAjouterListeMateriel,
    aAutre,
};

/// What happens to a number from one placed object to the next.
enum class TTypeIncrement { tiRien, tiInc, tiDec };

} // namespace quimbel
