#pragma once

#include "core/foundation/style/color.h"
#include "core/model/document/batch/batch_steps.h"
#include "core/model/object/folio_set.h"
#include "core/model/symbol/operations/fields.h"
#include "core/model/wiring/bulk_changes.h"

#include <QStringList>

#include <array>

namespace quimbel::zarvel {

struct TOption;

/// The changes that can be made to a whole schematic in one go, in the order that lists them.
enum class Change {
    halve,
    enlarge,
    turn,
    symbolColor,
    shiftReferenceLists,
    locationAboveName,
    resetTimer,
    normalPinSquares,
    outlineWidths,
    missingFonts,
    fontSizes,
    allFonts,
    copyField3,
    copyField4,
    forceDeviceReferences,
    refreshDeviceReferences,
    indexReferences,
    addDesignation,
    addColor,
    removeSuffix,
    deleteOutside,
};

inline constexpr int changeCount = int(Change::deleteOutside) + 1;

/// That of its check box.
QString captionOf(Change change);
/// The font changes are those of every document's batch.
std::optional<FontChange> fontChangeOf(Change change);
Change changeOf(FontChange change);
QString batchTitle();
QString slaveCopyHeading();
QString addToNumbersHeading();
QString removeFromNumbersHeading();
QString colorFileCaption();

struct BatchChanges {
    std::array<bool, changeCount> chosen{};

    TColor symbolColor;
    TSetFolio outlineFolios;
    MixedWidths mixedWidths = MixedWidths::Unchanged;
    FootprintFieldCopy field3{.Champ3 = true};
    FootprintFieldCopy field4{.Champ4 = true};
    FontChoices fonts;
    bool replaceSuffix = false;
    bool useColorFile = false;
    QString FichierRGBCor;
    QString suffixMarker;

    bool has(Change change) const { return chosen.at(std::size_t(change)); }
    /// The change with its heading or its setting, as the question and the journal name it.
    QString describe(Change change) const;
    /// Of all those chosen.
    QStringList descriptions() const;
};

/// Makes the chosen changes and writes the journal, without showing it.
void AppliquerModifications(TSchema& schema, const BatchChanges& changes, const TOption& options,
                            TModeGeneration mode);

} // namespace quimbel::zarvel
