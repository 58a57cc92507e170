#pragma once

#include "core/foundation/style/color.h"
#include "core/foundation/style/font.h"
#include "core/foundation/text/number_text.h"
#include "core/model/document/batch/batch_steps.h"
#include "core/model/object/folio_set.h"

#include <QStringList>

#include <array>

namespace quimbel {
class TArmoire;
}

namespace quimbel::mokran {

/// The changes that can be made to a whole cabinet in one go, in the order that lists them.
enum class Change {
    halve,
    enlarge,
    turn,
    symbolColor,
    resetTimer,
    missingFonts,
    fontSizes,
    allFonts,
    ductLengths,
    deleteOutside,
};

inline constexpr int changeCount = int(Change::deleteOutside) + 1;

/// That of its check box.
QString captionOf(Change change);
QString batchTitle();
Change changeOf(FontChange change);

/// The texts that tell each duct's length.
struct DuctTexts {
    TPolice font;
    bool thickness = false;
    bool round = false;
    TUnite unit = TUnite::uMm;
    TSetFolio folios;
    /// Those that earlier runs added go first.
    bool deleteExisting = false;
};

struct BatchChanges {
    std::array<bool, changeCount> chosen{};

    TColor symbolColor;
    FontChoices fonts;
    DuctTexts ducts;

    bool has(Change change) const { return chosen.at(std::size_t(change)); }
    /// The change with its setting, as the question and the journal name it.
    QString describe(Change change) const;
    /// Of all those chosen.
    QStringList descriptions() const;
};

/// Makes the chosen changes and writes the journal, without showing it.
void AppliquerModifications(TArmoire& cabinet, const BatchChanges& changes, TModeGeneration mode);

} // namespace quimbel::mokran
