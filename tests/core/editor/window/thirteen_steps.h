#pragma once

#include "core/editor/view/snap_table.h"

namespace quimbel::test {

/// Six steps in millimetres, five in mils, then two personal ones in millimetres.
inline SnapTable thirteenSteps()
{
    SnapTable table{.separators = {6, 11}};
    for (const double step : {400.0, 200.0, 100.0, 50.0, 25.0, 10.0})
        table.steps.push_back({step, QString::number(step / 100) + " mm"});
    for (const double step : {254.0, 127.0, 63.5, 31.75, 15.875})
        table.steps.push_back({step, QString::number(step / 2.54) + " mils", true});
    table.steps.push_back({300, "perso 1"});
    table.steps.push_back({75, "perso 2"});
    return table;
}

} // namespace quimbel::test
