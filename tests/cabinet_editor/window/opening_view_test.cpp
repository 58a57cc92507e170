/*
 * Opens cabinets and checks what the window takes from them at once: the snap step and the scale
 * in the status bar.
 */
#include "support/cabinet_editor/mokran_test.h"

namespace quimbel::mokran {

class OpeningView : public MokranTest {};

TEST_F(OpeningView, TheSnapStoredInTheFileWinsAndAStepOutsideTheTableGives2mm)
{
    // A stored 127 is kept, while 333, -1 and 5 each give 200, which is 2 mm.
    const std::pair<double, double> cases[] = {{127, 127}, {333, 200}, {-1, 200}, {5, 200}};
    for (const auto& [stored, shown] : cases) {
        TArmoire cabinet;
        cabinet.Dive1.Accro = stored;
        open(std::move(cabinet));
        EXPECT_EQ(window().viewport().Accro(), shown) << stored;
    }
    // The same 127 that won above now gives way to 200, so the option alone makes the difference.
    OptionsCourantes.Demarre.AccroDuFichier = false;
    TArmoire cabinet;
    cabinet.Dive1.Accro = 127;
    open(std::move(cabinet));
    EXPECT_EQ(window().viewport().Accro(), 200) << "the options' step";
}

TEST_F(OpeningView, TheStatusBarGivesTheFolioWithItsScale)
{
    TArmoire cabinet;
    TFolioMK folio("Porte", "02", 0, twoBands);
    folio.Echelle = {0.5, "Echelle 1/2", 1, 2};
    cabinet.ListFo.push_back(folio);
    open(std::move(cabinet));
    EXPECT_THAT(test::Ui(frame()).text("Pan2").toStdString(), testing::HasSubstr("[ Ech: 0.5 ]"));
}

} // namespace quimbel::mokran
