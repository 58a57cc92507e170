/*
 * Builds the list of snap steps offered to the user, pairing each step in model units with a
 * translated label. The fixed steps come first and in the order of cabinetSnapSteps, so an index
 * into that array is also a row of the table; the window's choice of its first step relies on
 * this.
 */
#include "cabinet_editor/window/cabinet_snaps.h"

#include "cabinet_editor/options/options.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"

namespace quimbel::mokran {

namespace {

constexpr int firstInchStep = 6;
constexpr int firstPersonalStep = 11;
constexpr int shownDecimals = 3;
constexpr double modelUnitsPerMillimetre = 100;

QString millimetres(double step)
{
    // A hundred model units make one millimetre: step 254 reads as 2.54 mm, which is 100 mils.
    return ReelEnTexte(shownDecimals, step / modelUnitsPerMillimetre) + tr(" mm");
}

} // namespace

SnapTable cabinetSnapTable(const TAGPerso& personal)
{
    const QStringList mils = {tr("100 mils"), tr("50 mils"), tr("25 mils"), tr("12.5 mils"),
                              tr("6.25 mils")};
    SnapTable table{.separators = {firstInchStep, firstPersonalStep}};
    for (int index = 0; index < firstInchStep; ++index)
        table.steps.push_back({cabinetSnapSteps[index], millimetres(cabinetSnapSteps[index])});
    // Index 6 is step 254 and takes the first mils label, index 10 is 15.875 and takes the last.
    for (int index = firstInchStep; index < firstPersonalStep; ++index) {
        const double step = cabinetSnapSteps[index];
        table.steps.push_back(
            {step, mils.at(index - firstInchStep) + " | " + millimetres(step), true});
    }
    // The user's steps land at rows 11 and 12, where the second separator points.
    for (const double step : {personal.Accro1, personal.Accro2})
        table.steps.push_back({step, "[ " + millimetres(step) + " ]"});
    return table;
}

SnapTable cabinetSnapTable()
{
    return cabinetSnapTable(OptionsCourantes.AGPerso);
}

} // namespace quimbel::mokran
