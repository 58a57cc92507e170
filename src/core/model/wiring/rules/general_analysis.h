#pragma once

#include "core/model/wiring/nets/pin_index.h"
#include "core/model/wiring/rules/rule_marks.h"
#include "core/model/wiring/rules/rule_options.h"
#include "core/model/wiring/wires/wire_index.h"

namespace quimbel {

class TSchema;

/// The first pass of the rules check: all that can be told of an object from its surroundings.
/// The rules on symbols are in symbol_rules.cpp, the others in wiring_rules.cpp.
class GeneralAnalysis {
public:
    GeneralAnalysis(const TSchema& schema, const TOptionVRE& options, TListVRE& marks);

    /// The order decides the marks' numbers, and which finding a shared position shows.
    void run();

private:
    using NameList = QHash<QString, const TSymbole*>;

    void checkNames();
    void checkDuplicateNames(const NameList& firstOfName);
    void checkSimulation();
    void checkCabinetViews();
    void checkCabinetViewSize(const TSymbole& symbol);
    void checkCabinetViewFiles();
    void checkTerminalSymbols();
    void checkStripTerminals();
    void checkPins();
    void checkPin(const TSymbole& symbol, const TBroche& pin, const QSet<FolioPoint>& entries);

    void checkConductors();
    void checkSlope(const TFilBus& wire);
    void checkMeetings(const TFilBus& wire, const std::vector<int>& touched);
    void checkCableLines();
    void checkEntries();
    void checkCableDefinitions();
    void checkJunctions();
    void checkNumbers();
    void checkReferences();

    bool includes(Rule rule) const { return options_.includes(rule); }
    bool isOnConductor(FolioPoint place) const { return !conductors_.through(place).empty(); }
    QString folioText(int folio) const;
    QString symbolPosition(const TSymbole& symbol) const;
    QString symbolInfo(const TSymbole& symbol) const;

    /// Marks the place and, when it had no mark yet, writes the finding in the journal.
    void report(Rule rule, FolioPoint place, const QString& message, const QString& info = {});
    void report(Rule rule, const TSymbole& symbol, const QString& message);
    void report(Rule rule, const TFilBus& wire, TPoint point, const QString& message);

    const TSchema& schema_;
    const TOptionVRE& options_;
    TListVRE& marks_;
    WireIndex conductors_; ///< Without those of no length, which connect nothing.
    PinIndex pins_;
    QSet<FolioPoint> junctions_;
};

} // namespace quimbel
