#pragma once

#include "core/foundation/geometry/point.h"

#include <QSet>
#include <QString>

namespace quimbel {

class TVisible;

/// What a block is taken for: it decides which lock of the title block applies.
enum class TFutureActionBlock { fabDeplacer, fabSupprimer, fabCopier, fabAutre };

struct BlockChoice {
    TFutureActionBlock action = TFutureActionBlock::fabAutre;
    bool GarderExt =
        false; ///< Also takes the wires that have only one end inside, to stretch them.
    bool GarderCadre = false; ///< Also takes a picture of the frame: when the options export it.
};

/// Objects of any document held apart from it, as the block tools carry them: they own copies,
/// so moving or turning the block changes nothing until it is given back.
class EditorBlock {
public:
    virtual ~EditorBlock() = default;

    /// The point by which it is placed.
    virtual TPoint handle() const = 0;
    virtual void Deplacer(TPoint move) = 0;
    void Positionner(TPoint point) { Deplacer(point - handle()); }
    /// By a quarter turn.
    virtual void Tourner(TPoint centre) = 0;

    virtual bool IsVide() const = 0;
    /// The objects that were taken, for a view to leave out while the block moves. They may have
    /// gone since: compare these addresses, never follow them.
    virtual QSet<const TVisible*> originals() const = 0;

    /// Failures are Errors that name the file.
    virtual void EcrireFichier(const QString& path) const = 0;

protected:
    EditorBlock() = default;
    EditorBlock(const EditorBlock&) = default;
    EditorBlock& operator=(const EditorBlock&) = default;
};

} // namespace quimbel
