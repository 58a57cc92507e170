/*
 * Checks the order in which the parts of a cabinet are painted, held as a list of integer codes.
 * Damaged lists are completed to a full permutation, cabinetPrintOrder turns codes into paint
 * layers, and the last test paints single layers to see that arrows and texts come out apart.
 */
#include "core/model/cabinet/cabinet.h"
#include "core/render/cabinet/cabinet_folio_painter.h"
#include "core/render/cabinet/cabinet_print_order.h"
#include "recorded_shapes.h"

#include <gmock/gmock.h>

#include <set>

namespace quimbel {
namespace {

using enum CabinetPrintKind;

bool isPermutation(const CabinetPrintOrder& order)
{
    // The set drops duplicates. If its size is unchanged and its ends are 0 and the last code, a
    // full list can only hold each code once.
    const std::set<int> codes(order.begin(), order.end());
    return codes.size() == order.size() && *codes.begin() == 0 &&
           *codes.rbegin() == cabinetPrintKindCount - 1;
}

TEST(CabinetPrintOrder, BothPresetsAndAnyRepairedOrderHoldEveryCodeOnce)
{
    EXPECT_TRUE(isPermutation(defaultCabinetPrintOrder));
    EXPECT_TRUE(isPermutation(textsFirstCabinetPrintOrder));
    // The second 26 is a duplicate, and -1 and 40 are outside the range, so 26 and 3 stay in front
    // in their given order.
    const std::vector<int> damaged = {26, 26, -1, 40, 3};
    const CabinetPrintOrder repaired = completedCabinetPrintOrder(damaged);
    EXPECT_TRUE(isPermutation(repaired));
    EXPECT_EQ(repaired[0], 26);
    EXPECT_EQ(repaired[1], 3);
    EXPECT_EQ(repaired[2], 0) << "then the missing codes in their default order";
}

TEST(CabinetPrintOrder, EveryLayerOfTheDefaultOrderComesOnceAndUnknownCodesAreSkipped)
{
    const CabinetPaintOrder layers = cabinetPrintOrder(defaultCabinetPrintOrder);
    EXPECT_EQ(layers.size(), cabinetPrintKindCount + 1) << "the support paints two layers";
    EXPECT_EQ(layers.mid(2, 2),
              CabinetPaintOrder({CabinetPaintKind::Support, CabinetPaintKind::SymboleAP}));
    for (const CabinetPaintKind kind : layers)
        EXPECT_EQ(layers.count(kind), 1) << int(kind);
    // Codes on either side of the range are dropped without an error and leave only the rail's
    // layer.
    const std::vector<int> stored = {-1, int(Rail), 27};
    EXPECT_EQ(cabinetPrintOrder(stored), CabinetPaintOrder({CabinetPaintKind::Rail}));
}

TEST(CabinetPrintOrder, GraphicsAndTextsOfEachFamilyArePaintedApart)
{
    TArmoire cabinet;
    cabinet.ListFo.push_back(TFolioMK());
    TDessinDaT& dimension = cabinet.ListDat.push_back(
        TDessinDaT(0, TDessinAvecTexte::dat_flCs, {3000, 16000}, {13000, 16000}));
    dimension.Text = "100";
    dimension.PosT = {8000, 15500};
    // Each call paints the same dimension with only the given codes, and the pair says whether
    // shapes were drawn and how many texts.
    const auto painted = [&](std::initializer_list<int> codes) {
        const CabinetLayers layers{.order = cabinetPrintOrder(std::vector<int>(codes))};
        const ShapeRecorder shapes = recorded({}, [&](const PaintContext& context) {
            paintCabinetFolio(context, cabinet, 0, layers);
        });
        return std::pair(!shapes.shapes.empty(), shapes.texts.size());
    };
    EXPECT_EQ(painted({int(CotationFleche)}), std::pair(true, size_t(0)));
    EXPECT_EQ(painted({int(CotationTexte)}), std::pair(false, size_t(1)));
    EXPECT_EQ(painted({int(CotationAttacheFleche), int(CotationAttacheTexte), int(BlocCadre),
                       int(BlocTexte), int(DoubleFlecheFleche), int(FlecheSimpleTexte)}),
              std::pair(false, size_t(0)))
        << "a plain dimension belongs to no other family";
}

} // namespace
} // namespace quimbel
