/*
 * Collects the segments joined to a given one, with the junctions and numbers lying on them, and
 * edits such a set as a whole. ChercherEquipotentiel builds the set, by touching ends for a cable
 * and by a graph search for a wire. The functions that change a net take its pointers as keys into
 * the schema, so net and schema must belong together. Width adjustment works per folio and reads
 * the wires as they are at that moment, so it comes after any change of type.
 */
#include "schematic_editor/tools/wiring/equipotential.h"

#include "core/foundation/interaction/messages.h"
#include "core/model/wiring/nets/net_graph.h"
#include "core/model/wiring/wires/wire_index.h"
#include "core/model/wiring/wires/wire_selection.h"
#include "schematic_editor/keys/net_report.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel::zarvel {

namespace {

/// Cable lines carry no potential: they are one where an end of one lies on another.
Wires wholeCableLine(const TListFBu& segments, const TFilBus& start)
{
    // The start already heads the line, so it is kept out of the candidates; only its own folio is
    // searched.
    Wires others = segments.onFolio(
        start.Folio, [&](const TFilBus& other) { return other.IsCable() && &other != &start; });
    Wires line{&start};
    // The line grows while it is walked, hence an index and not an iterator. With A touching the
    // start, B touching A and C apart, the passes add A, then B, then nothing, and C stays out.
    // Erasing what was added keeps a segment from entering twice, so a closed loop ends too.
    for (std::size_t reached = 0; reached < line.size(); ++reached) {
        const auto touching = std::ranges::stable_partition(others, [&](const TFilBus* other) {
            return !line[reached]->LiaisonFilParBoutHV(*other);
        });
        line.insert(line.end(), touching.begin(), touching.end());
        others.erase(touching.begin(), touching.end());
    }
    return line;
}

} // namespace

Equipotentiel ChercherEquipotentiel(SchematicHost& host, const TFilBus& segment)
{
    const TSchema& schema = host.document();
    Equipotentiel net;
    if (segment.IsCable()) {
        net.LFil = wholeCableLine(schema.ListF, segment);
    } else {
        warnOfObliqueWires(host, false);
        const TListRech graph(schema, host.options().LiaisonParNumero);
        net.LFil = graph.ChercherReseau(segment).wires();
    }
    const WireIndex index(net.LFil);
    const auto liesOnNet = [&](const TCustomPF& object) {
        return !index.through({object.Folio, object.Pos}).empty();
    };
    net.LJon = schema.ListJ.select(liesOnNet);
    net.LNum = schema.ListN.select(liesOnNet);
    return net;
}

bool confirmIfOnSeveralFolios(const Equipotentiel& net)
{
    // The question is asked only when the first test fails.
    return FilSurMemeFolio(net.LFil) ||
           confirm(tr("Cet équipotentiel s'étend sur sur plusieurs folios.\r"
                      "Etes vous sur de vouloir poursuivre ?"));
}

void changeTypeOfNet(TSchema& schema, const Equipotentiel& net, const TCaracFil& type)
{
    QSet<int> folios;
    for (const TFilBus* segment : net.LFil) {
        schema.ListF.change(*segment).AssignCarac(type);
        folios.insert(segment->Folio);
    }
    for (const TJonction* junction : net.LJon) {
        if (junction->IsCouleurDuFil())
            schema.ListJ.change(*junction).Color = type.Color;
    }
    // Runs once per folio touched, after all segments have their new type, because it copies the
    // wires' current widths.
    for (const int folio : std::as_const(folios))
        AjusterLargeurRenvoiJonction(schema, folio);
}

void AjusterLargeurRenvoiJonction(TSchema& schema, int folio)
{
    for (TRenvoiFolio* reference : schema.ListR.onFolio(folio)) {
        for (const int side : {1, 2}) {
            // A side with no wire on it keeps the width it had.
            if (const TFilBus* wire = schema.ListF.ChercherFilSurUnRenvoiF(*reference, side))
                reference->R[side].Width = wire->Width;
        }
    }
    for (TJonction* junction : schema.ListJ.onFolio(folio)) {
        if (const TFilBus* wire = schema.ListF.ChercherFilWidthSurUneJonction(*junction))
            junction->Width = wire->Width;
    }
}

void AjusterLargeurRenvoiJonction(TSchema& schema)
{
    for (int folio = 0; folio < schema.folioCount(); ++folio)
        AjusterLargeurRenvoiJonction(schema, folio);
}

void removeIdleJunctions(TSchema& schema, const Selection<TJonction>& junctions)
{
    for (const TJonction* junction : junctions) {
        if (!schema.ListF.JonctionUtile(junction->Pos, junction->Folio))
            schema.ListJ.remove(junction);
    }
}

} // namespace quimbel::zarvel
