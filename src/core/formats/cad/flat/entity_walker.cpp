/*
 * Goes through a layout's entities depth first and hands each one not marked invisible to a
 * visitor, with its placement. The recursive walk has place() settle transform, layer, colour,
 * line type and weight from the holder's, then passes an insert to enter(), which walks the block
 * once per grid cell with that placement as the new holder. Name lookups are kept between walks;
 * the open blocks and the step budget start afresh with each layout.
 */
#include "core/formats/cad/flat/entity_walker.h"

#include "core/foundation/error.h"
#include "core/foundation/text/translate.h"

#include <QVector3D>

namespace quimbel::cad {
namespace {

constexpr size_t deepestNesting = 32;
constexpr size_t mostInsertedEntities = 3'000'000;

/// The format's "arbitrary axis" rule, seen from above.
QTransform transformOf(const Plane& plane)
{
    // Below 1/64 in both X and Y, the normal counts as vertical and the X axis is built from (0,
    // 1, 0) instead of (0, 0, 1). A normal of (0, 0, -1) gives x = (-1, 0) and y = (0, 1), a
    // mirror image.
    constexpr float nearlyVertical = 1.0F / 64;
    const QVector3D z = QVector3D(float(plane.x), float(plane.y), float(plane.z)).normalized();
    if (z.isNull())
        return {};
    const bool upright = std::abs(z.x()) < nearlyVertical && std::abs(z.y()) < nearlyVertical;
    const QVector3D x = QVector3D::normal(upright ? QVector3D(0, 1, 0) : QVector3D(0, 0, 1), z);
    const QVector3D y = QVector3D::normal(z, x);
    return {x.x(), x.y(), y.x(), y.y(), z.x() * plane.elevation, z.y() * plane.elevation};
}

} // namespace

void EntityWalker::walk(const Layout& layout, const Visitor& visit)
{
    // An Error skips the pop_back in enter(), so blocks may remain from a walk that failed.
    entered_.clear();
    stepsLeft_ = layout.entities.size() + mostInsertedEntities;
    walk(layout.entities, {&drawing_}, visit);
}

const EntityWalker::Index& EntityWalker::indexOf(const Drawing& drawing)
{
    const auto [found, isNew] = indexes_.try_emplace(&drawing);
    if (isNew) {
        const auto fill = [](auto& index, const auto& entries) {
            // A later insert replaces the same key, so filling from the back lets the first of two
            // namesakes win.
            for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
                index.insert(entry->name.toUpper(), &*entry);
        };
        fill(found->second.layers, drawing.layers);
        fill(found->second.lineTypes, drawing.lineTypes);
        fill(found->second.blocks, drawing.blocks);
    }
    return found->second;
}

Placement EntityWalker::place(const Entity& entity, const Placement& holder)
{
    static const Layer undeclared;
    const Index& index = indexOf(*holder.drawing);
    Placement placement = holder;
    if (entity.plane != Plane{})
        placement.transform = transformOf(entity.plane) * holder.transform;

    // What a block has on layer 0 goes to the layer of its insert.
    if (!entity.layer.isEmpty() && entity.layer != u"0")
        placement.layer = entity.layer;
    const Layer& layer = *index.layers.value(placement.layer.toUpper(), &undeclared);
    placement.layerVisible = layer.visible;

    // ByBlock changes nothing: the copy of the holder already carries its colour, as it does the
    // weight and line type below.
    if (entity.color.kind != Color::Kind::ByBlock)
        placement.color =
            (entity.color.kind == Color::Kind::ByLayer ? layer.color : entity.color).rgb;
    if (entity.lineWeight != weightByBlock)
        placement.lineWeight = entity.lineWeight < 0 ? layer.lineWeight : entity.lineWeight;
    const QString lineType = entity.lineType.toUpper();
    if (lineType.isEmpty() || lineType == u"BYLAYER")
        placement.lineType = index.lineTypes.value(layer.lineType.toUpper());
    else if (lineType != u"BYBLOCK")
        placement.lineType = index.lineTypes.value(lineType);
    return placement;
}

void EntityWalker::walk(const std::vector<Entity>& entities, const Placement& holder,
                        const Visitor& visit)
{
    for (const Entity& entity : entities) {
        countStep();
        if (entity.invisible)
            continue;
        Placement placement = place(entity, holder);
        visit(entity, placement);
        if (const auto* insert = std::get_if<Insert>(&entity.shape)) {
            enter(*insert, placement, visit);
            // Attributes inherit the insert's layer and colour but not its plane: they are placed
            // straight from the holder's coordinates.
            placement.transform = holder.transform;
            walk(insert->attributes, placement, visit);
        }
    }
}

void EntityWalker::enter(const Insert& insert, const Placement& placement, const Visitor& visit)
{
    const Block* block = indexOf(*placement.drawing).blocks.value(insert.block.toUpper());
    if (!block || entered_.size() >= deepestNesting || std::ranges::count(entered_, block) > 0)
        return;

    Placement inner = placement;
    ++inner.depth;
    if (block->external)
        inner.drawing = block->external.get();
    entered_.push_back(block);
    for (qint64 cell = 0; cell < qint64(insert.rows) * insert.columns; ++cell) {
        // Cells count as well as entities, or an empty block repeated over a huge grid would cost
        // nothing.
        countStep();
        inner.transform = placement.transform;
        // The last call applies first: a point loses the base, is scaled, moved to its cell,
        // turned, then moved to the position. With base (1, 0), scale 2, column spacing 10 and
        // angle 90, (3, 0) in the second column becomes (4, 0), (14, 0), then (0, 14) from the
        // position.
        inner.transform.translate(insert.position.x(), insert.position.y()).rotate(insert.angle);
        inner.transform.translate(double(cell % insert.columns) * insert.spacing.x(),
                                  double(cell / insert.columns) * insert.spacing.y());
        inner.transform.scale(insert.xScale, insert.yScale);
        inner.transform.translate(-block->base.x(), -block->base.y());
        walk(block->external ? block->external->model() : block->entities, inner, visit);
    }
    entered_.pop_back();
}

void EntityWalker::countStep()
{
    if (stepsLeft_-- == 0)
        throw Error(tr("Ce dessin est trop complexe: ses blocs comportent trop d'entités."));
}

} // namespace quimbel::cad
