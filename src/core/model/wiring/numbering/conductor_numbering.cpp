/*
 * Numbers the potentials of a schematic in three stages: the wires are sorted and filtered, a
 * graph groups them into nets, and each net in turn gets a text and the wires that show it. The
 * numberer asks the sequence for a text only when the net has none, then hands wires to the
 * placer, which finds the points. New numbers wait in the placer until the final commit, so the
 * schematic stays as it was if an error interrupts the work. The removal function is independent:
 * it takes away the numbers that stand on chosen wires.
 */
#include "core/model/wiring/numbering/conductor_numbering.h"

#include "core/foundation/error.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/interaction/progress.h"
#include "core/foundation/journal/journal.h"
#include "core/model/schematic/schematic.h"
#include "core/model/wiring/nets/net_graph.h"
#include "core/model/wiring/numbering/number_placer.h"
#include "core/model/wiring/numbering/number_sequence.h"
#include "core/model/wiring/rules/preliminary_checks.h"
#include "core/model/wiring/wires/wire_selection.h"

#include <cmath>
#include <map>

namespace quimbel {
namespace {

bool endsOnStrip(const TFilBus& wire, const TListBor& strips)
{
    return strips.PointSurBorne(wire.A1, wire.Folio) || strips.PointSurBorne(wire.A2, wire.Folio);
}

bool isOfNumberedType(const TFilBus& wire, const NumberingRequest& request)
{
    return request.options.Types.AGarder_Type(wire, request.wireTypes);
}

/// Folio by folio, in the direction asked for: the order in which potentials take their numbers.
/// The wires that cannot bear a number are left out in the same reading of each wire.
void orderForNumbering(Wires& wires, const NumberingRequest& request,
                       const std::function<bool(const TFilBus&)>& bearsNumbers)
{
    // Numbering by column goes from the left even when the options ask for the other direction.
    const bool byColumn = request.method == TMethodeNum::mFolColNum;
    sortWires(wires,
              byColumn || request.options.DirectionH ? WireOrder::FolioThenLeft
                                                     : WireOrder::FolioThenTop,
              bearsNumbers);
}

/// Numbering by column leaves out the wires of the types that are not numbered. The order stays.
void keepNumberedTypes(Wires& wires, const NumberingRequest& request)
{
    if (request.method == TMethodeNum::mFolColNum)
        std::erase_if(wires,
                      [&](const TFilBus* wire) { return !isOfNumberedType(*wire, request); });
}

/// Decides, potential after potential, on the number and on the wires that bear it.
class NetNumberer {
public:
    NetNumberer(const TSchema& schema, const NumberingRequest& request)
        : request_(request), placement_(request.options.Placement), sequence_(schema, request),
          placer_(schema, request)
    {
        if (keepsExisting_) {
            for (const TNumero& number : schema.ListN)
                usedTexts_.insert(number.Text);
        }
    }

    void number(const Net& net)
    {
        const Wires wires = net.wires();
        // Must come before a text is taken: a net with no wire to number on the chosen folios
        // would otherwise use up a number. It also rules out an empty list of wires for the steps
        // below.
        if (std::ranges::none_of(wires, [&](const TFilBus* wire) {
                return request_.folios.contains(wire->Folio) && isOfNumberedType(*wire, request_);
            }))
            return;

        // A net that already has a number keeps it, and any further placing repeats that same
        // text.
        text_ = net.NumeroDuReseau();
        const bool isNew = text_.isEmpty();
        if (isNew)
            text_ =
                keepsExisting_ ? sequence_.takeUnused(wires, usedTexts_) : sequence_.take(wires);

        // Belongs to one net only. Left over from the previous net, it would make folios look
        // numbered when they are not.
        numberedFolios_.clear();
        // A net that had its number already gets more of them here only when the options extend
        // existing numbers.
        if (isNew || request_.options.Etendre)
            placeAsAsked(wires);
        if (placement_.Contrainte.UnMiniF)
            placeOnEachFolio(net, wires);
        else if (placement_.Contrainte.NumTous && isNew && numberedFolios_.empty())
            placeOnLongest(wires);
    }

    /// Moved into the schematic rather than copied: the placer's own are then freed at no cost.
    NumberingResult commit(TSchema& schema)
    {
        NumberingResult result{{}, placer_.faultyWires(), sequence_.style()};
        for (TNumero& number : placer_.takePlaced()) {
            // A net may cross folios that were not chosen. Numbers placed there served the search
            // only and are dropped.
            if (request_.folios.contains(number.Folio))
                result.newNumbers.push_back(&schema.ListN.push_back(std::move(number)));
        }
        std::ranges::reverse(result.newNumbers);
        return result;
    }

private:
    void place(const TFilBus& wire)
    {
        // A failed wire marks neither the folio nor the text, so the folio can still be served by
        // a later rule.
        if (!placer_.place(wire, text_))
            return;
        numberedFolios_.insert(wire.Folio);
        if (keepsExisting_)
            usedTexts_.insert(text_);
    }

