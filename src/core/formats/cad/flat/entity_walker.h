#pragma once

#include "core/formats/cad/drawing.h"

#include <QHash>
#include <QTransform>

#include <functional>
#include <map>

namespace quimbel::cad {

/// Where and how an entity shows, once its layer and the inserts around it have had their say.
struct Placement {
    const Drawing* drawing =
        nullptr;          ///< That defines it; another one behind an external reference.
    QTransform transform; ///< From its own coordinates to those of the layout.
    QString layer = "0";
    bool layerVisible = true;
    QRgb color = qRgb(0, 0, 0);
    const LineType* lineType = nullptr;
    double lineWeight = 0;
    int depth = 0; ///< How many inserts hold it.
};

/// Visits the entities of a layout; after an insert come those of its block, then its attributes.
/// A block that holds itself is entered once. Throws an Error when blocks multiply beyond reason.
class EntityWalker {
public:
    using Visitor = std::function<void(const Entity&, const Placement&)>;

    explicit EntityWalker(const Drawing& drawing) : drawing_(drawing) {}

    void walk(const Layout& layout, const Visitor& visit);

private:
    /// By upper-case name.
    struct Index {
        QHash<QString, const Layer*> layers;
        QHash<QString, const LineType*> lineTypes;
        QHash<QString, const Block*> blocks;
    };

    const Index& indexOf(const Drawing& drawing);
    Placement place(const Entity& entity, const Placement& holder);
    void walk(const std::vector<Entity>& entities, const Placement& holder, const Visitor& visit);
    void enter(const Insert& insert, const Placement& placement, const Visitor& visit);
    void countStep();

    const Drawing& drawing_;
    std::map<const Drawing*, Index> indexes_;
    std::vector<const Block*> entered_;
    size_t stepsLeft_ = 0;
};

} // namespace quimbel::cad
