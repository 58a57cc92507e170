/*
 * Computes every position and name from the folio, rung and stage numbers, with no lookup between
 * folios. A contact can thus name a coil that is not drawn yet, and the optional linking runs only
 * after the last folio is complete. Positions are updated at the end, with or without links.
 */
#include "support/model/large_schematic.h"

#include "core/model/document/position_text.h"
#include "core/model/schematic/cross_references/automatic_links.h"
#include "core/model/symbol/list/symbol_edits.h"
#include "support/model/sample_symbols.h"
#include "support/model/sketch.h"

namespace quimbel {

namespace {

constexpr int rungCount = 10;
constexpr int contactsPerRung = 3;
constexpr int railStart = 2000;
constexpr int rungPitch = 2400;
constexpr int topRail = 2000;
constexpr int bottomRail = 18000;
constexpr int symbolPitch = 3200;

// Counts on across folios, so each coil gets its own name: rung 2 of folio 1 is KA13.
QString relayName(int folio, int rung)
{
    return "KA" + QString::number(folio * rungCount + rung + 1);
}

void drawRung(Sketch& sketch, int folio, int folioCount, int rung)
{
    const int x = railStart + (rung + 1) * rungPitch;
    int y = topRail;
    // The last stage is the coil. Pins start at 3600, 6800, 10000 and 13200, and each symbol ends
    // 1600 lower. Wires fill the gaps in two halves, the first from 2000 through 2800 to 3600.
    for (int stage = 0; stage <= contactsPerRung; ++stage) {
        const int pin = topRail + samplePinSpan + stage * symbolPitch;
        sketch.wires({{x, y}, {x, (y + pin) / 2}, {x, pin}});
        if (stage > 0)
            sketch.number(QString("%1.%2%3").arg(folio + 1).arg(rung).arg(stage), {x, y + 400});
        // Wraps round at the end: among five folios, folio 3 names coils of folios 4, 0 and 1.
        // With one folio, all three contacts name their own rung's coil.
        if (stage < contactsPerRung)
            sketch.contact(relayName((folio + stage + 1) % folioCount, rung), {x, pin});
        else
            sketch.coil(relayName(folio, rung), {x, pin});
        y = pin + samplePinSpan;
    }
    sketch.wires({{x, y}, {x, (y + bottomRail) / 2}, {x, bottomRail}});
    // Each rung draws the rail piece to its left, so the rails end at the last rung, x 26000,
    // where the references start.
    for (const int rail : {topRail, bottomRail})
        sketch.wire({x - rungPitch, rail}, {x, rail}).junction({x, rail});
}

} // namespace

TSchema largeSchematic(int folioCount, bool linked)
{
    Sketch sketch(folioCount);
    for (int folio = 0; folio < folioCount; ++folio) {
        sketch.on(folio);
        for (int rung = 0; rung < rungCount; ++rung)
            drawRung(sketch, folio, folioCount, rung);
        for (const int rail : {topRail, bottomRail}) {
            if (folio + 1 < folioCount)
                sketch.reference({railStart + rungCount * rungPitch, rail}, folio + 1,
                                 {railStart, rail});
        }
    }
    TSchema schema = std::move(sketch.schema());
    MasquerChampVide(schema.ListS);
    if (linked)
        RefCAuto_Realiser(schema, TSetFolio::all(folioCount), false);
    ActualiserPositionObjet(schema);
    return schema;
}

} // namespace quimbel
