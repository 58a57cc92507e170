#pragma once

#include "core/foundation/geometry/point.h"
#include "core/model/cabinet/block/cabinet_block.h"
#include "core/render/paint_options.h"

#include <QColor>
#include <QString>

class QPainter;
class QRect;

namespace quimbel::mokran {

/// A cabinet block file as a picture: its size in hundredths of a millimetre, drawn at any size.
class TPrevue_MKB {
public:
    /// A file that is not a readable block gives an empty picture, which draws nothing.
    void LoadFromFile(const QString& path);

    int GetWidth() const { return FWidth; }
    int GetHeight() const { return FHeight; }
    bool empty() const { return FEmpty; }

    /// On the painters' background, in the middle of the box.
    void Draw(QPainter& painter, const QRect& box, const PaintOptions& options) const;
    /// On white, `zoom` times the fitted size.
    void DrawBloc(QPainter& painter, const QRect& box, const PaintOptions& options,
                  double zoom = 1) const;

private:
    void SetEmpty() { FEmpty = FBlo.IsVide(); }
    void paint(QPainter& painter, const QRect& box, const PaintOptions& options, double zoom,
               const QColor& background) const;

    TBlockMK FBlo;
    TTaille FTaille;
    int FWidth = 0;
    int FHeight = 0;
    bool FEmpty = true;
};

} // namespace quimbel::mokran
