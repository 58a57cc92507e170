#pragma once

#include "core/formats/cad/flat/flattener.h"
#include "core/formats/cad/vector/letter_outlines.h"

namespace quimbel::cad {

/// In millimetres: what a line without width or weight is drawn with.
constexpr double hairline = 0.1;

/// A flattened layout and the paper that it goes on.
struct Sheet {
    Sheet(Flattener& flattener, const Drawing& drawing, const Layout& layout);
    /// A layout of a later part of a drawing, on the paper of the first.
    Sheet(Flattener& flattener, const Layout& layout, const Sheet& first);

    FlatDrawing flat;
    QRectF page; ///< In drawing units.
    QSizeF size; ///< In millimetres.

    /// To a device whose origin is the top left corner, or the bottom left one with `yUp`.
    QTransform toDevice(double unitsPerMillimetre, bool yUp = false) const;
    /// In millimetres.
    double widthOf(const Figure& stroke) const;
};

/// Those that have entities or a sheet; model space when none has.
std::vector<const Layout*> layoutsToPrint(const Drawing& drawing);
Sheet firstSheet(const Drawing& drawing);

/// A format that knows lines, areas and bitmaps, on whole coordinates.
class Plotter {
public:
    struct Pen {
        QRgb color = 0;
        int width = -1;
        bool roundEnds = true;

        bool operator==(const Pen&) const = default;
    };
    struct Device {
        double unitsPerMillimetre;
        bool yUp;
        int largestCoordinate;
        bool hollowLetters = false; ///< For a pen, which would blot small ones by filling them.
    };

    virtual ~Plotter() = default;

protected:
    /// Texts come as areas or as their outlines.
    void plot(const Sheet& sheet, const Device& device);

    virtual void usePen(const Pen& pen) = 0;
    virtual void stroke(const QPolygon& points) = 0;
    /// The loops are closed.
    virtual void fill(const QList<QPolygon>& loops, QRgb color) = 0;
    /// Upright and opaque. Unless overridden, only its frame is drawn.
    virtual void picture(const QImage& pixels, const QRect& box);

private:
    void plotPicture(const Figure& figure, const QTransform& toDevice, const QPolygon& box);
    void choosePen(const Pen& pen);

    Pen pen_;
    LetterOutlines letters_;
};

/// The scale at which the sheet's longer side just fits 16-bit coordinates, or `finest`.
double shortCoordinateScale(const Sheet& sheet, double finest);

} // namespace quimbel::cad
