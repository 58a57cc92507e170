#include "core/render/symbol/symbol_fit.h"

#include <gtest/gtest.h>

namespace quimbel {
namespace {

TEST(SymbolFit, TakesEightyPercentOfTheBoxWithinAThirdOfItsWidthPerMillimetre)
{
    struct Case {
        const char* name;
        TTaille extent;
        double scale; ///< Device units per model unit.
    };
    const QRect box(0, 0, 300, 200);
    const Case cases[] = {
        // Height limits: 200 * 100 / 2000 = 10 per hundred, then 80 %.
        {"wide", {0, 0, 1000, 2000}, 10 * 0.8 / 100},
        // A vertical line takes the factor 5 across.
        {"vertical line", {500, 0, 500, 10000}, 2 * 0.8 / 100},
        // A tiny symbol is held to a third of the width: 300 div 3 = 100 per hundred.
        {"tiny", {0, 0, 10, 10}, 100 * 0.8 / 100},
    };
    for (const Case& test : cases) {
        const ViewTransform view = fitSymbolInCell(test.extent, box);
        EXPECT_NEAR(view.scale, test.scale, 1e-9) << test.name;
        const QPointF middle((test.extent.Xmin + test.extent.Xmax) / 2.0,
                             (test.extent.Ymin + test.extent.Ymax) / 2.0);
        EXPECT_EQ(view.map(middle), QRectF(box).center()) << test.name;
    }
}

} // namespace
} // namespace quimbel
