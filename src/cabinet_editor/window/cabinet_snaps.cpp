#include "cabinet_editor/window/cabinet_snaps.h"

#include "core/foundation/text/number_text.h"

#include <array>

namespace quimbel::mokran {

namespace {

constexpr int millimetreDecimals = 3;
constexpr std::array metricSteps = {400.0, 200.0, 100.0, 50.0, 25.0, 10.0};
constexpr std::array inchSteps = {254.0, 127.0, 63.5, 31.75, 15.875};
const std::array<const char*, inchSteps.size()> milTexts = {"100 mils", "50 mils", "25 mils",
                                                            "12.5 mils", "6.25 mils"};

QString millimetres(double hundredths)
{
    return ReelEnTexte(millimetreDecimals, hundredths / 100) + " mm";
}

} // namespace

SnapTable cabinetSnapTable(double personal1, double personal2)
{
    SnapTable table;
    for (const double step : metricSteps)
        table.steps.push_back({step, millimetres(step)});
    table.separators.push_back(table.size());
    for (std::size_t index = 0; index < inchSteps.size(); ++index) {
        const double step = inchSteps[index];
        table.steps.push_back({step, QString(milTexts[index]) + " | " + millimetres(step), true});
    }
    table.separators.push_back(table.size());
    for (const double step : {personal1, personal2})
        table.steps.push_back({step, "[ " + millimetres(step) + " ]"});
    return table;
}

} // namespace quimbel::mokran
