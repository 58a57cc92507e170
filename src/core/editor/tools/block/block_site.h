#pragma once

#include "core/model/document/block/editor_block.h"

#include <memory>

namespace quimbel {

class PaintContext;

/// What the block tools need of one kind of document: how its blocks are taken, shown, put down
/// and given back. Each change is one undo step.
class BlockSite {
public:
    virtual ~BlockSite() = default;

    /// What lies within the rectangle; null when nothing does.
    virtual std::unique_ptr<EditorBlock> take(TPoint corner1, TPoint corner2,
                                              const BlockChoice& choice) const = 0;
    virtual void paint(const PaintContext& context, const EditorBlock& block) const = 0;

    /// Readies a block for placing as the program's options say.
    virtual void prepareForPlacing(EditorBlock&) const {}
    /// Brings a block that follows the pointer to what the window shows, as it starts to follow.
    virtual void follow(EditorBlock&, bool /*starting*/) const {}
    /// False, with a message, when it may not be put down where it hangs. `ignored` are objects
    /// that it will replace.
    virtual bool mayLand(const EditorBlock&, const QSet<const TVisible*>& /*ignored*/) const
    {
        return true;
    }
    /// Inserts a copy where it hangs. `placed` counts the copies of this block put down before,
    /// which may name the next.
    virtual void place(EditorBlock& block, const QString& operation, int& placed) = 0;
    /// Makes what was taken as the block now holds it.
    virtual void replaceOriginals(const EditorBlock& block, const QString& operation) = 0;
    /// False, and no change, when the user cancels.
    virtual bool deleteOriginals(const EditorBlock& block, const QString& operation,
                                 const QString& journalTitle) = 0;
    /// What the block holds, for the question before its deletion.
    virtual QString inventory(const EditorBlock& block) const = 0;
};

} // namespace quimbel
