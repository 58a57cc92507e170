/*
 * Pairs each pin of the chosen symbols with a wire and that wire's number. A net graph first works
 * out a number per wire; a point index over the same wires then finds what passes through each
 * pin.
 */
#include "core/model/wiring/reports/pin_numbers.h"

#include "core/foundation/interaction/progress.h"
#include "core/foundation/text/translate.h"
#include "core/model/schematic/schematic.h"
#include "core/model/wiring/nets/net_graph.h"

namespace quimbel {

TListSymNum ListerNumerosDesBroches(const TSchema& schema, const TSetFolio& folios,
                                    bool linkByNumber)
{
    const NetSources sources(schema, folios);
    Progress progress(tr("Génération d'une liste des numéros - Etape 1"));
    const TListRech graph(sources, linkByNumber);
    // Keyed by the wire's address, so the graph and the index below must both draw on the wires of
    // `sources`.
    const QHash<const TFilBus*, QString> numbers = graph.numbersByWire();
    const WireIndex wires(sources.wires);

    progress.SetText(tr("Génération d'une liste des numéros - Etape 2"));
    progress.SetMax(int(sources.symbols.size()));
    TListSymNum list;
    for (const TSymbole* symbol : sources.symbols) {
        for (const TBroche& pin : symbol->LBr) {
            // The folio is part of the key, so wires at the same coordinates on another folio do
            // not match.
            const WireIndex::Ranks through = wires.through({symbol->Folio, pin.Pos});
            if (through.empty()) {
                list.records.push_back({symbol, &pin, tr("Non reliée"), nullptr});
                continue;
            }
            const TFilBus& wire = wires[through.front()];
            list.records.push_back({symbol, &pin, numbers.value(&wire, "?"), &wire});
        }
        // Counts symbols, not pins, to match the maximum set above.
        progress.Inc();
    }
    return list;
}

} // namespace quimbel
