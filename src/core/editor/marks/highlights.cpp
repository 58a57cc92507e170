/*
 * Holds three sets of objects and paints those on the active folio in the highlight ink. Symbols
 * and the rest are kept apart so that either can be cleared alone, while a flashed object leaves
 * by timer. Changes to the sets by the user's commands end with updateOverlay, which requests the
 * repaint.
 */
#include "core/editor/marks/highlights.h"

#include "core/editor/host/editor_host.h"
#include "core/editor/marks/blinking_marks.h"
#include "core/render/paint_object.h"

namespace quimbel {

Highlights::Highlights(EditorHost& host) : host_(host)
{
    constexpr int flashMilliseconds = 2500;
    flashTimer_.setSingleShot(true);
    flashTimer_.setInterval(flashMilliseconds);
    flashTimer_.callOnTimeout([this] {
        flashed_.clear();
        host_.updateOverlay();
    });
}

void Highlights::flash(const TAvecFolio& object)
{
    // A new flash replaces the former one, and restarting the single-shot timer gives it the full
    // 2.5 seconds.
    flashed_.clear();
    flashed_.add(object);
    flashTimer_.start();
    host_.updateOverlay();
}

// The object's dynamic type chooses the set, so callers need not sort what they add.
void Highlights::add(const TAvecFolio& object)
{
    (dynamic_cast<const TSymbole*>(&object) ? symbols_ : net_).add(object);
    host_.updateOverlay();
}

bool Highlights::contains(const TAvecFolio& object) const
{
    return symbols_.contains(&object) || net_.contains(&object);
}

void Highlights::clearSymbols()
{
    symbols_.clear();
    host_.updateOverlay();
}

void Highlights::clearNet()
{
    net_.clear();
    host_.updateOverlay();
}

void Highlights::paintOverlay(const PaintContext& context) const
{
    const PaintContext lit = context.withInk(Ink::Highlight);
    for (const ObjectSet* set : {&symbols_, &net_, &flashed_}) {
        for (const TAvecFolio* object : set->on(host_.document(), host_.activeFolio()))
            paint(lit, *object);
    }
}

void Highlights::documentChanged()
{
    symbols_.keepThoseOf(host_.document());
    net_.keepThoseOf(host_.document());
}

void Highlights::documentRestored()
{
    clearSymbols();
    clearNet();
}

// A flash in progress is not cut short; its own timer ends it.
void MenuEffacerSurbrillance(EditorHost& host)
{
    host.extension<Highlights>().clearSymbols();
    host.extension<Highlights>().clearNet();
    host.extension<TListCligno>().EffacerObjetCligno();
}

} // namespace quimbel
