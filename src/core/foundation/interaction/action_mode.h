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

} // namespace quimbel
