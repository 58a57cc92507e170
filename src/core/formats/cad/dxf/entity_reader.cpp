/*
 * Turns one DXF record into an entity. `readEntity` looks the record's type up in a table, lets
 * the function found there build the shape, and then adds what all entities share, such as layer,
 * colour and line weight. Groups that are absent take the defaults given at each call. A POLYLINE
 * record yields a shape without vertices, which the caller completes by passing its vertex records
 * to `readVertex`.
 */
#include "core/formats/cad/dxf/entity_reader.h"

#include "core/formats/cad/dxf/groups.h"
#include "core/formats/cad/dxf/hatch_reader.h"
#include "core/formats/cad/dxf/palette.h"
#include "core/formats/cad/dxf/text_codes.h"
#include "core/formats/cad/flat/curves.h"

#include <QtMath>

namespace quimbel::cad {
namespace {

// An x starts a new point and a y completes the latest one. The groups x 1, y 2, x 3 give (1,2)
// and (3,0); a y before any x is dropped.
QPolygonF everyPoint(const Record& record, int xCode)
{
    QPolygonF points;
    for (const Group& group : record.groups) {
        if (group.code == xCode)
            points << QPointF(group.number, 0);
        else if (group.code == xCode + yCodeOffset && !points.isEmpty())
            points.back().setY(group.number);
    }
    return points;
}

std::vector<double> everyNumber(const Record& record, int code)
{
    std::vector<double> numbers;
    for (const Group& group : record.groups) {
        if (group.code == code)
            numbers.push_back(group.number);
    }
    return numbers;
}

Shape readLine(const Record& record)
{
    return Line{record.point(10), record.point(11)};
}

Shape readCircle(const Record& record)
{
    return Circle{record.point(10), record.real(40)};
}

Shape readArc(const Record& record)
{
    // Without an end angle the arc runs to 360 degrees.
    return Arc{record.point(10), record.real(40), record.real(50), record.real(51, 360)};
}

// The file gives the parameters in radians. If the normal points down, the curve runs the other
// way round as seen from above, so the range is mirrored and its ends swapped: 30 to 90 becomes
// -90 to -30.
Shape readEllipse(const Record& record)
{
    const double start = qRadiansToDegrees(record.real(41));
    const double end = qRadiansToDegrees(record.real(42, 2 * M_PI));
    const bool fromBelow = record.real(230, 1) < 0;
    return Ellipse{record.point(10), record.point(11), record.real(40, 1), fromBelow ? -end : start,
                   fromBelow ? -start : end};
}

// All vertices lie in one flat list of groups, so order matters: code 10 opens a vertex, and
// widths and bulge belong to the one opened last.
Shape readLightPolyline(const Record& record)
{
    Polyline polyline{{}, bool(record.integer(70) & 1), record.real(43)};
    for (const Group& group : record.groups) {
        if (group.code == 10)
            polyline.vertices.push_back({{group.number, 0}});
        // Groups before the first vertex describe the polyline as a whole.
        if (polyline.vertices.empty())
            continue;
        Vertex& vertex = polyline.vertices.back();
        if (group.code == 20)
            vertex.point.setY(group.number);
        else if (group.code == 40)
            vertex.startWidth = group.number;
        else if (group.code == 41)
            vertex.endWidth = group.number;
        else if (group.code == 42)
            vertex.bulge = group.number;
    }
    return polyline;
}

Shape readPolyline(const Record& record)
{
    constexpr int meshFlags = 16 | 64;
    // Meshes and polyface meshes share this record type but aren't outlines, so they are kept as
    // `Other`.
    if (record.integer(70) & meshFlags)
        return Other{"POLYLINE"};
    return Polyline{{}, bool(record.integer(70) & 1), record.real(40), Polyline::Kind::Heavy};
}

Shape readLeader(const Record& record)
{
    Polyline polyline;
    for (const QPointF point : everyPoint(record, 10))
        polyline.vertices.push_back({point});
    return polyline;
}

Shape readFace(const Record& record)
{
    Polyline outline{{}, true};
    // Stops at the first missing corner, so a face with three corners becomes a closed triangle.
    for (int corner = 10; corner <= 13 && record.find(corner); ++corner)
        outline.vertices.push_back({record.point(corner)});
    return outline;
}

Shape readSpline(const Record& record)
{
    return Spline{everyPoint(record, 10), everyNumber(record, 40), everyNumber(record, 41),
                  everyPoint(record, 11), record.integer(71, 3),   bool(record.integer(70) & 1)};
}

Shape readSolid(const Record& record)
{
    // The file lists the corners in a zigzag.
    Solid solid;
    // Swapping the last two corners makes an outline. A square stored as (0,0), (1,0), (0,1),
    // (1,1) comes out as (0,0), (1,0), (1,1), (0,1). If the fourth is missing or equals the third,
    // a triangle remains.
    solid.corners << record.point(10) << record.point(11);
    if (record.find(13) && record.point(13) != record.point(12))
        solid.corners << record.point(13);
    solid.corners << record.point(12);
    return solid;
}

Shape readText(const Record& record)
{
    Text text;
    if (record.type != "TEXT") {
        text.role =
            record.type == "ATTRIB" ? Text::Role::Attribute : Text::Role::AttributeDefinition;
        text.tag = record.name(2);
    }
    decodeSingleLine(record.stored(1), text);
    text.height = record.real(40, 1);
    text.angle = record.real(50);
    text.style = record.name(7);
    text.widthFactor = record.real(41) > 0 ? record.real(41) : 1;
    text.oblique = record.real(51);
    text.hAlign = HAlign(std::clamp(record.integer(72), 0, int(HAlign::Fit)));
    // In attributes code 73 means a field length, so their vertical alignment is in 74.
    const int vertical = record.integer(text.role == Text::Role::Plain ? 73 : 74);
    text.vAlign = VAlign(std::clamp(vertical, 0, int(VAlign::Top)));

    // Aligned and fitted text runs between two points and starts at the first. Any other alignment
    // but left on the baseline is anchored at the second point, code 11, or at code 10 if that's
    // missing.
    const bool stretched = text.hAlign == HAlign::Aligned || text.hAlign == HAlign::Fit;
    const bool aligned = text.hAlign != HAlign::Left || text.vAlign != VAlign::Baseline;
    text.end = record.point(record.find(11) ? 11 : 10);
    text.first = record.point(10);
    text.position = aligned && !stretched ? text.end : text.first;
    return text;
}

Shape readMText(const Record& record)
{
    MText text;
    std::string stored;
    // Long text is split into chunks of code 3 with the rest in code 1. They are joined before
    // decoding, since a character or formatting code may be cut in two.
    for (const Group& group : record.groups) {
        if (group.code == 3 || group.code == 1)
            stored += group.text;
    }
    decodeMultiLine(record.decode(stored), text);
    text.position = record.point(10);
    text.height = record.real(40, 1);
    text.width = record.real(41);
    text.lineSpacing = record.real(44) > 0 ? record.real(44) : 1;
    // A direction vector, where given, takes precedence over the angle.
    text.angle = record.find(11) ? angleOf(record.point(11)) : record.real(50);
    text.style = record.name(7);
    // Attachment points count from 1 to 9 in rows from the top left. 6 becomes 5: column 2 and one
    // row below the top. A missing value counts as 1.
    const int attachment = std::clamp(record.integer(71), 1, 9) - 1;
    text.hAlign = HAlign(attachment % 3);
    text.vAlign = VAlign(int(VAlign::Top) - attachment / 3);
    return text;
}

Shape readImage(const Record& record)
{
    // The vectors in 11 and 12 span a single pixel, so they're scaled to the full image: 0.5 per
    // pixel over 200 pixels is 100. The record holds no path, just the handle of its definition,
    // in upper case so that hex digits compare equal.
    const QSize pixels(record.integer(13), record.integer(23));
    return Image{record.stored(340).toUpper(),
                 {},
                 record.point(10),
                 record.point(11) * pixels.width(),
                 record.point(12) * pixels.height(),
                 pixels};
}

Shape readInsert(const Record& record)
{
    // Missing scales are 1, and the counts of columns and rows are at least 1, so an insert never
    // vanishes.
    return Insert{record.name(2),
                  record.point(10),
                  record.real(41, 1),
                  record.real(42, 1),
                  record.real(50),
                  std::max(record.integer(70), 1),
                  std::max(record.integer(71), 1),
                  {record.real(44), record.real(45)}};
}

// A dimension is drawn by a block that holds its finished picture, so it's read as an insert of
// that block. `readTable` does the same.
Shape readDimension(const Record& record)
{
    return Insert{.block = record.name(2), .position = record.point(12), .dimension = true};
}

Shape readTable(const Record& record)
{
    return Insert{.block = record.name(2), .position = record.point(10)};
}

struct EntityKind {
    const char* type;
    Shape (*read)(const Record&);
    // True where coordinates are relative to the entity's own plane, so that `readEntity` must
    // keep its normal; false where the normal is not applied.
    bool inOwnPlane;
};

constexpr EntityKind entityKinds[] = {
    {"LINE", readLine, false},
    {"LWPOLYLINE", readLightPolyline, true},
    {"CIRCLE", readCircle, true},
    {"ARC", readArc, true},
    {"ELLIPSE", readEllipse, false},
    {"POLYLINE", readPolyline, true},
    {"LEADER", readLeader, false},
    {"3DFACE", readFace, false},
    {"SPLINE", readSpline, false},
    {"HATCH", [](const Record& record) { return Shape(readHatch(record)); }, true},
    {"SOLID", readSolid, true},
    {"TRACE", readSolid, true},
    {"TEXT", readText, true},
    {"ATTDEF", readText, true},
    {"ATTRIB", readText, true},
    {"MTEXT", readMText, false},
    {"IMAGE", readImage, false},
    {"INSERT", readInsert, true},
    {"DIMENSION", readDimension, false},
    {"ARC_DIMENSION", readDimension, false},
    {"ACAD_TABLE", readTable, false},
};

// Hundredths of a millimetre become millimetres: 25 gives 0.25. The codes -1 (by layer, also when
// missing) and -2 (by block) are kept, and other negative values give 0.
double readLineWeight(const Record& record)
{
    const int hundredths = record.integer(370, -1);
    if (hundredths >= 0)
        return hundredths / 100.0;
    return hundredths == -1 || hundredths == -2 ? hundredths : 0;
}

} // namespace

Entity readEntity(const Record& record)
{
    const auto* kind = std::ranges::find_if(
        entityKinds, [&](const EntityKind& known) { return record.type == known.type; });
    const bool known = kind != std::end(entityKinds);

    // An unknown type isn't an error: its name and first point are kept.
    Entity entity{known ? kind->read(record)
                        : Shape(Other{record.decode(record.type), record.point(10)})};
    entity.layer = record.name(8);
    entity.color = readColor(record);
    entity.lineType = record.name(6);
    entity.lineWeight = readLineWeight(record);
    entity.lineTypeScale = record.real(48, 1);
    // Bit 1 of code 70 hides attributes only; in other types it has another meaning, such as a
    // closed polyline.
    entity.invisible =
        record.integer(60) != 0 || (record.type.starts_with("ATT") && (record.integer(70) & 1));
    entity.readAs = known ? kind->type : "";
    // Without a normal the default plane stays. The elevation comes from the z of the first point,
    // or from code 38, where light polylines store it.
    if (known && kind->inOwnPlane && record.find(230)) {
        entity.plane = {record.real(210), record.real(220), record.real(230),
                        record.real(30, record.real(38))};
    }
    return entity;
}

// Called for the vertices that follow a POLYLINE. Control points of a spline frame shaped the
// curve but don't lie on it, so they're left out.
void readVertex(const Record& record, Polyline& polyline)
{
    constexpr int splineFrameFlag = 16;
    if (!(record.integer(70) & splineFrameFlag))
        polyline.vertices.push_back(
            {record.point(10), record.real(42), record.real(40), record.real(41)});
}

Color readColor(const Record& record)
{
    // An exact colour wins over the palette index, which is often stored beside it as an
    // approximation.
    if (const Group* exact = record.find(420))
        return Color::of(QRgb(exact->integer()));
    // The sign only tells whether a layer is on, so -3 is read as colour 3. A missing index counts
    // as by layer.
    const int index = std::abs(record.integer(62, byLayerIndex));
    if (index >= byLayerIndex)
        return {};
    if (index == byBlockIndex)
        return {Color::Kind::ByBlock};
    return index == foregroundIndex ? Color{Color::Kind::Foreground}
                                    : Color::of(paletteColor(index));
}

} // namespace quimbel::cad
