#pragma once

#include "symbol_editor/commands/bindings.h"

#include <memory>

namespace quimbel {
class Tool;
} // namespace quimbel

namespace quimbel::plenor {

class TBlock;

/// While the rectangle of a part copy or of a delimitation is dragged, the tool may not end nor
/// an undo run: only choosing another tool leaves it.
bool holdsRectangle(const Tool& tool);

/// The part that "Copier une partie" and "Couper une partie" keep for "Coller la partie", shared
/// by all the windows of the frame.
class PartClipboard {
public:
    explicit PartClipboard(std::function<void()> changed);
    ~PartClipboard();

    bool isEmpty() const { return !part_; }
    const TBlock& part() const { return *part_; }
    void store(std::unique_ptr<TBlock> part);

private:
    std::unique_ptr<TBlock> part_;
    std::function<void()> changed_;
};

/// The part clipboard, "Délimiter un nouveau symbole" and the block tools and files.
void bindBlockCommands(const Binder& bind, TMDI& frame);

} // namespace quimbel::plenor
