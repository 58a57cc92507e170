/*
 * Lays out one folio by driving the cabinet window as a user would and photographs the result. The
 * starting cabinet holds a rail with three symbols and a reserved zone; the test joins the
 * symbols, copies and pastes the rail with them, then adds a duct, a dimension and an image. Those
 * steps share one window, and Escape ends each placing tool before the next command. The lists are
 * counted before the picture is taken.
 */
#include "cabinet_gesture.h"
#include "support/model/sample_symbols.h"
#include "support/widgets/ui.h"

#include <QImage>

namespace quimbel::mokran {

namespace {

TArmoire railCarryingCabinet()
{
    TArmoire cabinet;
    cabinet.ListFo.push_back(TFolioMK("Folio 1", "01", 0, twoBands));
    cabinet.folioMK(0).CalculerDimTravail();
    cabinet.folioMK(0).CalculerCadreRepere();
    TRail rail(0);
    rail.Origine = {3000, 5000};
    rail.Dim.Longueur = 14000;
    rail.Champ = {.Text = "R01", .Pos = {3000, 4400}, .Visible = true};
    rail.ID = 1;
    cabinet.ListR.push_back(rail);
    // The step of 4000 also gives the names: 4000 / 4000 is Q1, 8000 / 4000 is Q2 and 12000 / 4000
    // is Q3.
    for (const int x : {4000, 8000, 12000}) {
        TSymbole device =
            sampleDevice("Q" + QString::number(x / 4000), {x, 6000}, {x + 1600, 6000});
        device.VueArmoire.Dimension.Marge.G = 200;
        device.VueArmoire.Dimension.Marge.D = 200;
        cabinet.ListS.push_back(device);
    }
    TZoneReserve zone(0);
    zone.Init();
    zone.A1 = {12000, 20000};
    zone.A2 = {19000, 26000};
    zone.Text = "Réserve";
    zone.PosT = {12100, 20000};
    cabinet.ListZr.push_back(zone);
    return cabinet;
}

// The picture has to be a real file, because the image dialog is given its path as text.
QString galleryPicture()
{
    QImage image(120, 60, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = test::scratchPath("gallery_picture.png");
    image.save(path);
    return path;
}

} // namespace

class CabinetToolsGallery : public MokranTest {};

TEST_F(CabinetToolsGallery, AFolioLaidOutWithEveryCabinetTool)
{
    // The options are set before the window opens and before any tool runs.
    OptionsCourantes.Edition.Confirmer = false;
    OptionsCourantes.RGAvertirSurZoneR = false;
    open(railCarryingCabinet());

    // The rail's symbols joined with margins, then the rail with them copied below.
    run(Cmd::Move);
    test::expectMenu("Joindre les symboles ( X - Avec marges )");
    rightClick({8000, 5000});
    run(Cmd::CopyPart);
    // The box has to enclose the rail from X 3000 to 17000, its label at Y 4400 and the symbols at
    // Y 6000, so that all of them are copied together.
    drag({2000, 3000}, {18000, 9000});
    run(Cmd::PastePart);
    moveTo({10000, 12000});
    click({10000, 12000});
    key(Qt::Key_Escape);

    test::expectDialog("Dlg103", [](test::Ui& ui) { ui.ok(); });
    run(Cmd::Duct);
    moveTo({3000, 16000});
    click({3000, 16000});
    key(Qt::Key_Escape);

    run(Cmd::Dimension);
    click({3000, 22200});
    moveTo({11000, 23200});
    click({11000, 23200});
    key(Qt::Key_Escape);

    test::expectDialog("Dlg132", [](test::Ui& ui) { ui.type("Edit1", galleryPicture()).ok(); });
    run(Cmd::Image);
    moveTo({3000, 25400});
    click({3000, 25400});
    key(Qt::Key_Escape);

    // One rail and three symbols, doubled by the paste. A step that did nothing shows up here as a
    // wrong count, not just as a picture that looks different.
    EXPECT_EQ(cabinet().ListR.size(), 2);
    EXPECT_EQ(cabinet().ListS.size(), 6);
    EXPECT_EQ(cabinet().ListG.size(), 1);
    EXPECT_EQ(cabinet().ListDat.size(), 1);
    EXPECT_EQ(cabinet().ListLo.size(), 1);
    window().Btn_ZoomFolio();
    photograph("mokran_rails_parts_and_measures");
}

} // namespace quimbel::mokran
