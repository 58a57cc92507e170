#pragma once

#include "core/formats/cad/flat/entity_walker.h"

#include <QHash>
#include <QStringList>

#include <memory>

namespace quimbel::plenor {

/// An entity of the drawing's default layout, where the inserts around it put it.
struct WalkedEntity {
    const cad::Entity* entity;
    cad::Placement placement;
};

/// A drawing read once and walked once: the live preview converts it again at every change of a
/// setting, and the layer list counts its entities, without walking it anew.
class WalkedDrawing {
public:
    /// Walking too deep a drawing is an Error.
    explicit WalkedDrawing(cad::Drawing drawing);
    explicit WalkedDrawing(std::shared_ptr<const cad::Drawing> drawing);

    const cad::Drawing& drawing() const { return *drawing_; }
    const std::vector<WalkedEntity>& entities() const { return entities_; }
    /// Declared first, then those that only entities name.
    const QStringList& layers() const { return layers_; }
    int entityCount(const QString& layer) const { return counts_.value(layer.toUpper()); }
    /// Those that hold entities, the model first.
    int layoutCount() const { return int(drawing_->layouts.size()); }
    QString defaultLayoutName() const { return drawing_->layouts.front().name; }

private:
    // The entities point into the drawing, which must not move.
    std::shared_ptr<const cad::Drawing> drawing_;
    std::vector<WalkedEntity> entities_;
    QStringList layers_;
    QHash<QString, int> counts_; ///< By upper-case name: layers ignore case.
};

} // namespace quimbel::plenor
