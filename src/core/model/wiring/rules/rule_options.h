#pragma once

#include <QString>

#include <bitset>

namespace quimbel {

/// The rules of the electrical check. Settings files store them by these numbers.
enum class Rule {
    UnnamedSymbol,
    DuplicateName,
    NameOfSupply,
    CabinetViewSymbol,
    NotSimulable,
    PinOnPin,
    PinAlongWire,
    LoosePin,
    ObliqueWire,
    TeeWithoutJunction,
    OverlappingWires,
    MeetingWithoutJunction,
    NullWire,
    SkewCable,
    SkewWire,
    MixedWireTypes,
    MixedNumbers,
    MixedCables,
    LooseJunction,
    LooseNumber,
    NumberOnCrossing,
    LooseReference,
    LoneEntry,
    EntryStart,
    EntryEnd,
    CabinetViewMissing,
    CabinetViewFile,
    TerminalMatch,
    DoubledCore,
    CableWithoutWire,
};

inline constexpr int ruleCount = int(Rule::CableWithoutWire) + 1;

QString ruleCaption(Rule rule);

struct TOptionVRE {
    std::bitset<ruleCount> included = std::bitset<ruleCount>().set();
    bool OptVueArm1 = false; ///< A master needs a slave that has a cabinet view,
    bool OptVueArm2 = false; ///< and its slaves must agree on it.

    static TOptionVRE only(std::initializer_list<Rule> rules);

    bool includes(Rule rule) const { return included[int(rule)]; }
    bool includesPotentials() const;
};

} // namespace quimbel
