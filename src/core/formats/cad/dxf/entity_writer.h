#pragma once

#include "core/formats/cad/dxf/group_writer.h"

#include <QHash>

#include <map>

namespace quimbel::cad {

/// The legal and distinct names that the entries of one table are written under.
class NameTable {
public:
    /// Returns the name to write, which differs from all those before.
    QString declare(const QString& name);
    /// That of the first entry declared so; empty when there is none.
    QString find(const QString& name) const { return written_.value(name.toUpper()); }

private:
    QHash<QString, QString> written_;
    QHash<QString, int> uses_;
};

struct DxfNames {
    NameTable layers, lineTypes, styles, blocks;
};

/// A picture file, and the IMAGE entities that show it.
struct ImageDefinition {
    struct Use {
        Handle image, reactor;
    };
    Handle handle = 0;
    QSize pixels;
    std::vector<Use> uses;
};

class EntityWriter {
public:
    EntityWriter(GroupWriter& out, const DxfNames& names) : out_(out), names_(names) {}

    void write(const std::vector<Entity>& entities, Handle owner, bool onPaper = false);
    void writeColor(Color color, int sign = 1);
    void writeLineWeight(double millimetres);

    /// By file name; to be written among the objects.
    const std::map<QString, ImageDefinition>& images() const { return images_; }

private:
    Handle begin(std::string_view type, std::string_view subclass);
    void writePlane();
    double elevation() const { return entity_->plane.elevation; }
    void writeLettering(const Lettering& lettering);
    void writeHatchLine(const HatchLine& line);

    void writeShape(const Line& line);
    void writeShape(const Circle& circle);
    void writeShape(const Arc& arc);
    void writeShape(const Ellipse& ellipse);
    void writeShape(const Polyline& polyline);
    void writeHeavyPolyline(const Polyline& polyline);
    void writeShape(const Spline& spline);
    void writeShape(const Hatch& hatch);
    void writeShape(const Solid& solid);
    void writeShape(const Text& text);
    void writeShape(const MText& text);
    void writeShape(const Image& image);
    void writeShape(const Insert& insert);
    void writeShape(const Other&) {}

    GroupWriter& out_;
    const DxfNames& names_;
    const Entity* entity_ = nullptr;
    Handle owner_ = 0;
    bool onPaper_ = false;
    QHash<QRgb, int> paletteIndexes_;
    std::map<QString, ImageDefinition> images_;
};

} // namespace quimbel::cad