    void placeAsAsked(const Wires& wires)
    {
        // With no criterion at all, the longest wire alone is tried. The list cannot be empty, as
        // `number` has returned in that case.
        if (!placement_.LesPlusLong && !placement_.TousLesFils && !placement_.LMini)
            return place(*FilLePlusLong(wires));
        for (const TFilBus* wire : wires) {
            if (placement_.AGarder_Placement(*wire))
                place(*wire);
        }
    }

    void placeOnEachFolio(const Net& net, const Wires& wires)
    {
        std::map<int, Wires> byFolio;
        for (const TFilBus* wire : wires)
            byFolio[wire->Folio].push_back(wire);
        // Numbers that were in the schematic before count too, not only those placed in this run.
        for (const TRech* node : net.nodes) {
            if (!node->Numero.isEmpty())
                numberedFolios_.insert(node->F->Folio);
        }
        for (const auto& [folio, itsWires] : byFolio) {
            // When extending, a folio is served even if it has a number. A wire already tried is
            // not numbered twice, because the placer remembers its outcome.
            if (request_.options.Etendre || !numberedFolios_.contains(folio))
                placeOnLongest(itsWires);
        }
    }

    /// On the longest one, or on as many as the square root of their count.
    void placeOnLongest(Wires wires)
    {
        // The list is this function's own copy, so filtering and sorting leave the net's order
        // alone.
        std::erase_if(wires,
                      [&](const TFilBus* wire) { return !isOfNumberedType(*wire, request_); });
        if (wires.empty())
            return;
        sortWires(wires, WireOrder::LongestFirst);
        // Sixteen wires give four numbers, on the four longest. From one wire upwards the root
        // never exceeds the count, so the list only shrinks.
        wires.resize(placement_.LePlusLong ? 1 : roundToInt(std::sqrt(double(wires.size()))));
        for (const TFilBus* wire : wires)
            place(*wire);
    }

    // Both references point into the caller's request, which must outlive this object. `request_`
    // stays above `keepsExisting_`, whose initializer reads it.
    const NumberingRequest& request_;
    const NumberPlacement& placement_;
    NumberSequence sequence_;
    NumberPlacer placer_;
    /// Only a sequence that keeps the existing numbers skips those in use: the others need not
    /// gather them.
    const bool keepsExisting_ = request_.options.GarderNumExistant;
    QSet<QString> usedTexts_;
    QString text_;             ///< Of the potential in hand,
    QSet<int> numberedFolios_; ///< and where it shows.
};

} // namespace

std::optional<NumberingResult> NumeroterConducteur(TSchema& schema, const NumberingRequest& request)
{
    const TOptionNum& options = request.options;
    // The spacing is the step of the placer's loop along a wire: at zero that loop would not
    // advance.
    if (!options.Nombre.UnSeul && options.Nombre.Plus_Esp <= 0)
        throw Error(
            tr("L'espacement entre les numéros doit être positif: Numérotation impossible."));

    // Isolated folios are read alone, so their nets do not continue through the rest of the
    // schematic.
    NetSources sources =
        options.IsolerFolioElectriquement ? NetSources(schema, request.folios) : NetSources(schema);
    // Done before the graph is built, as the nets are then numbered in the order it yields.
    // Cables, wires of no length and, if asked, wires that end on a strip are out from here on.
    orderForNumbering(sources.wires, request, [&](const TFilBus& wire) {
        return !wire.IsCable() && !wire.HasLongueurNulle() &&
               !(options.IgnorerFilBornier && endsOnStrip(wire, schema.ListB));
    });
    if (sources.wires.empty() && sources.entries.empty()) {
        AfficherMessage(tr("Aucune liaison dans ce schéma: Numérotation impossible."));
        return std::nullopt;
    }
    if (request.asksAboutObliqueWires && !acceptsObliqueWires(schema, request.folios))
        return std::nullopt;

    // Comes after the check for an empty schematic, so wires that are merely of other types do not
    // bring up that message.
    keepNumberedTypes(sources.wires, request);
    const TListRech graph(sources, request.linkByNumber);
    const std::vector<Net> nets = graph.nets();
    Progress progress(tr("Numérotation des conducteurs"), int(nets.size()));
    NetNumberer numberer(schema, request);
    for (const Net& net : nets) {
        numberer.number(net);
        progress.Inc();
    }
    // The first change to the schematic: up to here it has only been read.
    return numberer.commit(schema);
}

TListNum SupprimerNumero(TSchema& schema, const TSetFolio& folios, const NumberedTypes& types,
                         const T30CaracFil& wireTypes)
{
    // Built once, before any number goes, so that each number needs only a lookup by its point.
    const WireIndex ticked(std::as_const(schema).ListF.select([&](const TFilBus& wire) {
        return folios.contains(wire.Folio) && types.isTicked(wire, wireTypes);
    }));
    TListNum removed;
    schema.ListN.removeIf([&](const TNumero& number) {
        // One ticked wire through the point is enough, even if an unticked one passes there too.
        const bool unwanted = !ticked.through({number.Folio, number.Pos}).empty();
        if (unwanted)
            removed.push_back(number);
        return unwanted;
    });
    return removed;
}

} // namespace quimbel
