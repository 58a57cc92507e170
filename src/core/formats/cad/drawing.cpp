/*
 * Looks up text styles, gathers the layer names that a drawing uses, and checks or repairs names.
 * Names compare without regard to case, and the first spelling met is the one kept.
 */
#include "core/formats/cad/drawing.h"

#include <QSet>

namespace quimbel::cad {
namespace {

constexpr qsizetype longestName = 255;

bool isReserved(QChar character)
{
    return character < u' ' || QStringView(u"\"*,/:;<=>?\\`|").contains(character);
}

class LayerCollector {
public:
    void add(const QString& name)
    {
        // Many entities share a layer, so a spelling already seen skips the conversion to upper
        // case below.
        if (spellings_.contains(name))
            return;
        spellings_.insert(name);
        // An entity without a layer counts as being on layer 0.
        const QString named = name.isEmpty() ? QStringLiteral("0") : name;
        // With "Walls" declared and "WALLS" on an entity, only "Walls" is listed.
        if (const QString key = named.toUpper(); !keys_.contains(key)) {
            keys_.insert(key);
            names_ << named;
        }
    }

    void add(const std::vector<Entity>& entities)
    {
        for (const Entity& entity : entities) {
            add(entity.layer);
            // An insert's attributes are entities with layers of their own.
            if (const auto* insert = std::get_if<Insert>(&entity.shape))
                add(insert->attributes);
        }
    }

    const QStringList& names() const { return names_; }

private:
    QSet<QString> spellings_, keys_;
    QStringList names_;
};

} // namespace

// An empty name asks for "Standard". The pointer leads into textStyles, so it holds only until
// that list changes.
const TextStyle* Drawing::textStyle(const QString& name) const
{
    for (const TextStyle& style : textStyles) {
        if (style.name.compare(name.isEmpty() ? u"Standard" : QStringView(name),
                               Qt::CaseInsensitive) == 0)
            return &style;
    }
    return nullptr;
}

QStringList Drawing::layerNames() const
{
    LayerCollector collector;
    for (const Layer& layer : layers)
        collector.add(layer.name);
    for (const Layout& layout : layouts)
        collector.add(layout.entities);
    for (const Block& block : blocks)
        collector.add(block.entities);
    return collector.names();
}

bool isValidName(const QString& name)
{
    return !name.isEmpty() && name.size() <= longestName &&
           std::none_of(name.begin(), name.end(), isReserved);
}

QString validName(const QString& name)
{
    // Cut first, then replaced one for one, so the length stays within the limit: "a/b" becomes
    // "a_b".
    QString valid = name.left(longestName);
    std::replace_if(valid.begin(), valid.end(), isReserved, u'_');
    return valid.isEmpty() ? QStringLiteral("_") : valid;
}

} // namespace quimbel::cad
