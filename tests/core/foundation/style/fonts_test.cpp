#include "core/foundation/style/color_mode.h"
#include "core/foundation/style/font_mapping.h"
#include "core/foundation/style/fonts.h"
#include "core/foundation/style/special_symbols.h"
#include "core/foundation/style/style_text.h"
#include "core/foundation/style/wire_type.h"
#include "support/foundation/scripted_messages.h"
#include "support/foundation/test_environment.h"

#include <QFontInfo>

#include <gmock/gmock.h>

namespace quimbel {
namespace {

TEST(Fonts, TheUsualFacesHaveStandIns)
{
    EXPECT_EQ(QFontInfo(typefaceOf({"times new roman"}).font).family(), "Liberation Serif");
    EXPECT_EQ(QFontInfo(typefaceOf({"Introuvable"}).font).family(), "Liberation Sans");
    // Case and a .ttf ending do not make a face count as absent; only a name without any mapping
    // is listed.
    EXPECT_EQ(ListerPolicesAbsentes({"ARIAL", "Tahoma.ttf", "Introuvable"}).join(u'|'),
              "Introuvable");
}

TEST(Fonts, HeightIsThatOfTheCellAndWidthScalesWithIt)
{
    // A digit is 1139 units wide, in a cell of 1854 above the baseline and 434 below.
    for (const int height : {30, 300, 30000}) {
        const TPoint size = TailleTextePolice("0123456789", {.Haut = height});
        // The cell is 1854 + 434 = 2288 units high, so ten digits at height 300 are 11390 / 2288 *
        // 300, about 1493 wide. The tolerance of one unit plus half a percent of the height covers
        // rounding; the height itself must be exact.
        EXPECT_NEAR(size.X, 11390.0 / 2288 * height, 1 + height * 0.005);
        EXPECT_EQ(size.Y, height);
    }
}

TEST(Fonts, GreekLettersNeedTheSuitesOwnFace)
{
    EXPECT_EQ(displayedText("10£ §‡", {"Arial Quimbel"}), "10Ω ΣΦ");
    EXPECT_EQ(displayedText("10£", {"Arial"}), "10£");

    ScriptedMessages messages;
    // Two answers serve four calls: the suite's own face asks nothing, and Sigma passes after the
    // Yes given for Phi without a question of its own.
    messages.expect("symbole Ohm", Answer::No).expect("symbole Phi", Answer::Yes, true);
    EXPECT_TRUE(VerifierPoliceSymbolesSpeciaux("Arial quimbel", SpecialSymbol::Ohm));
    EXPECT_FALSE(VerifierPoliceSymbolesSpeciaux("Arial", SpecialSymbol::Ohm));
    EXPECT_TRUE(VerifierPoliceSymbolesSpeciaux("Arial", SpecialSymbol::Phi));
    EXPECT_TRUE(VerifierPoliceSymbolesSpeciaux("Arial", SpecialSymbol::Sigma));
}

TEST(Styles, AreToldInWords)
{
    EXPECT_EQ(TexteCouleur({43775}), "Orange");
    EXPECT_EQ(TexteCouleur({12639424}), "Vert menthe");
    // Red is the lowest byte: 123456 is 1 * 65536 + 226 * 256 + 64, hence 64, 226, 1.
    EXPECT_EQ(TexteCouleur({123456}), "RGB(64,226,1)");
    EXPECT_EQ(TexteCouleur({-16777201}), "inconnue");
    // Pure red averages to 255 / 3 = 85, and multiplying by 65793 (65536 + 256 + 1) puts that
    // value in all three bytes.
    EXPECT_EQ(CouleurEnGris(clRed).value, 85 * 65793);
    EXPECT_EQ(TexteInfoPolice({"Arial", 250, 90, clBlack, fsBold | fsUnderline | fsStrikeOut}),
              "Arial, 2.5 mm, 90°, Noir, gras+souligné");
    EXPECT_EQ(TexteCaracFil({"Standard", 25}), "Standard ( 25 100ème, Noir, Continu )");
}

TEST(Styles, CustomDashesAloneTellWireTypesApart)
{
    using enum TStyloStyle;
    EXPECT_TRUE(CaracFilEgale({"Phase", 40, clRed, pSolid, {1, 2}}, {"PHASE", 40, clRed}));
    EXPECT_FALSE(CaracFilEgale({"Phase", 40, clRed}, {"Neutre", 40, clRed}));
    // With pPointPerso on both sides the name, width and colour may all differ, as only the dashes
    // are compared.
    EXPECT_TRUE(CaracFilEgale({"A", 20, clRed, pPointPerso}, {"B", 40, clBlue, pPointPerso}));
    EXPECT_FALSE(CaracFilEgale({"A", 20, clRed, pPointBiColor, {200, 200, clLime}},
                               {"A", 20, clRed, pPointBiColor}));
}

} // namespace
} // namespace quimbel
