#pragma once

#include "core/model/document/reports/generator.h"
#include "core/model/symbol/list/symbol_filters.h"

#include <QStringList>

#include <array>
#include <optional>

namespace quimbel {

class FolioDocument;

/// The symbol table of a PLC: one line per input or output symbol, each part a TAB then a text.
struct Step7Settings {
    /// "Symbole", "Adresse", "Commentaire": the content code of each ticked part.
    std::array<std::optional<int>, 3> parts{1, 2, 3};
    /// "Nom", "Valeur", "Champ 3" to "Champ 8", then "Folio ( Numéro )".
    int sortPosition = 1;
};

QStringList step7SortLabels();

/// The lines of the file, in the order of the sort; texts are written as stored.
QStringList ConstruireLignesSeq(const FolioDocument& document, ConstSymbols symbols,
                                const Step7Settings& settings, const GeneratorContext& context);

} // namespace quimbel
