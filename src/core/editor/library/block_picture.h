#pragma once

#include "core/render/paint_options.h"

#include <memory>

class QPainter;
class QRect;

namespace quimbel {

class FolioBlock;

/// A block file, as a picture that can be drawn at any size.
class TPrevue_ZVB {
public:
    /// Reads the file into an empty block of its kind. A failure is an Error.
    TPrevue_ZVB(std::unique_ptr<FolioBlock> empty, const QString& path);

    const FolioBlock& block() const { return *FBlo; }

    /// On white, in the middle of the box.
    void DrawBloc(QPainter& painter, const QRect& box, const PaintOptions& options = {},
                  double factor = 1) const;

private:
    std::shared_ptr<FolioBlock> FBlo;
};

} // namespace quimbel
