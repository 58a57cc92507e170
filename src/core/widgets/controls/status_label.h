#pragma once

class QLabel;

// Labels that tell the state of something.

namespace quimbel {

enum class PanelState { plain = 1, stressed, alarming };

void ColorerPanneauEtat(QLabel* panel, PanelState state);

/// Shows a green tick or a red cross.
void SetImageValide(QLabel* image, bool valid = true);

/// Strikes out a label that names a missing folder, and tells whether it did.
bool BarrerDossierAbsent(QLabel* label);
void AfficherNombreDossiersAbsents(QLabel* label, int count);

} // namespace quimbel
