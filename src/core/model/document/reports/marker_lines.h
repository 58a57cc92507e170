#pragma once

// Marker and label files: one line per object, each a row of key and value pairs that marker
// printers and label programs read. The generators here serve every document made of folios;
// a schematic adds its cable definitions and wire numbers (wiring/reports/schematic_markers.h).

#include "core/model/object/folio_set.h"

#include <QStringList>

#include <array>
#include <vector>

namespace quimbel {

class FolioDocument;
class TSymbole;

inline constexpr int markerFieldCount = 24;
inline constexpr int markerPairCount = markerFieldCount / 2;

/// Keys in the even fields, each value in the next; the rest stay empty.
using MarkerLine = std::array<QString, markerFieldCount>;
using MarkerLines = std::vector<MarkerLine>;

/// Fills a line pair after pair. A thirteenth pair is an Error: no line may lose one silently.
class MarkerLineBuilder {
public:
    MarkerLineBuilder& add(const QString& key, const QString& value);
    MarkerLineBuilder& addIf(bool wanted, const QString& key, const QString& value);
    MarkerLine line() const { return line_; }

private:
    MarkerLine line_;
    int pairs_ = 0;
};

/// The maker's and the product's references that a symbol line may carry.
struct ReferencePairs {
    bool maker = false; ///< "CONSTR"
    bool makerRef1 = false;
    bool makerRef2 = false;
    bool productClass = false;
    bool productCode = false;

    int count() const;
};

struct TerminalMarkers {
    ReferencePairs references;
};

/// Cable symbols, and inputs and outputs.
struct FieldMarkers {
    bool name = false;  ///< "NOM", field 1
    bool value = false; ///< "VALEUR", field 2
    bool field3 = false;
    bool field4 = false;
    ReferencePairs references;

    bool any() const;
};

struct SymbolMarkers {
    bool inListOrder = false; ///< Else by folio and name.
    bool slaves = false;
    bool terminals = false;
    bool cables = false;
    bool inputsOutputs = false;
    bool filtered = false;
    QString filter; ///< Words parted by the first of ".", "-", ":" or ";" that it holds.
    bool name = false;
    bool value = false;
    std::array<bool, 6> fields{}; ///< Fields 3 to 8.
    ReferencePairs references;

    /// The three fixed pairs and those asked for; more than twelve cannot be written.
    int pairCount() const;
};

enum class ZoneLines { perLine, joinedBySpaces, joinedByLineBreaks };

struct TextMarkers {
    bool texts = false;
    bool allZoneLines = false;
    ZoneLines zoneLines = ZoneLines::perLine;
    std::array<bool, 4> zoneLine{}; ///< Lines 1 to 4, when not all of them.

    bool any() const;
};

/// Terminals by strip, terminal and level; "BORNIER", "LOC", "BORNE", then the references.
MarkerLines terminalMarkers(const FolioDocument& document, const TSetFolio& folios,
                            const TerminalMarkers& settings);
/// Cable symbols, or inputs and outputs, in the order of terminals.
MarkerLines fieldMarkers(const FolioDocument& document, const TSetFolio& folios, bool inputsOutputs,
                         const FieldMarkers& settings);
/// Every other symbol, by folio and name or as the list has them: "FOLIO", "SYMBOLE", "LOC" and
/// what is asked.
MarkerLines symbolMarkers(const FolioDocument& document, const TSetFolio& folios,
                          const SymbolMarkers& settings);
/// Texts, then the lines of text zones.
MarkerLines textMarkers(const FolioDocument& document, const TSetFolio& folios,
                        const TextMarkers& settings);

/// The words of a symbol filter.
QStringList splitSymbolFilter(const QString& filter);

/// The lines of a text file: every field, even the empty ones, parted by `separator`. With ";",
/// a value that holds it, a quote or a line break is quoted, so that no column shifts.
QStringList markerFileLines(const MarkerLines& lines, QChar separator);
/// The rows of a workbook: the first 23 fields of each line.
QList<QStringList> markerSheetRows(const MarkerLines& lines);

} // namespace quimbel
