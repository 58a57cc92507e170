#pragma once

#include "core/editor/library/placing_size.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel::zarvel {

/// Starts placing copies of a symbol.
void PlacerNewSymbole(SchematicHost& host, TSymbole symbol, int size = normalSize);
/// The same from a file, with a warning when it is missing. With a master, the copies become its
/// slaves.
void PlacerNewSymbole(SchematicHost& host, const QString& path, int size = normalSize,
                      std::optional<TParamRefCroise::Master> master = {});

/// A ghost follows the pointer, and each click leaves a copy of it.
class SymbolTool : public SchematicTool {
public:
    enum class Start { Chosen, Dragged };

    SymbolTool(SchematicHost& host, TSymbole symbol, Start start = Start::Chosen);

    MouseHelp help() const override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    bool key(const QKeyEvent& key, const PointerEvent& pointer) override;
    void paintOverlay(const PaintContext& context) const override;

private:
    void place();
    /// Opens its dialog, whose changes join the undo step of the placing.
    void describeNewSymbol(const TSymbole& placed);

    std::optional<TSymbole> Sym0; ///< None once the options have ended the placing.
    Start start_;
    bool ghostShown_ = false; ///< Not before the pointer comes, nor over the copy just placed.
    std::optional<TPoint> Old;
};

} // namespace quimbel::zarvel
