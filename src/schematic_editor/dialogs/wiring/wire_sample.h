#pragma once

#include "core/foundation/geometry/point.h"
#include "core/foundation/style/wire_type.h"
#include "core/widgets/controls/paint_box.h"

namespace quimbel {
class PaintContext;
}

namespace quimbel::zarvel {

/// A run of segments of that type through the points.
void paintWireRun(const PaintContext& context, const std::vector<TPoint>& points,
                  const TCaracFil& type);

/// A picture for a list or a button, painted at an editor's zoom 1 with the origin in its middle.
QPixmap samplePicture(const QWidget& owner, QSize size, TColor background,
                      const std::function<void(const PaintContext&)>& paint);

inline constexpr QSize wireIconSize(96, 16);
QIcon wireIcon(const QWidget& owner, const TCaracFil& type, TColor background);

/// A stretch of wire of some type, over its designation.
class WireSample : public TScrollBoxPaint {
public:
    explicit WireSample(TColor background, const TCaracFil& type = {});

    /// `prefix` goes before the designation.
    void setType(const TCaracFil& type, const QString& prefix = {});

    QSize sizeHint() const override { return minimumSize(); }

private:
    void paintSample(QPainter& painter) const;

    TColor background_;
    TCaracFil type_;
    QString prefix_;
};

} // namespace quimbel::zarvel
