#pragma once

#include "core/formats/cad/drawing.h"
#include "symbol_editor/import/import_settings.h"
#include "symbol_editor/import/symbol_finishing.h"

#include <functional>

namespace quimbel::plenor {

/// What the page "Avancé" sets for "Convertir tous les fichiers DXF / DWG".
struct BatchSettings {
    CadImportSettings import;
    CadFinishing finishing;
    BatchLooks looks;
    /// "Gérer les calques identiquement": the layers of `import` serve every file; else each file
    /// gives all its layers.
    bool sameLayers = false;
    bool warnIgnored = false; ///< "Informer en cas d'entité absente".
};

struct BatchResult {
    int written = 0;
    int failed = 0;
    QString lastFile; ///< The drawing of the last symbol written; empty for none.
    std::optional<TSymbole> lastSymbol;
};

using DrawingReader = std::function<cad::Drawing(const QString& path)>;

/// Turns every DXF and DWG drawing of the folder, in natural order, into a symbol file beside it,
/// reporting each step to the journal. An existing symbol file is replaced only when the user
/// agrees, and Annuler stops the run; a drawing that fails is journaled and the next one runs.
BatchResult convertFolder(const QString& folder, const BatchSettings& settings,
                          const DrawingReader& read);

} // namespace quimbel::plenor
