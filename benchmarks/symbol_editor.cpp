#include "core/editor/view/viewport.h"
#include "core/model/symbol/symbol.h"
#include "symbol_editor/blocks/symbol_block.h"
#include "symbol_editor/keys/closed_outline_search.h"
#include "symbol_editor/options/options.h"
#include "symbol_editor/tools/moving/outline_ends.h"
#include "symbol_editor/window/symbol_painting.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace quimbel::plenor {
namespace {

constexpr int outlineLength = 100;
constexpr int windowSide = 800;

/// As an imported drawing gives them: one long closed chain of short outlines, in a shuffled
/// order, around a square.
TSymbole importedOutlines(int count)
{
    TSymbole symbol;
    const int side = count / 4;
    std::vector<TPoint> corners;
    const auto walk = [&](TPoint from, TPoint step) {
        for (int index = 0; index < side; ++index)
            corners.push_back({from.X + step.X * index, from.Y + step.Y * index});
    };
    const int length = side * outlineLength;
    walk({0, 0}, {outlineLength, 0});
    walk({length, 0}, {0, outlineLength});
    walk({length, length}, {-outlineLength, 0});
    walk({0, length}, {0, -outlineLength});
    for (std::size_t index = 0; index < corners.size(); ++index)
        symbol.LCo.emplace_back(corners[index], corners[(index + 1) % corners.size()]);
    // A fixed stride visits every outline once, far from the chain's order.
    std::vector<TContour> shuffled;
    const std::size_t stride = 7919;
    for (std::size_t index = 0; index < symbol.LCo.size(); ++index)
        shuffled.push_back(symbol.LCo[(index * stride) % symbol.LCo.size()]);
    symbol.LCo = std::move(shuffled);
    return symbol;
}

void symbol_repaint(benchmark::State& state)
{
    const TSymbole symbol = importedOutlines(int(state.range(0)));
    Viewport view;
    view.size = {windowSide, windowSide};
    view.Zoom = 0.1;
    QImage picture(view.size, QImage::Format_ARGB32_Premultiplied);
    const std::vector<TPoint> guides;
    for (auto _ : state) {
        QPainter painter(&picture);
        paintSymbolWindow(painter, {.symbol = symbol,
                                    .view = view,
                                    .options = OptionSymboleDefaut(),
                                    .painting = {},
                                    .referenceOrigin = {},
                                    .guides = guides});
    }
    state.SetComplexityN(state.range(0));
}

/// Key Y: the chain is followed by a hash of the outlines' ends.
void closed_outline_search(benchmark::State& state)
{
    const TSymbole symbol = importedOutlines(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(findClosedChain(symbol.LCo, 0));
    state.SetComplexityN(state.range(0));
}

/// A block of half the drawing leaves the symbol in one pass over each list.
void block_removal(benchmark::State& state)
{
    const TSymbole symbol = importedOutlines(int(state.range(0)));
    const TTaille extent = symbol.CalculerTaille();
    const TBlock block =
        TBlock::Creer(symbol, extent.Min(), {extent.Xmax / 2, extent.Ymax}, outlineLength, {});
    for (auto _ : state) {
        TSymbole changed = symbol;
        block.Supprimer(changed);
        benchmark::DoNotOptimize(changed.LCo.size());
    }
    state.SetComplexityN(state.range(0));
}

/// The move tool's hover over outlines: the nearest within 2 mm, in one pass.
void outline_hover(benchmark::State& state)
{
    TSymbole symbol = importedOutlines(int(state.range(0)));
    const TPoint between{outlineLength * 3 / 2, 0};
    for (auto _ : state)
        benchmark::DoNotOptimize(Chercher(symbol.LCo, between, 2 * outlineLength));
    state.SetComplexityN(state.range(0));
}

/// Grabbing the corner that two outlines share, then one step of the drag: the outlines that end
/// there come from one hash of the ends.
void shared_corner_drag(benchmark::State& state)
{
    TSymbole symbol = importedOutlines(int(state.range(0)));
    const TPoint corner{outlineLength, 0};
    for (auto _ : state) {
        for (const int index : ContoursAuPoint(symbol.LCo, corner)) {
            TContour& outline = symbol.LCo[std::size_t(index)];
            endAt(outline, corner);
            outline.A2 = corner;
        }
    }
    state.SetComplexityN(state.range(0));
}

/// "Adjacents": the whole chain that an outline belongs to, by one breadth-first walk.
void outline_chain(benchmark::State& state)
{
    TSymbole symbol = importedOutlines(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ChercherContigu_Tous(symbol.LCo, symbol.LCo.front()).size());
    state.SetComplexityN(state.range(0));
}

BENCHMARK(symbol_repaint)->Arg(2500)->Arg(10000)->Complexity(benchmark::oN);
BENCHMARK(closed_outline_search)->Arg(2500)->Arg(10000)->Complexity(benchmark::oN);
BENCHMARK(block_removal)->Arg(2500)->Arg(10000)->Complexity(benchmark::oN);
BENCHMARK(outline_hover)->Arg(2500)->Arg(10000)->Complexity(benchmark::oN);
BENCHMARK(shared_corner_drag)->Arg(2500)->Arg(10000)->Complexity(benchmark::oN);
BENCHMARK(outline_chain)->Arg(2500)->Arg(10000)->Complexity(benchmark::oN);

} // namespace
} // namespace quimbel::plenor
