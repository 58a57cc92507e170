#include "symbol_editor/import/walked_drawing.h"

#include <QSet>

namespace quimbel::plenor {

WalkedDrawing::WalkedDrawing(cad::Drawing drawing)
    : WalkedDrawing(std::make_shared<const cad::Drawing>(std::move(drawing)))
{
}

WalkedDrawing::WalkedDrawing(std::shared_ptr<const cad::Drawing> drawing)
    : drawing_(std::move(drawing))
{
    QStringList used;
    // What a dimension's block holds is its picture, which the dimension stands for.
    std::optional<int> insideDimension;
    cad::EntityWalker(*drawing_).walk(
        drawing_->layouts.front(),
        [&, this](const cad::Entity& entity, const cad::Placement& place) {
            if (insideDimension && place.depth > *insideDimension)
                return;
            insideDimension.reset();
            if (const auto* insert = std::get_if<cad::Insert>(&entity.shape);
                insert && insert->dimension)
                insideDimension = place.depth;
            entities_.push_back({&entity, place});
            const QString key = place.layer.toUpper();
            if (!counts_.contains(key))
                used.push_back(place.layer);
            ++counts_[key];
        });
    // A layer is named once, in its declared spelling, whatever case its entities use.
    QSet<QString> folded;
    const auto addLayer = [&](const QString& name) {
        if (!folded.contains(name.toUpper())) {
            folded.insert(name.toUpper());
            layers_ << name;
        }
    };
    for (const cad::Layer& layer : drawing_->layers)
        addLayer(layer.name);
    for (const QString& name : used)
        addLayer(name);
}

} // namespace quimbel::plenor
