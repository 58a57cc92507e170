#include "core/foundation/settings/folder_options.h"
#include "schematic_editor/options/options_file.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QAbstractScrollArea>

namespace quimbel::zarvel {

class OptionsDialog : public ZarvelTest {
protected:
    void edit(std::function<void(test::Ui&)> drive)
    {
        test::expectDialog("DlgOption", std::move(drive));
        run(Cmd::Options);
    }
};

TEST_F(OptionsDialog, NothingChangesWithoutAnEditOrAfterCancel)
{
    loadPalettes();
    const TOption before = OptionsCourantes;
    edit([](test::Ui& ui) { EXPECT_TRUE(ui.gallery("options").ok()); });
    edit([](test::Ui& ui) {
        ui.check("Hint", false).check("Unicode");
        test::expectMessage("Cette option est modifiée", Answer::No);
        EXPECT_FALSE(ui.ok());
        ui.cancel();
    });
    EXPECT_TRUE(OptionsCourantes == before);
    EXPECT_FALSE(OptionDossier.International.Unicode);
}

TEST_F(OptionsDialog, ChangesSurviveARestart)
{
    edit([](test::Ui& ui) {
        ui.click("AGauche").click("Dessous").type("NbAnnul", "8");
        ui.click("Composer")
            .choose("RegleNom", "Autre")
            .type("Autre", "<Sa><F>-<Si>")
            .type("NbChiffreFolio", "2");
        EXPECT_TRUE(ui.text("Exemple").endsWith("KM05-1"));
        test::expectMessage("niveaux d'annulation");
        EXPECT_TRUE(ui.ok());
    });
    OptionsCourantes = {};
    ChargerOptions();
    EXPECT_EQ(OptionsCourantes.PositionNumero.Sens, 10);
    EXPECT_EQ(OptionsCourantes.Bak.NbAnnul, 8);
    EXPECT_EQ(OptionsCourantes.CNom.Autre, "<Sa><F>-<Si>");
}

TEST_F(OptionsDialog, AMovedWireTypeStaysMovedAndAnOptionSetBringsItBack)
{
    const T30CaracFil types = OptionsCourantes.Fil.CaracEcran;
    const QString set = test::scratchPath("atelier.zvopt");
    edit([&](test::Ui& ui) {
        test::expectChooser(set);
        ui.click("SauverOptions").click("Inserer");
        QWidget* fifth = ui.get<QAbstractScrollArea>("Type5").viewport();
        const QPoint second = fifth->mapFromGlobal(ui.get("Type2").mapToGlobal(QPoint(9, 9)));
        QTest::mousePress(fifth, Qt::LeftButton);
        QTest::mouseRelease(fifth, Qt::LeftButton, {}, second);
        ui.cancel();
    });
    EXPECT_TRUE(OptionsCourantes.Fil.CaracEcran[1] == types[4]);
    EXPECT_TRUE(OptionsCourantes.Fil.CaracEcran[2] == types[1]);

    edit([&](test::Ui& ui) {
        test::expectChooser(set);
        EXPECT_TRUE(ui.click("OuvrirOptions").ok());
    });
    EXPECT_TRUE(OptionsCourantes.Fil.CaracEcran == types);
}

} // namespace quimbel::zarvel
