#pragma once

#include "core/formats/cad/flat/lettering.h"

#include <QCache>

namespace quimbel::cad {

/// The outlines of the texts of one file, each text cut from its font once however often it
/// recurs: a schematic holds few fonts, and its title blocks, labels and numbers repeat from
/// folio to folio. Bounded, so that a file of many folios keeps its memory flat.
class LetterOutlines {
public:
    /// The letters of the run, placed in the drawing.
    QList<QPolygonF> of(const TextRun& run);

private:
    struct Key {
        QString text;
        QFont font;
        double height;

        bool operator==(const Key&) const = default;
        friend size_t qHash(const Key& key, size_t seed = 0)
        {
            return qHashMulti(seed, key.text, key.font, key.height);
        }
    };

    /// In points of outline, about 16 bytes each.
    static constexpr qsizetype mostPoints = 1 << 18;

    QCache<Key, QList<QPolygonF>> cut_{mostPoints};
};

} // namespace quimbel::cad
