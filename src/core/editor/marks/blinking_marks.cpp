/*
 * Keeps a set of marked objects and blinks red outlines around them. A symbol's outline is
 * computed at each paint and so follows it, while circles and rectangles are stored in outlines_
 * with the folio they were given. Additions all pass through mark, which starts the timer; blink
 * then toggles lit_ and asks for a repaint until the set is empty.
 */
#include "core/editor/marks/blinking_marks.h"

#include "core/editor/host/editor_host.h"
#include "core/foundation/geometry/rectangle.h"
#include "core/render/paint_object.h"

namespace quimbel {

namespace {

constexpr int blinkMilliseconds = 300;
constexpr int markMargin = 200;
constexpr int markRadius = 400;
constexpr int markWidth = 50;
constexpr int masterMarkWidth = 80;

TDessinDsT markAround(TTaille box, int margin, int folio, TDessinSansTexte kind,
                      int width = markWidth)
{
    // The box is a copy, so growing it leaves the caller's rectangle alone.
    AgrandirTaille(box, margin);
    return {folio, kind, box.Min(), box.Max(), {.ColorT = clRed, .Width = width}};
}

TDessinDsT markAround(const TSymbole& symbol)
{
    const auto kind =
        symbol.IsMaitreOrEsclave() ? TDessinSansTexte::dst_recA : TDessinSansTexte::dst_rect;
    TTaille box = symbol.CalculerTaille();
    // A symbol without extent gets a mark around its origin. Otherwise the point added is already
    // a corner of the box, which changes nothing.
    EtendreTaille(box, box.isNone() ? symbol.Origine : box.Min());
    return markAround(box, markMargin, symbol.Folio, kind,
                      symbol.IsMaitre() ? masterMarkWidth : markWidth);
}

Selection<const TSymbole> withLinkedSymbols(const TSymbole& symbol, const TListSym& symbols)
{
    // Links run between master and slave only: marking a slave takes its master, but not the
    // master's other slaves.
    const auto serves = [](const TSymbole& slave, const TSymbole& master) {
        return slave.IsEsclave() && master.IsMaitre() &&
               slave.RefCroise.Maitre.ID == master.RefCroise.ID;
    };
    return symbols.select([&](const TSymbole& other) {
        return &other == &symbol || serves(other, symbol) || serves(symbol, other);
    });
}

} // namespace

TListCligno::TListCligno(EditorHost& host) : host_(host)
{
    timer_.setInterval(blinkMilliseconds);
    timer_.callOnTimeout([this] { blink(); });
}

void TListCligno::AjouterSymbole(const TSymbole& symbol)
{
    for (const TSymbole* linked : withLinkedSymbols(symbol, host_.document().ListS))
        mark(*linked);
}

void TListCligno::EnleverSymbole(const TSymbole& symbol)
{
    for (const TSymbole* linked : withLinkedSymbols(symbol, host_.document().ListS))
        marked_.remove(*linked);
    host_.updateOverlay();
}

void TListCligno::AjouterCercle(const TAvecFolio& object, TPoint centre, int folio)
{
    // An empty square at the centre, grown by markRadius, gives the circle's bounding box: 400 on
    // every side, 800 across.
    outlines_.push_back({&object, markAround(TailleCarre(centre, 0), markRadius, folio,
                                             TDessinSansTexte::dst_cerc)});
    mark(object);
}

void TListCligno::AjouterRectangle(const TAvecFolio& object, const TTaille& box, int folio)
{
    outlines_.push_back({&object, markAround(box, markMargin, folio, TDessinSansTexte::dst_recA)});
    mark(object);
}

void TListCligno::mark(const TAvecFolio& object)
{
    marked_.add(object);
    // A new mark shows at once, even if the others were in their dark phase, and restarting the
    // timer gives it a full interval.
    lit_ = true;
    timer_.start();
    host_.updateOverlay();
}

void TListCligno::EffacerObjetCligno()
{
    marked_.clear();
    outlines_.clear();
    host_.updateOverlay();
}

void TListCligno::blink()
{
    lit_ = !lit_;
    // Clearing or removing marks does not stop the timer; the first tick that finds the set empty
    // does.
    if (empty())
        timer_.stop();
    host_.updateOverlay();
}

void TListCligno::paintOverlay(const PaintContext& context) const
{
    for (const TAvecFolio* object : marked_.on(host_.document(), host_.activeFolio())) {
        // The highlight colour stays on in both phases; only the outline blinks.
        paint(context.withInk(Ink::Highlight), *object);
        if (const auto* symbol = dynamic_cast<const TSymbole*>(object); symbol && lit_)
            paint(context, markAround(*symbol));
    }
    for (const TClignotant& outline : outlines_) {
        if (lit_ && outline.Dessin.Folio == host_.activeFolio())
            paint(context, outline.Dessin);
    }
}

void TListCligno::documentChanged()
{
    // The set must be pruned first, as the outlines are then kept or dropped by it. Objet is
    // merely compared here, so it may point to a freed object.
    marked_.keepThoseOf(host_.document());
    std::erase_if(outlines_, [this](const TClignotant& m) { return !marked_.contains(m.Objet); });
}

} // namespace quimbel
