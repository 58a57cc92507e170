/*
 * Turns the walked entities of a drawing into text, in the order of the walk. An entity yields one
 * string for its head and, when its shape has something to tell, a second one for its geometry.
 * Points pass through the entity's placement, so they come out where the inserts put them, while
 * angles, radii, bulges and text heights are written as the entity holds them. The helpers share
 * no state; describeEntities joins their results.
 */
#include "symbol_editor/import/entity_description.h"

#include "core/formats/cad/flat/curves.h"
#include "core/model/drawing_import/drawing_importer.h"

namespace quimbel::plenor {
namespace {

const QString lineEnd = "\r\n";

// Qt's default format keeps six significant digits, so 1234.5678 is written as 1234.57 and 1234567
// as 1.23457e+06.
QString real(double value)
{
    return QString::number(value);
}

/// " X=1 Y=2 Z=0", through the inserts that hold the entity.
QString xyz(const cad::Placement& placement, QPointF point)
{
    const QPointF placed = placement.transform.map(point);
    return " X=" + real(placed.x()) + " Y=" + real(placed.y()) + " Z=0";
}

QString penStyleName(const cad::Placement& placement)
{
    switch (placement.lineType ? guessedLineStyle(placement.lineType->dashes)
                               : TStyloStyle::pSolid) {
    case TStyloStyle::pPoint1:
        return "psDash";
    case TStyloStyle::pDot:
        return "psDot";
    case TStyloStyle::pDashDot:
        return "psDashDot";
    default:
        break;
    }
    return "psSolid";
}

// The variant's index picks the name, so the names must stand in the order of the alternatives of
// cad::Shape. A new or moved alternative needs the same change here, or entities get a wrong name
// or the read runs past the array.
QString className(const cad::Entity& entity)
{
    static const char* const names[] = {"Line",   "Circle", "Arc",   "Ellipse", "Polyline",
                                        "Spline", "Hatch",  "Solid", "Text",    "MText",
                                        "Image",  "Insert", "Entity"};
    return QString("TsgDXF") + names[entity.shape.index()];
}

QString headOf(const WalkedEntity& walked)
{
    const cad::Entity& entity = *walked.entity;
    // readAs wins unless it is empty; it must not be null, since its first character is read
    // untested. Otherwise the name comes from the class: mid(6) drops the six letters of TsgDXF,
    // so TsgDXFLine gives LINE.
    QString head = "\r\nClassName=" + className(entity) + "; Entity name=" +
                   (*entity.readAs ? QString(entity.readAs) : className(entity).mid(6).toUpper());
    head += " layer = " + walked.placement.layer;
    head += " style = " + penStyleName(walked.placement);
    // A foreground colour is named instead of written in hexadecimal. The others lose their alpha
    // byte through the mask and are padded to six digits, so pure blue reads 0000FF.
    if (entity.color.kind == cad::Color::Kind::Foreground)
        head += " color=black/white";
    else
        head +=
            " color = " +
            QString::number(walked.placement.color & RGB_MASK, 16).rightJustified(6, '0').toUpper();
    return head;
}

// The bulge belongs to the side that leaves the vertex, and it is written unchanged even when an
// insert mirrors the polyline.
QString pointsOfVertices(const cad::Placement& placement, const std::vector<cad::Vertex>& vertices)
{
    QString text = " Vertexes: ";
    for (std::size_t index = 0; index < vertices.size(); ++index)
        text += lineEnd + " P" + QString::number(index + 1) + ": " +
                xyz(placement, vertices[index].point) + " Bulge=" + real(vertices[index].bulge);
    return text;
}

// Ends with a line end, unlike pointsOfVertices, so that a spline's control points start on a new
// line after its fit points.
QString pointsList(const cad::Placement& placement, const QString& title, const QPolygonF& points)
{
    QString text = title;
    for (qsizetype index = 0; index < points.size(); ++index)
        text += lineEnd + " P" + QString::number(index + 1) + ": " + xyz(placement, points[index]);
    return text + lineEnd;
}

/// The line of each style bit that the text's style sets.
QString styleBits(const cad::TextStyle* style, const cad::Text& text)
{
    QString bits;
    if (style && style->bold)
        bits += "  fmBold" + lineEnd;
    if (style && style->italic)
        bits += "  fmItalic" + lineEnd;
    if (text.underlined)
        bits += "  fmUnderline" + lineEnd;
    return bits;
}

// Without a style, the style block is left out and the font name stays empty. With one, the font
// file stands in for a family that is empty. The colour has eight digits and skips the mask that
// headOf applies, so its top byte shows here.
QString fontPart(const cad::Drawing& drawing, const cad::Placement& placement,
                 const cad::Text& text)
{
    const cad::TextStyle* style = drawing.textStyle(text.style);
    QString part;
    if (style)
        part += " Text Style:" + lineEnd + "  BigFont=" + lineEnd +
                "  WidthFactor=" + real(style->widthFactor) + lineEnd;
    const QString family =
        style ? (style->family.isEmpty() ? style->fontFile : style->family) : QString();
    part += " Font: Name=" + family + "; " + " Height=" + real(text.height) + "; " + " Color=$" +
            QString::number(placement.color, 16).rightJustified(8, '0').toUpper() + "; " + lineEnd +
            " Style:" + lineEnd + styleBits(style, text);
    part += " Thickness=0" + lineEnd + " Generation=0" + lineEnd +
            " VAlign=" + QString::number(int(text.vAlign)) + lineEnd +
            " HAlign=" + QString::number(int(text.hAlign));
    return part;
}

QString textItem(const cad::Drawing& drawing, const cad::Placement& placement,
                 const cad::Text& text)
{
    const QPointF placed = placement.transform.map(text.position);
    QString item = " Start point: " + lineEnd + " X=" + real(placed.x()) + lineEnd +
                   " Y=" + real(placed.y()) + lineEnd + " Z=0" + " Angle=" + real(text.angle) +
                   lineEnd;
    item += fontPart(drawing, placement, text);
    item += "\r\n Text: " + text.text;
    if (text.role != cad::Text::Role::Plain)
        item += lineEnd + "Tag: " + text.tag;
    return item;
}

// Gives an empty string for a shape without a branch below, such as a hatch, and for a spline
// without points. A shape holds one alternative at a time, so the order of the branches does not
// matter.
QString itemOf(const cad::Drawing& drawing, const WalkedEntity& walked)
{
    const cad::Placement& place = walked.placement;
    const cad::Shape& shape = walked.entity->shape;
    if (const auto* line = std::get_if<cad::Line>(&shape))
        return " LineWeight=" + real(place.lineWeight) + "; " + lineEnd +
               " Begin point: " + lineEnd + xyz(place, line->from) + lineEnd +
               " End point: " + lineEnd + xyz(place, line->to);
    if (const auto* solid = std::get_if<cad::Solid>(&shape)) {
        QString item;
        for (qsizetype index = 0; index < solid->corners.size(); ++index)
            item += (index > 0 ? lineEnd : QString()) + " P" + QString::number(index + 1) + ": " +
                    xyz(place, solid->corners[index]);
        return item;
    }
    if (const auto* circle = std::get_if<cad::Circle>(&shape))
        return " Center point: " + xyz(place, circle->centre);
    if (const auto* arc = std::get_if<cad::Arc>(&shape))
        return " Center point: " + xyz(place, arc->centre) + lineEnd +
               " Start Angle: " + real(arc->start) + lineEnd + " End Angle: " + real(arc->end) +
               lineEnd + " Rx: " + real(arc->radius);
    if (const auto* ellipse = std::get_if<cad::Ellipse>(&shape)) {
        // The major axis is a vector and the minor one a ratio of its length: (3, 4) with a ratio
        // of 0.5 gives Rx 5 and Ry 2.5.
        const double major = cad::lengthOf(ellipse->majorAxis);
        return " Center point: " + xyz(place, ellipse->centre) + lineEnd +
               " Start Angle: " + real(ellipse->start) + lineEnd +
               " End Angle: " + real(ellipse->end) + lineEnd + " Rx: " + real(major) +
               " Ry: " + real(major * ellipse->ratio);
    }
    if (const auto* polyline = std::get_if<cad::Polyline>(&shape))
        return pointsOfVertices(place, polyline->vertices);
    if (const auto* spline = std::get_if<cad::Spline>(&shape)) {
        QString item;
        if (!spline->fitPoints.isEmpty())
            item += pointsList(place, " Fit points of Spline: ", spline->fitPoints);
        if (!spline->controlPoints.isEmpty())
            item += pointsList(place, " Control points of Spline: ", spline->controlPoints);
        return item;
    }
    if (const auto* text = std::get_if<cad::Text>(&shape))
        return textItem(drawing, place, *text);
    if (const auto* other = std::get_if<cad::Other>(&shape);
        other && other->type.compare(u"POINT", Qt::CaseInsensitive) == 0)
        return " Point: \r\n" + xyz(place, other->position) + lineEnd;
    return {};
}

} // namespace

QStringList describeEntities(const WalkedDrawing& drawing)
{
    QStringList lines;
    for (const WalkedEntity& entity : drawing.entities()) {
        lines << headOf(entity);
        // An empty item is left out, so a reader of the list cannot pair heads and items by their
        // position.
        if (QString item = itemOf(drawing.drawing(), entity); !item.isEmpty())
            lines << item;
    }
    return lines;
}

} // namespace quimbel::plenor
