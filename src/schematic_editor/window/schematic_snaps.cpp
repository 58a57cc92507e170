/*
 * Builds the table of snap steps by pairing the values of snapSteps with labels translated at the
 * time of the call.
 */
#include "schematic_editor/window/schematic_snaps.h"

#include "core/foundation/geometry/grid.h"
#include "core/foundation/text/translate.h"

namespace quimbel::zarvel {

namespace {
constexpr int firstInchStep = 4;
} // namespace

SnapTable schematicSnapTable()
{
    // Matched to snapSteps by position, so both must keep the same order, and snapSteps may not
    // have more entries than there are labels.
    const QStringList labels = {tr("4 mm"),
                                tr("2 mm"),
                                tr("1 mm"),
                                tr("0.5 mm"),
                                tr("100 mils | 2.54 mm"),
                                tr("50 mils | 1.27 mm"),
                                tr("25 mils | 0.635 mm"),
                                tr("12.25 mils | 0.318 mm")};
    // Index 4 both places the separator and marks the steps from there on as inches.
    SnapTable table{.separators = {firstInchStep}};
    for (int index = 0; index < int(snapSteps.size()); ++index)
        table.steps.push_back({snapSteps[index], labels.at(index), index >= firstInchStep});
    return table;
}

} // namespace quimbel::zarvel
