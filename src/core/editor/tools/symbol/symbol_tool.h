#pragma once

#include "core/editor/host/editor_host.h"
#include "core/editor/library/placing_size.h"
#include "core/editor/tools/tool.h"
#include "core/model/symbol/symbol.h"

#include <functional>

namespace quimbel {

/// What a kind of document adds to the placing of a symbol.
struct SymbolPlacing {
    /// Within the placing's undo step: what the document does about a symbol come to rest, such
    /// as opening the wires that run under it.
    std::function<void(FolioDocument&, const TSymbole&)> settle;
    /// After that step: the checks that warn of what the placing left.
    std::function<void(const TSymbole&)> check;
    /// The symbol's dialog on the copy just placed, when the options ask for it.
    std::function<void(const TSymbole&)> describe;
    /// Before anything is placed: false keeps the document as it was, and may have asked the user.
    std::function<bool(const TSymbole&)> mayPlace;
    /// In place of the options' automatic name.
    std::function<void(TSymbole&)> name;
};

/// Starts placing copies of a symbol.
void PlacerNewSymbole(EditorHost& host, SymbolPlacing placing, TSymbole symbol,
                      int size = normalSize);
/// The same from a file, with a warning when it is missing. With a master, the copies become its
/// slaves.
void PlacerNewSymbole(EditorHost& host, SymbolPlacing placing, const QString& path,
                      int size = normalSize, std::optional<TParamRefCroise::Master> master = {});

/// A ghost follows the pointer, and each click leaves a copy of it.
class SymbolTool : public HostedTool<EditorHost> {
public:
    enum class Start { Chosen, Dragged };

    SymbolTool(EditorHost& host, SymbolPlacing placing, TSymbole symbol,
               Start start = Start::Chosen);

    MouseHelp help() const override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    bool key(const QKeyEvent& key, const PointerEvent& pointer) override;
    void paintOverlay(const PaintContext& context) const override;

private:
    void place();
    /// Opens its dialog, whose changes join the undo step of the placing.
    void describeNewSymbol(const TSymbole& placed);

    SymbolPlacing placing_;
    std::optional<TSymbole> Sym0; ///< None once the options have ended the placing.
    Start start_;
    bool ghostShown_ = false; ///< Not before the pointer comes, nor over the copy just placed.
    std::optional<TPoint> Old;
};

} // namespace quimbel
