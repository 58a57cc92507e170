/*
 * Turns drawing entities into the groups of DXF records. write() visits the shape of each entity,
 * and the overload for that shape calls begin() for the common head and then adds its own groups.
 * begin(), writePlane() and elevation() read entity_, begin() also owner_ and onPaper_, so these
 * must be set first. Shapes that cannot be drawn are dropped before begin(), which leaves no
 * unfinished record behind. Names have to be declared in the tables beforehand, as a reference to
 * an unknown one finds nothing.
 */
#include "core/formats/cad/dxf/entity_writer.h"

#include "core/formats/cad/dxf/palette.h"
#include "core/formats/cad/dxf/text_codes.h"
#include "core/formats/cad/flat/curves.h"

#include <QtMath>

namespace quimbel::cad {

// Names are compared without case, so both tables are keyed in upper case. After "Wall", a second
// "WALL" becomes "WALL_2" and a third "WALL_3", as the count goes on under the name without its
// number.
QString NameTable::declare(const QString& name)
{
    constexpr int longestStem = 245;
    const QString valid = validName(name);
    QString unique = valid;
    // A numbered name may itself have been declared, hence a loop: with "A" and "A_2" taken,
    // another "A" becomes "A_3". Cutting the stem leaves room for the number.
    while (uses_.contains(unique.toUpper()))
        unique = valid.left(longestStem) + '_' + QString::number(++uses_[valid.toUpper()]);
    uses_.insert(unique.toUpper(), 1);
    // Only the first entry under a name is recorded, so references keep leading to it when a
    // duplicate follows.
    if (find(name).isEmpty())
        written_.insert(name.toUpper(), unique);
    return unique;
}

void EntityWriter::write(const std::vector<Entity>& entities, Handle owner, bool onPaper)
{
    for (const Entity& entity : entities) {
        entity_ = &entity;
        // Set anew for each entity, because an INSERT with attributes leaves its own handle in
        // owner_.
        owner_ = owner;
        onPaper_ = onPaper;
        std::visit([this](const auto& shape) { writeShape(shape); }, entity.shape);
    }
}

// The remaining kinds get no group 62, which DXF takes as by layer. A negative index marks a layer
// that is switched off, hence the sign; ByBlock ignores it.
void EntityWriter::writeColor(Color color, int sign)
{
    if (color.kind == Color::Kind::ByBlock)
        out_.number(62, byBlockIndex);
    else if (color.kind == Color::Kind::Foreground)
        out_.number(62, sign * foregroundIndex);
    if (color.kind != Color::Kind::Rgb)
        return;

    // The search runs once for each colour: the lookup puts in 0 for a new one, which marks it as
    // not yet searched.
    int& index = paletteIndexes_[color.rgb];
    if (index == 0)
        index = nearestPaletteIndex(color.rgb);
    out_.number(62, sign * index);
    // The index is only the nearest match, so the exact colour goes along where the version has a
    // group for it, without its alpha.
    if (out_.since(DxfVersion::R2004))
        out_.number(420, color.rgb & RGB_MASK);
}

void EntityWriter::writeLineWeight(double millimetres)
{
    static constexpr int allowed[] = {0,  5,  9,  13, 15, 18,  20,  25,  30,  35,  40,  50,
                                      53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
    if (!out_.since(DxfVersion::R2000))
        return;
    const auto gap = [&](int hundredths) { return std::abs(hundredths - millimetres * 100); };
    // Negative values pass without rounding. Others take the closest allowed weight: 0.27 mm is 27
    // hundredths, 2 away from 25 and 3 from 30, so 25 is written.
    out_.number(370, millimetres < 0 ? millimetres : std::ranges::min(allowed, {}, gap));
}

// Defaults such as a line type scale of 1 are left out. The returned handle lets vertices and
// attributes name this record as their owner. With an empty subclass, as for SEQEND, only the
// common groups are written.
Handle EntityWriter::begin(std::string_view type, std::string_view subclass)
{
    const Handle handle = out_.newHandle();
    out_.record(type, handle, owner_).subclass("AcDbEntity");
    if (onPaper_)
        out_.number(67, 1);
    out_.text(8, names_.layers.find(entity_->layer.isEmpty() ? "0" : entity_->layer));
    if (const QString lineType = names_.lineTypes.find(entity_->lineType); !lineType.isEmpty())
        out_.text(6, lineType);
    writeColor(entity_->color);
    if (entity_->lineWeight != weightByLayer)
        writeLineWeight(entity_->lineWeight);
    if (entity_->lineTypeScale != 1)
        out_.number(48, entity_->lineTypeScale);
    if (entity_->invisible)
        out_.number(60, 1);
    if (!subclass.empty())
        out_.subclass(subclass);
    return handle;
}

// Without group 210 DXF takes the Z axis as the normal, so the default plane needs none. In an ARC
// it belongs to the circle's groups and must precede the AcDbArc marker.
void EntityWriter::writePlane()
{
    if (const Plane& plane = entity_->plane; plane != Plane{})
        out_.point3(210, {plane.x, plane.y}, plane.z);
}

void EntityWriter::writeShape(const Line& line)
{
    begin("LINE", "AcDbLine");
    out_.point3(10, line.from).point3(11, line.to);
}

void EntityWriter::writeShape(const Circle& circle)
{
    if (circle.radius <= 0)
        return;
    begin("CIRCLE", "AcDbCircle");
    out_.point3(10, circle.centre, elevation()).number(40, circle.radius);
    writePlane();
}

void EntityWriter::writeShape(const Arc& arc)
{
    // Some programs draw nothing of an arc whose ends meet.
    if (arc.radius <= 0 || sweepOf(arc.start, arc.end) == 360)
        return writeShape(Circle{arc.centre, arc.radius});
    begin("ARC", "AcDbCircle");
    out_.point3(10, arc.centre, elevation()).number(40, arc.radius);
    writePlane();
    out_.subclass("AcDbArc").number(50, arc.start).number(51, arc.end);
}

void EntityWriter::writeShape(const Ellipse& ellipse)
{
    constexpr double leastRatio = 1e-6;
    if (ellipse.majorAxis.isNull())
        return;
    // DXF wants the longer axis as the major one, so the axes change places and the angles turn
    // back by 90 degrees. A major axis of length 2 with ratio 3 becomes one of length 6 with ratio
    // 1/3. The new ratio is below 1, so this recurses only once.
    if (ellipse.ratio > 1) {
        return writeShape(Ellipse{ellipse.centre, perpendicular(ellipse.majorAxis) * ellipse.ratio,
                                  1 / ellipse.ratio, ellipse.start - 90, ellipse.end - 90});
    }
    const double sweep = sweepOf(ellipse.start, ellipse.end);
    // A whole ellipse starts at 0, so that it is written as exactly 0 to 2π. Otherwise the end is
    // the start plus the sweep.
    const double start = sweep == 360 ? 0 : ellipse.start;
    begin("ELLIPSE", "AcDbEllipse");
    out_.point3(10, ellipse.centre).point3(11, ellipse.majorAxis);
    out_.number(40, std::max(ellipse.ratio, leastRatio));
    out_.number(41, qDegreesToRadians(start)).number(42, qDegreesToRadians(start + sweep));
}

namespace {

bool hasWidth(const Vertex& vertex)
{
    return vertex.startWidth != 0 || vertex.endWidth != 0;
}

} // namespace

void EntityWriter::writeShape(const Polyline& polyline)
{
    if (polyline.vertices.size() < 2)
        return;
    if (polyline.kind == Polyline::Kind::Heavy)
        return writeHeavyPolyline(polyline);
    constexpr int continuousPatternFlag = 128;
    // One vertex with a width of its own makes every vertex write a pair, in place of the single
    // group 43. With a width of 2 and one vertex going from 0 to 5, that vertex writes 0 and 5,
    // the others 2 and 2.
    const bool tapered = std::ranges::any_of(polyline.vertices, hasWidth);
    begin("LWPOLYLINE", "AcDbPolyline");
    out_.number(90, double(polyline.vertices.size()));
    out_.number(70, continuousPatternFlag | int(polyline.closed));
    if (!tapered)
        out_.number(43, polyline.width);
    if (elevation() != 0)
        out_.number(38, elevation());
    for (const Vertex& vertex : polyline.vertices) {
        // Group 10 begins a vertex, and the widths and bulge after it belong to that vertex, so
        // the point must come first.
        out_.point2(10, vertex.point);
        if (tapered) {
            out_.number(40, hasWidth(vertex) ? vertex.startWidth : polyline.width);
            out_.number(41, hasWidth(vertex) ? vertex.endWidth : polyline.width);
        }
        if (vertex.bulge != 0)
            out_.number(42, vertex.bulge);
    }
    writePlane();
}

// The older form, with a record for each vertex. The widths of the polyline serve as defaults, so
// a vertex without its own writes none. The point in group 10 only carries the elevation.
void EntityWriter::writeHeavyPolyline(const Polyline& polyline)
{
    constexpr int verticesFollow = 1;
    const Handle handle = begin("POLYLINE", "AcDb2dPolyline");
    out_.number(66, verticesFollow).point3(10, {}, elevation()).number(70, int(polyline.closed));
    if (polyline.width != 0)
        out_.number(40, polyline.width).number(41, polyline.width);
    writePlane();

    // The vertices and the end of the sequence belong to the polyline.
    const Handle owner = std::exchange(owner_, handle);
    for (const Vertex& vertex : polyline.vertices) {
        begin("VERTEX", "AcDbVertex");
        out_.subclass("AcDb2dVertex").point3(10, vertex.point, elevation());
        if (hasWidth(vertex))
            out_.number(40, vertex.startWidth).number(41, vertex.endWidth);
        if (vertex.bulge != 0)
            out_.number(42, vertex.bulge);
        out_.number(70, 0);
    }
    // Written while owner_ is still the polyline; only then does the former owner return.
    begin("SEQEND", {});
    owner_ = owner;
}

void EntityWriter::writeShape(const Spline& spline)
{
    constexpr int rationalFlag = 4, planarFlag = 8;
    // Control points are preferred, and fit points serve when there are fewer than two of them. A
    // fitted curve is written without knots or weights and with degree 3.
    const bool controlled = spline.controlPoints.size() >= 2;
    const QPolygonF& points = controlled ? spline.controlPoints : spline.fitPoints;
    if (points.size() < 2)
        return;
    const std::vector<double> knots = controlled ? knotsOf(spline) : std::vector<double>();
    // Weights count only if there is one for each control point, which also keeps the index below
    // in range.
    const bool rational = controlled && std::ssize(spline.weights) == points.size();
    begin("SPLINE", "AcDbSpline");
    out_.point3(210, {}, 1);
    out_.number(70, planarFlag | (rational ? rationalFlag : 0) | int(spline.closed));
    out_.number(71, controlled ? degreeOf(spline) : 3).number(72, double(knots.size()));
    out_.number(73, controlled ? points.size() : 0).number(74, controlled ? 0 : points.size());
    for (const double knot : knots)
        out_.number(40, knot);
    for (qsizetype i = 0; i < points.size(); ++i) {
        out_.point3(controlled ? 10 : 11, points[i]);
        if (rational)
            out_.number(41, spline.weights[size_t(i)]);
    }
}

void EntityWriter::writeShape(const Hatch& hatch)
{
    constexpr int outerPolylineFlags = 7, innerPolylineFlags = 2;
    if (hatch.loops.empty())
        return;
    const bool solid = hatch.lines.empty();
    const Plane& plane = entity_->plane;
    begin("HATCH", "AcDbHatch");
    out_.point3(10, {}, elevation()).point3(210, {plane.x, plane.y}, plane.z);
    out_.text(2, solid ? "SOLID" : validName(hatch.patternName)).number(70, solid).number(71, 0);
    out_.number(91, double(hatch.loops.size()));
    for (const std::vector<Vertex>& loop : hatch.loops) {
        // The first loop is recognised by its address, so the loop variable must stay a reference.
        // Both flag values contain bit 2, which marks a loop given as a polyline.
        out_.number(92, &loop == &hatch.loops.front() ? outerPolylineFlags : innerPolylineFlags);
        out_.number(72, 1).number(73, 1).number(93, double(loop.size()));
        // Group 72 above announces bulges, so each vertex writes one, even when it is 0.
        for (const Vertex& vertex : loop)
            out_.point2(10, vertex.point).number(42, vertex.bulge);
        out_.number(97, 0);
    }
    out_.number(75, 0).number(76, solid ? 1 : 2);
    if (!solid) {
        // The pattern's own angle is 0 and its scale 1, because the lines below already carry
        // their final angles and offsets.
        out_.number(52, 0).number(41, 1).number(77, 0).number(78, double(hatch.lines.size()));
        for (const HatchLine& line : hatch.lines)
            writeHatchLine(line);
    }
    out_.number(47, 1).number(98, 0);
}

void EntityWriter::writeHatchLine(const HatchLine& line)
{
    out_.number(53, line.angle).number(43, line.base.x()).number(44, line.base.y());
    out_.number(45, line.offset.x()).number(46, line.offset.y());
    out_.number(79, double(line.dashes.size()));
    for (const double dash : line.dashes)
        out_.number(49, dash);
}

void EntityWriter::writeShape(const Solid& solid)
{
    const QPolygonF& corners = solid.corners;
    if (corners.size() < 3)
        return;
    // SOLID holds four corners at most. A shape with more becomes a hatch of one loop, which is
    // solid as it has no pattern lines, and takes its layer and plane from the same entity_.
    if (corners.size() > 4) {
        Hatch area;
        area.loops.emplace_back();
        for (const QPointF corner : corners)
            area.loops.back().push_back({corner});
        return writeShape(area);
    }
    begin("SOLID", "AcDbTrace");
    out_.point3(10, corners[0], elevation()).point3(11, corners[1], elevation());
    // SOLID lists its corners in a zigzag, so corners 0, 1, 2, 3 go out as 0, 1, 3, 2. With three
    // corners the last is corners[2], which is then written twice and gives a triangle.
    out_.point3(12, corners.back(), elevation()).point3(13, corners[2], elevation());
    writePlane();
}

void EntityWriter::writeLettering(const Lettering& lettering)
{
    constexpr double leastHeight = 1e-6;
    out_.point3(10, lettering.position, elevation());
    out_.number(40, std::max(lettering.height, leastHeight));
    if (const QString style = names_.styles.find(lettering.style); !style.isEmpty())
        out_.text(7, style);
}

void EntityWriter::writeShape(const Text& text)
{
    const bool definition = text.role == Text::Role::AttributeDefinition;
    const bool stretched = text.hAlign == HAlign::Aligned || text.hAlign == HAlign::Fit;
    begin(text.role == Text::Role::Plain ? "TEXT" : definition ? "ATTDEF" : "ATTRIB", "AcDbText");
    writeLettering(text);
    out_.text(1, encodeSingleLine(text)).number(50, text.angle);
    out_.number(41, text.widthFactor).number(51, text.oblique).number(72, int(text.hAlign));
    // Aligned and fitted text runs between two points and needs its end here; for the rest the
    // second point repeats the position.
    out_.point3(11, stretched ? text.end : text.position, elevation());
    writePlane();
    if (text.role == Text::Role::Plain) {
        // TEXT repeats its subclass marker before the vertical alignment, which has code 73 here
        // but 74 in attributes.
        out_.subclass("AcDbText").number(73, int(text.vAlign));
        return;
    }
    out_.subclass(definition ? "AcDbAttributeDefinition" : "AcDbAttribute");
    if (definition)
        out_.word(3, "");
    // A tag may not contain spaces in DXF.
    out_.text(2, validName(text.tag).replace(' ', '_'));
    out_.number(70, entity_->invisible).number(74, int(text.vAlign));
}

void EntityWriter::writeShape(const MText& text)
{
    constexpr qsizetype longestChunk = 250;
    const int column = text.hAlign <= HAlign::Right ? int(text.hAlign) : 0;
    const int row = text.vAlign == VAlign::Baseline ? 0 : int(VAlign::Top) - int(text.vAlign);
    begin("MTEXT", "AcDbMText");
    writeLettering(text);
    // Group 71 numbers the nine attachment points row by row from the top left: centre and middle
    // give 1 + 1 + 3 * 1 = 5. Alignments beyond Right count as left, and Baseline as top.
    out_.number(41, text.width).number(71, 1 + column + 3 * row).number(72, 1);
    QString rest = encodeMultiLine(text);
    // Long text goes out in pieces under code 3, with the remainder under code 1: 600 characters
    // make 250, 250 and 100. A piece ending in a caret or in the first half of a surrogate pair is
    // cut one shorter, so that the pair stays together.
    while (rest.size() > longestChunk) {
        const QChar last = rest[longestChunk - 1];
        const qsizetype size = longestChunk - (last.isHighSurrogate() || last == u'^' ? 1 : 0);
        out_.text(3, rest.left(size));
        rest.remove(0, size);
    }
    out_.text(1, rest).point3(11, directionOf(text.angle));
    if (out_.since(DxfVersion::R2000))
        out_.number(73, 1).number(44, text.lineSpacing);
}

void EntityWriter::writeShape(const Image& image)
{
    constexpr int shownFlags = 1 | 2;
    constexpr int halfWay = 50;
    if (image.link.isEmpty() || image.pixels.isEmpty())
        return;
    // Images with the same link share one definition, made at the first of them; handle 0 marks a
    // new entry.
    ImageDefinition& definition = images_[image.link];
    if (definition.handle == 0)
        definition = {out_.newHandle(), image.pixels};
    // Braces evaluate from left to right, so the IMAGE takes its handle before its reactor does.
    definition.uses.push_back({begin("IMAGE", "AcDbRasterImage"), out_.newHandle()});

    const QPointF size(image.pixels.width(), image.pixels.height());
    const QPointF halfPixel(0.5, 0.5);
    out_.number(90, 0).point3(10, image.corner);
    // These vectors span a single pixel: an image 200 units across and 100 pixels wide gives a
    // length of 2.
    out_.point3(11, image.across / size.x()).point3(12, image.up / size.y()).point2(13, size);
    out_.handle(340, definition.handle).number(70, shownFlags).number(280, 0);
    out_.number(281, halfWay).number(282, halfWay).number(283, 0);
    out_.handle(360, definition.uses.back().reactor);
    // The clipping rectangle runs through pixel centres counted from 0, hence the half pixel: 100
    // by 50 pixels give -0.5, -0.5 to 99.5, 49.5.
    out_.number(71, 1).number(91, 2).point2(14, -halfPixel).point2(14, size - halfPixel);
}

void EntityWriter::writeShape(const Insert& insert)
{
    const QString block = names_.blocks.find(insert.block);
    if (block.isEmpty())
        return;
    const bool repeated = insert.columns > 1 || insert.rows > 1;
    const Handle handle = begin("INSERT", repeated ? "AcDbMInsertBlock" : "AcDbBlockReference");
    // Announces attribute records, which the SEQEND at the end must close.
    if (!insert.attributes.empty())
        out_.number(66, 1);
    out_.text(2, block).point3(10, insert.position, elevation());
    out_.number(41, insert.xScale).number(42, insert.yScale).number(50, insert.angle);
    if (repeated) {
        out_.number(70, insert.columns).number(71, insert.rows);
        out_.number(44, insert.spacing.x()).number(45, insert.spacing.y());
    }
    writePlane();
    if (insert.attributes.empty())
        return;

    const Entity* whole = entity_;
    // The attributes go straight to writeShape(), as write() would set the owner again. entity_
    // moves to each attribute, so that begin() uses its layer and colour.
    owner_ = handle;
    for (const Entity& attribute : insert.attributes) {
        if (const auto* text = std::get_if<Text>(&attribute.shape)) {
            Text value = *text;
            value.role = Text::Role::Attribute;
            entity_ = &attribute;
            writeShape(value);
        }
    }
    // SEQEND takes the layer and colour of the INSERT itself, but is still owned by it through
    // owner_.
    entity_ = whole;
    begin("SEQEND", {});
}

} // namespace quimbel::cad
