/*
 * Sorts an entity of a drawing into a kind that can be imported, a kind that is only counted as
 * ignored, or neither. The alternative held by the entity's shape decides first; polylines, texts,
 * inserts and the catch-all Other go to helpers that look at further fields. Nothing is kept
 * between calls, and the drawing serves only to look up the block that an insert names.
 */
#include "core/model/drawing_import/entity_kind.h"

#include "core/formats/cad/drawing.h"
#include "core/foundation/text/translate.h"

#include <cstring>

namespace quimbel {
namespace {

// The comparison is exact, case included, and strcmp needs a terminated string, so readAs must not
// be null.
bool readAs(const cad::Entity& entity, const char* type)
{
    return std::strcmp(entity.readAs, type) == 0;
}

bool isExternalReference(const cad::Insert& insert, const cad::Drawing& drawing)
{
    // The first block whose name matches, whatever its case, decides alone. An insert that names
    // no known block is not external and ends up as a plain Insert.
    for (const cad::Block& block : drawing.blocks) {
        if (block.name.compare(insert.block, Qt::CaseInsensitive) == 0)
            return !block.externalPath.isEmpty() || block.external;
    }
    return false;
}

// Several source types share the polyline shape, so only the type they were read as tells them
// apart.
EntityClass classifyPolyline(const cad::Entity& entity)
{
    if (readAs(entity, "3DFACE"))
        return {EntityKind::Face3d, {}};
    if (readAs(entity, "LEADER"))
        return {{}, IgnoredKind::Leader};
    if (readAs(entity, "LWPOLYLINE"))
        return {EntityKind::LWPolyline, {}};
    if (readAs(entity, "POLYLINE"))
        return {EntityKind::Polyline, {}};
    // Outlines of the formats that do not name them.
    return {EntityKind::Path, {}};
}

EntityClass classifyOther(const cad::Other& other)
{
    const QString type = other.type.toUpper();
    if (type == u"POINT")
        return {{}, IgnoredKind::Point};
    if (type == u"REGION" || type == u"BODY" || type == u"3DSOLID")
        return {{}, IgnoredKind::Region};
    if (type == u"OLE2FRAME" || type == u"OLEFRAME")
        return {{}, IgnoredKind::Ole2Frame};
    // Both members stay empty: such an entity is neither kept nor counted as ignored.
    return {};
}

EntityClass classifyText(const cad::Text& text)
{
    switch (text.role) {
    case cad::Text::Role::Attribute:
        return {EntityKind::Attrib, {}};
    case cad::Text::Role::AttributeDefinition:
        return {EntityKind::AttDef, {}};
    case cad::Text::Role::Plain:
        break;
    }
    return {EntityKind::Text, {}};
}

EntityClass classifyInsert(const cad::Insert& insert, const cad::Drawing& drawing)
{
    // Tested before the block look-up, so a dimension counts as Dimension even when its block is
    // external.
    if (insert.dimension)
        return {{}, IgnoredKind::Dimension};
    if (isExternalReference(insert, drawing))
        return {{}, IgnoredKind::XRef};
    return {{}, IgnoredKind::Insert};
}

} // namespace

EntityClass classify(const cad::Entity& entity, const cad::Drawing& drawing)
{
    const cad::Shape& shape = entity.shape;
    if (std::holds_alternative<cad::Line>(shape))
        return {EntityKind::Line, {}};
    if (std::holds_alternative<cad::Circle>(shape))
        return {EntityKind::Circle, {}};
    if (std::holds_alternative<cad::Arc>(shape))
        return {EntityKind::Arc, {}};
    if (std::holds_alternative<cad::Ellipse>(shape))
        return {EntityKind::Ellipse, {}};
    if (std::holds_alternative<cad::Spline>(shape))
        return {EntityKind::Spline, {}};
    if (std::holds_alternative<cad::Polyline>(shape))
        return classifyPolyline(entity);
    if (std::holds_alternative<cad::Solid>(shape))
        return {readAs(entity, "TRACE") ? EntityKind::Trace : EntityKind::Solid, {}};
    if (const auto* text = std::get_if<cad::Text>(&shape))
        return classifyText(*text);
    if (std::holds_alternative<cad::MText>(shape))
        return {{}, IgnoredKind::MText};
    if (std::holds_alternative<cad::Hatch>(shape))
        return {{}, IgnoredKind::Hatch};
    if (std::holds_alternative<cad::Image>(shape))
        return {{}, IgnoredKind::Image};
    if (const auto* insert = std::get_if<cad::Insert>(&shape))
        return classifyInsert(*insert, drawing);
    // std::get throws if the shape holds anything but Other, so a new alternative of the variant
    // needs its own branch above.
    return classifyOther(std::get<cad::Other>(shape));
}

QString ignoredKindLabel(IgnoredKind kind)
{
    switch (kind) {
    case IgnoredKind::Point:
        return tr("Point");
    case IgnoredKind::Leader:
        return tr("Maitre (Leader)");
    case IgnoredKind::Dimension:
        return tr("Dimension");
    case IgnoredKind::Insert:
        return tr("Insertion (Insert)");
    case IgnoredKind::MText:
        return tr("Texte (MText)");
    case IgnoredKind::Hatch:
        return tr("Hachure");
    case IgnoredKind::Image:
        return tr("Image");
    case IgnoredKind::Region:
        return tr("Region");
    case IgnoredKind::Ole2Frame:
        return tr("Objet OLE 2");
    case IgnoredKind::FlatPolygon:
        return tr("Polygone (Flat Polygon)");
    // Leaves the switch for the final return, which thereby also serves a value outside the
    // enumeration.
    case IgnoredKind::XRef:
        break;
    }
    return tr("Référence externe (XRef)");
}

} // namespace quimbel
