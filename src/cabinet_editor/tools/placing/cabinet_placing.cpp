/*
 * Prepares symbols and pictures for placing, whether they come from the library, a list or a drop
 * on the window. The cabinet's rules travel in a `SymbolPlacing`: a question before a reserved
 * zone, and a name for some origins. Each route first settles the scale, then hands the symbol and
 * these rules to the placing tool. Scaling is left out for symbols that already have the folio's
 * scale.
 */
#include "cabinet_editor/tools/placing/cabinet_placing.h"

#include "cabinet_editor/tools/placing/symbol_name.h"
#include "cabinet_editor/window/cabinet_host.h"
#include "core/editor/tools/image/image_tool.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"
#include "core/model/cabinet/cabinet_operations.h"

namespace quimbel::mokran {

namespace {

bool mayPlaceOnZones(const CabinetHost& host, const TSymbole& symbol)
{
    // With the warning switched off the zones are not searched at all, and the symbol may go
    // anywhere.
    if (!host.options().Symbole.AvertirSurZoneR || !SymboleSurZoneReserve(host.document(), symbol))
        return true;
    return confirm(tr("Ce symbole va être posé sur une zone de réserve.\r\rPoursuivre  ?"),
                   MessageKind::Warning);
}

bool isNamedAtPlacing(DragOrigin origin)
{
    // Symbols from any other origin, the explorer included, keep the text that they bring in
    // `Champ[1]`.
    return origin == DragOrigin::symbolChooser || origin == DragOrigin::symbolsWindow;
}

void startDropTool(CabinetHost& host, const DraggedItem& item)
{
    if (item.Objet == TObjetZV::zvSymbole) {
        // A `placed` callback marks an item prepared at the folio's scale, so this route neither
        // scales nor names it. The callback is copied into the lambda because the tool keeps it
        // after the drop has been handled; it needs only the cabinet, so the symbol is dropped.
        if (item.placed) {
            placePreparedSymbol(
                host, item.Symbole,
                [placed = item.placed](TArmoire& cabinet, const TSymbole&) { placed(cabinet); });
            return;
        }
        // A copy, since the scaling changes the symbol and the dragged item is const.
        TSymbole symbol = item.Symbole;
        // Other origins already have the folio's scale and would be scaled twice.
        if (item.origin == DragOrigin::symbolChooser || item.origin == DragOrigin::explorer)
            MettreSymboleAEchelleDuFolio(host.document(), symbol);
        host.setTool(std::make_unique<SymbolTool>(host, cabinetPlacing(host, item.origin),
                                                  std::move(symbol), SymbolTool::Start::Dragged));
    } else if (item.Objet == TObjetZV::zvImage) {
        placeDroppedImage(host, item.Fichier);
    }
}

} // namespace

bool SymboleSurZoneReserve(const TArmoire& cabinet, const TSymbole& symbol)
{
    return cabinet.ListZr.TailleSurZone(symbol.TailleArmoire(), symbol.Folio);
}

SymbolPlacing cabinetPlacing(CabinetHost& host, DragOrigin origin)
{
    SymbolPlacing placing;
    // Both functions hold the host by reference, so the host must outlive the tool that keeps
    // them.
    placing.mayPlace = [&host](const TSymbole& symbol) { return mayPlaceOnZones(host, symbol); };
    placing.name = [&host, origin](TSymbole& symbol) {
        // The name is composed when the tool asks for it, so it reflects the symbol's position and
        // the names in use at that moment.
        if (isNamedAtPlacing(origin))
            symbol.Champ[1].Text = ComposerNomSymbole(host.document(), symbol, host.options().CNom);
    };
    return placing;
}

void placeFromLibrary(CabinetHost& host, TSymbole symbol, int size, DragOrigin origin)
{
    MettreSymboleAEchelleDuFolio(host.document(), symbol);
    PlacerNewSymbole(host, cabinetPlacing(host, origin), std::move(symbol), size);
}

void placePreparedSymbol(CabinetHost& host, TSymbole symbol,
                         std::function<void(TArmoire&, const TSymbole&)> settle)
{
    // `DragOrigin::other` keeps the naming away, so the symbol holds on to the caller's tag.
    SymbolPlacing placing = cabinetPlacing(host, DragOrigin::other);
    // An empty `settle` must not be wrapped: the lambda would count as set, and calling it would
    // throw `std::bad_function_call`.
    if (settle) {
        placing.settle = [settle](FolioDocument& document, const TSymbole& placed) {
            // The cast to a reference throws `std::bad_cast` if the document is not a cabinet.
            settle(dynamic_cast<TArmoire&>(document), placed);
        };
    }
    host.setTool(std::make_unique<SymbolTool>(host, std::move(placing), std::move(symbol),
                                              SymbolTool::Start::Dragged));
}

void acceptLibraryDrops(CabinetHost& host, FolioWindow& window)
{
    acceptDrops(window, [&host](const DraggedItem& item) { startDropTool(host, item); });
}

} // namespace quimbel::mokran
