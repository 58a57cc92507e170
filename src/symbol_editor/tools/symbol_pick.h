#pragma once

#include "core/editor/host/symbol_host.h"
#include "core/editor/picking/symbol_picker.h"
#include "core/editor/tools/editing/target.h"
#include "symbol_editor/window/detection.h"

namespace quimbel::plenor {

using SymbolPick = BasicPick<SymbolHost, SymbolPicker>;

/// What every handler of the symbol's tools is given besides the pick: the kinds that the
/// window's filter lets through.
template <typename T>
using SymbolHandler = std::function<std::optional<T>(const SymbolPick&, const TDetection&)>;

/// The window's snap step, from which the hit tests take their reach.
inline double snapOf(const SymbolPick& pick)
{
    return pick.host.viewport().Accro();
}

/// Tries the handlers in order, under the window's filter as it is at each event.
template <typename T>
TargetFinder<T> symbolTargets(SymbolHost& host, const TDetection& filter,
                              std::vector<SymbolHandler<T>> handlers)
{
    using Order = Handlers<SymbolHost, SymbolPicker, T>;
    std::vector<typename Order::Handler> bound;
    for (SymbolHandler<T>& handler : handlers)
        bound.push_back(
            [&filter, handler](const SymbolPick& pick) { return handler(pick, filter); });
    return Order::inOrder(host, std::move(bound));
}

} // namespace quimbel::plenor
