/*
 * Cuts the letters of a text on first use, keeps them in a bounded cache and places them anew for
 * each run.
 */
#include "core/formats/cad/vector/letter_outlines.h"

namespace quimbel::cad {

QList<QPolygonF> LetterOutlines::of(const TextRun& run)
{
    const Key key{run.text, run.font, run.box.height()};
    if (const QList<QPolygonF>* cut = cut_.object(key))
        return placedLetters(*cut, run);
    QList<QPolygonF> cut = cutLetters(run);
    qsizetype points = 1;
    for (const QPolygonF& outline : cut)
        points += outline.size();
    // Placed before the insert, which takes `cut` over and may delete it at once if it costs more
    // than the whole cache holds.
    QList<QPolygonF> placed = placedLetters(cut, run);
    cut_.insert(key, new QList<QPolygonF>(std::move(cut)), points);
    return placed;
}

} // namespace quimbel::cad
