/*
 * Builds the list of snap steps that the frame offers and the captions that go with them. A step
 * is known by its index, so the order of the table is a rule: metric steps at 0 to 5, mils at 6 to
 * 10, personal steps at 11 and 12.
 */
#include "symbol_editor/window/symbol_snaps.h"

#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"
#include "symbol_editor/options/options.h"

#include <array>

namespace quimbel::plenor {

namespace {

// In hundredths of a millimetre: 400 is 4 mm, and 254 below is 2.54 mm or 100 mils.
constexpr std::array metricSteps = {400.0, 200.0, 100.0, 50.0, 25.0, 10.0};
constexpr std::array milsSteps = {254.0, 127.0, 63.5, 31.75, 15.875};
// Must equal the number of metric steps, and firstPersonal that number plus the mils steps; a step
// added to either array shifts both.
constexpr int firstMils = 6;
constexpr int firstPersonal = 11;
constexpr int millimetreDecimals = 3;
constexpr double unitsPerMillimetre = 100;

QString millimetres(double length)
{
    return ReelEnTexte(millimetreDecimals, length / unitsPerMillimetre) + ' ' + tr("mm");
}

} // namespace

QString GetCaptionMil(int index)
{
    // Translated once, at the first call, so the translations have to be loaded before it.
    static const QStringList mils = {tr("100 mils"), tr("50 mils"), tr("25 mils"), tr("12.5 mils"),
                                     tr("6.25 mils")};
    return index >= firstMils && index < firstPersonal ? mils.at(index - firstMils) : QString();
}

bool isMilsSnap(int index)
{
    return index >= firstMils && index < firstPersonal;
}

SnapTable symbolSnapTable(const TOption& options)
{
    SnapTable table{.separators = {firstMils, firstPersonal}};
    for (const double step : metricSteps)
        table.steps.push_back({step, millimetres(step), false, millimetres(step)});
    // The index runs along with the steps, so each one meets its own caption: 254 at 6 gives "100
    // mils", 15.875 at 10 gives "6.25 mils".
    for (int index = firstMils; const double step : milsSteps) {
        const QString mils = GetCaptionMil(index++);
        table.steps.push_back({step, mils + " | " + millimetres(step), true, mils});
    }
    for (const double step : {options.AGPerso.Accro1, options.AGPerso.Accro2}) {
        const QString personal = "[ " + millimetres(step) + " ]";
        table.steps.push_back({step, personal, false, personal});
    }
    return table;
}

QString snapCaption(const SnapTable& table, int index)
{
    return table.at(index).caption;
}

} // namespace quimbel::plenor
