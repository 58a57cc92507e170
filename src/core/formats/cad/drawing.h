#pragma once

#include "core/formats/cad/entities.h"

#include <QRectF>

#include <memory>

namespace quimbel::cad {

struct Layer {
    QString name;
    Color color{Color::Kind::Foreground};
    QString lineType{};
    double lineWeight = 0;
    bool visible = true;
};

struct LineType {
    QString name;
    std::vector<double> dashes{}; ///< Positive for a dash, negative for a gap, 0 for a dot.
};

struct TextStyle {
    QString name;
    QString family{};
    QString fontFile{};
    bool bold = false, italic = false;
    double widthFactor = 1;
};

struct Drawing;

struct Block {
    QString name;
    QPointF base{};
    std::vector<Entity> entities{};
    /// An external reference: DXF and DWG name the file, the other formats draw `external`.
    QString externalPath{};
    std::shared_ptr<const Drawing> external{};
};

struct Layout {
    QString name;
    std::vector<Entity> entities{};
    /// The sheet in drawing units, (x, y) being its lower left corner; empty to fit the entities.
    QRectF page{};
};

/// A CAD drawing, whatever its file format. Names ignore case; writers make them legal.
struct Drawing {
    double millimetresPerUnit = 1;
    double lineTypeScale = 1;
    std::vector<Layer> layers;
    std::vector<LineType> lineTypes;
    std::vector<TextStyle> textStyles;
    std::vector<Block> blocks;
    std::vector<Layout> layouts{{"Model"}}; ///< Model space comes first.

    std::vector<Entity>& model() { return layouts.front().entities; }
    const std::vector<Entity>& model() const { return layouts.front().entities; }

    /// Null when there is none.
    const TextStyle* textStyle(const QString& name) const;
    /// The declared layers, then those that only entities name.
    QStringList layerNames() const;
};

/// Has 1 to 255 characters, none of them reserved.
bool isValidName(const QString& name);
/// With '_' for each reserved character.
QString validName(const QString& name);

} // namespace quimbel::cad
