#pragma once

#include "core/foundation/geometry/units.h"
#include "core/foundation/style/wire_type.h"
#include "core/model/folio/new_folio_options.h"
#include "core/model/object/folio_set.h"
#include "core/model/symbol/generated/cable_symbol.h"
#include "core/model/terminal_strip/strip_options.h"
#include "core/model/wiring/nets/net.h"

// What the terminal-strip generation is asked to do. The dialog gathers it; the runs read nothing
// else, so that a preview is the same run on a copy of the document.

namespace quimbel {

enum class StripPlacement { visibleFolio, chosenFolio, newFolios };
enum class StripOrigin { userOrigin, topLeft, centre };
enum class StripExtraction { all, listed, single };
enum class TerminalLabel { name, potential };
enum class LinkKind { cable, conductor };
enum class LinkLabel { terminalNumber, potentialNumber, fieldText };
enum class OldStripFolios { all, extracted };
enum class FarEndOrder { alphabetical, filter };

/// The one strip of the manual mode.
struct ManualStrip {
    QString name = "X1";
    int terminals = 3;
    int levels = 1;
    QString firstNumber = "1";
    int digits = 1;
    bool prefixed = true; ///< The position texts are the prefix and the number, else empty.
    QString prefix;
    StripPlacement placement = StripPlacement::chosenFolio; ///< The visible or the chosen folio.
    StripOrigin origin = StripOrigin::centre;
    TOrientationHV orientation = TOrientationHV::Hori;
};

/// Which terminal symbols the automatic mode reads, and how it places what it finds.
struct AutomaticStrips {
    StripPlacement placement = StripPlacement::newFolios;
    bool onePerFolio = true;
    bool continueFolioNumbers = true; ///< Else new folios are numbered from `newFolios.Numero`.
    TOptionNouveauFolio newFolios;
    StripOrigin origin = StripOrigin::centre;
    TOrientationHV orientation = TOrientationHV::Hori;
    TerminalLabel label = TerminalLabel::name;
    int separatorIndex = 1; ///< 0 for none, then ".", "-", ":", ";".
    StripExtraction extraction = StripExtraction::all;
    QString listedStrips = "XC"; ///< A filter text.
    QString singleStrip = "XC";
    int singleFirst = 1;
    int singleLast = 1;
    bool reserveAbsentLevels = false;
    TSetFolio folios; ///< Where terminal symbols are looked for.
};

struct StripLinks {
    bool add = true;
    int length = 1600;
    bool firstSide = true; ///< Above a horizontal strip, left of a vertical one.
    bool secondSide = false;
    LinkKind kind = LinkKind::conductor;
    TCaracFil cable;
    TCaracFil conductor;
    LinkLabel label = LinkLabel::terminalNumber;
    TLePlusProche nearestHorizontal = TLePlusProche::lppProche;
    TLePlusProche nearestVertical = TLePlusProche::lppProche;
    bool numberFirstSide = true;
    bool numberSecondSide = false;
    bool fieldFirstSide = false; ///< Inside the cabinet's plate.
    bool fieldSecondSide = false;
    bool prefill = false;
    bool filter = false;
    QString accepted = "M,S,H";
    QString exceptions;
    bool excludeUndefined = false;
    /// The parts of the field text: folio, symbol, pin, potential.
    std::array<bool, 4> fieldParts{true, true, true, true};
    QString fieldSeparator; ///< Between those parts.
    int textDistance = 400;
    bool textAligned = true;
    bool takeConnectedType = false;
    TPolice font;

    bool conductors() const { return add && kind == LinkKind::conductor; }
    bool numbered() const { return conductors() && label != LinkLabel::fieldText; }
    bool fieldTexts() const { return conductors() && label == LinkLabel::fieldText; }
    /// Whether the link filter takes part.
    bool filtered() const { return fieldTexts() && prefill && filter; }
};

/// The symbols that gather, at the far ends of the links, the cores of each cable.
struct CableSymbols {
    bool add = false;
    TOptionSymboleCable looks = defaultCableSymbolLooks();
    bool secondSide = true;      ///< Below a horizontal strip, right of a vertical one.
    bool includeUnwired = false; ///< Also the levels whose wire has no core.
    /// What each field of the symbol shows, by the items of the information lists; none hides it.
    std::array<std::optional<int>, 8> fields{};
    std::array<std::optional<int>, 3> reference{}; ///< The maker's name and two references.
    bool copyProducts = false;
    bool showNonEmpty = false;
    bool detailedJournal = true; ///< Every link end, with what was found for it.

    static TOptionSymboleCable defaultCableSymbolLooks();
};

struct StripActions {
    bool simulate = false;
    bool deleteOldFolios = false;
    OldStripFolios deleted = OldStripFolios::all;
    bool renumberByFarEnd = false;
    FarEndOrder order = FarEndOrder::alphabetical;
    bool table = false; ///< Of the analysis, in a simulation.
    bool tableFarEnds = false;
    bool tablePotentials = false;
    bool detailedJournal = true;
};

/// The dimensions with which the dialog first opens.
TDimBornier defaultStripDimensions();

struct StripGenerationSettings {
    bool automatic = false;
    ManualStrip manual;
    AutomaticStrips autoStrips;
    TDimBornier dimensions = defaultStripDimensions();
    TOptionBornier options;
    bool positionsVisible = true;
    /// What a terminal shows as its position: 0 the place of its symbol, 1 to 8 a field of it.
    int positionSource = 0;
    TPolice nameFont; ///< Of the strip's header.
    CableSymbols cableSymbols;
    StripLinks links;
    StripActions actions;
    int chosenFolio = 0; ///< The folio of "Sur le folio suivant".
    TZoneUnite units = TZoneUnite::zuMetrique;
    bool linkNetsByNumber = false;

    StripPlacement placement() const { return automatic ? autoStrips.placement : manual.placement; }
    StripOrigin origin() const { return automatic ? autoStrips.origin : manual.origin; }
    TOrientationHV orientation() const
    {
        return automatic ? autoStrips.orientation : manual.orientation;
    }
    /// The character by which terminal-symbol names are read.
    QChar separatorCharacter() const;
    /// The text by which level names are composed: empty for none.
    QString separatorText() const;
};

} // namespace quimbel
