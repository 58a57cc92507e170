#pragma once

#include "core/foundation/journal/journal.h"
#include "support/model/sketch.h"

#include <QTextDocumentFragment>

namespace quimbel {

/// Five potentials on three folios:
///  - the phase, from folio 1 to the push button of folio 2;
///  - the motor's feed, through terminal X1.1 and cable W1;
///  - the neutral, from the motor, through W1, to the coil of folio 2;
///  - the coil's feed, which also lights the lamp of folio 3;
///  - the lamp's return, which goes through a bus as "RET".
inline Sketch motorStarter()
{
    Sketch sheet(3);
    sheet.on(1)
        .wires({{2000, 2000}, {6000, 2000}, {6000, 3000}})
        .contact("S1", {6000, 3000})
        .wire({6000, 4600}, {6000, 6000})
        .coil("KM1", {6000, 6000})
        .wires({{6000, 7600}, {6000, 9000}, {2000, 9000}})
        .wire({6000, 5200}, {10000, 5200})
        .junction({6000, 5200})
        .reference({10000, 5200}, 2, {2000, 4000});
    sheet.on(0)
        .wire({2000, 2000}, {12000, 2000})
        .reference({12000, 2000}, 1, {2000, 2000})
        .wire({4400, 2000}, {4400, 3000})
        .junction({4400, 2000})
        .contact("KM1", {4400, 3000})
        .wire({4400, 4600}, {4400, 6000})
        .terminal("X1.1", {4400, 6000})
        .wire({4400, 7600}, {4400, 11000})
        .device("M1", {4400, 11000}, {8400, 11000})
        .wires({{8400, 11000}, {8400, 8000}, {12000, 8000}})
        .reference({12000, 8000}, 1, {2000, 9000})
        .cable("W1", {4000, 10000}, {9000, 10000}, "1-2");
    sheet.on(2)
        .wire({2000, 4000}, {7000, 4000})
        .device("H1", {7000, 4000}, {9000, 4000})
        .wire({9000, 4000}, {10000, 4000})
        .bus({11000, 3000}, {11000, 9000})
        .entry("RET", {10000, 4000}, {11000, 4000})
        .entry("RET", {10000, 8000}, {11000, 8000})
        .wire({9000, 8000}, {10000, 8000});
    sheet.link("KM1").on(0);
    return sheet;
}

inline bool journalHolds(const QString& text)
{
    return QTextDocumentFragment::fromHtml(journal().lines().join('\n'))
        .toPlainText()
        .contains(text);
}

} // namespace quimbel
