/*
 * Drives the dialog that places a DXF or DWG plan behind a folio, and checks the DxfDwgAP record
 * that each folio keeps. A case writes a small plan, opens a schematic and hands a script to
 * drive(), which runs it while the command has the dialog open. Checks inside the script see the
 * live document with its preview; those after it see what OK or Cancel left behind. Answers to
 * choosers and messages have to be queued before the click that raises them.
 */
#include "core/formats/cad/cad_file.h"
#include "core/foundation/files/text_file.h"
#include "core/model/folio/cad_background.h"
#include "core/output/cad/cad_export_job.h"
#include "support/model/every_kind_schematic.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>

#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

namespace quimbel::zarvel {
namespace {

using test::expectChooser;
using test::expectDialog;
using test::expectMessage;
using test::scratchPath;
using test::Ui;

/// 500 × 300 units, which make 100 × 60 mm at zoom 1, on two layers.
QString writePlan(const QString& name = "plan.dxf")
{
    cad::Drawing plan;
    plan.model() = {{cad::Line{{0, 0}, {500, 300}}, "Murs", cad::Color::of(0xFF0000)},
                    {cad::Line{{0, 300}, {500, 0}}, "Cotes", cad::Color::of(0x0000FF)}};
    const QString path = scratchPath(name);
    cad::writeDrawing(plan, path, cad::Format::Dxf);
    return path;
}

/// Whether each page of the form shows its whole width, the dialog being at its smallest.
bool formIsWholeWhenSmallest(QDialog& dialog)
{
    // The scroll bars follow the new size only once the layout has run and the pending events are
    // handled, so both come before the question.
    dialog.resize(dialog.minimumSizeHint());
    dialog.layout()->activate();
    QCoreApplication::processEvents();
    bool whole = true;
    for (const QScrollArea* page : dialog.findChildren<QScrollArea*>()) {
        // A page that is not on display is passed over, as its scroll bar cannot be visible
        // either.
        if (page->isVisible() && page->horizontalScrollBar()->isVisible())
            whole = false;
    }
    return whole;
}

int fillsOf(const QString& background)
{
    const auto& figures = loadCadBackground(background)->flat.figures;
    return int(std::ranges::count(figures, cad::Figure::Kind::Fill, &cad::Figure::kind));
}

class BackgroundDrawing : public ZarvelTest {
protected:
    // The script is registered first because run() returns only after the dialog has closed; for
    // the same reason scripts may capture the test's locals by reference.
    void drive(std::function<void(Ui&)> steps)
    {
        expectDialog("Dlg166Dxf", std::move(steps));
        run(Cmd::BackgroundDrawing);
    }

    // Looks the folio up afresh on each call, so it follows the document through preview, cancel
    // and undo.
    const TDxfDwgArrierePlan& record(int folio) { return schema().folio(folio).DxfDwgAP; }
};

TEST_F(BackgroundDrawing, GoesOnEveryChosenFolioInOneUndoStep)
{
    open(Sketch(3));
    const QString before = savedText();
    const QString plan = writePlan();
    drive([&](Ui& ui) {
        EXPECT_TRUE(ui.text("PanInfo").contains("Aucun fichier sélectionné"));
        EXPECT_EQ(ui.text("LabFichier"), "( Aucun - Non défini )");
        EXPECT_EQ(ui.text("LabNbCalque"), "[ 0/0 ]");
        EXPECT_FALSE(ui.isEnabled("BtnCalA"));
        EXPECT_FALSE(ui.isEnabled("BtnCalT"));
        expectDialog("FileChooser", [&](Ui& chooser) {
            auto& files = chooser.window<QFileDialog>();
            EXPECT_EQ(files.nameFilters(), QStringList({"Fichier graphique DXF (*.dxf)",
                                                        "Fichier graphique DWG (*.dwg)"}));
            files.findChild<QLineEdit*>("fileNameEdit")->setText(plan);
            // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
            // the file dialog's own version still runs.
            static_cast<QDialog&>(files).accept();
        });
        ui.click("BtnSel");
        EXPECT_EQ(ui.text("LabFichier"), "plan.dxf");
        EXPECT_TRUE(ui.isChecked("CBVis"));
        EXPECT_EQ(ui.text("LabNbCalque"), "[ 2/2 ]");
        // A unit is 0.2 mm at zoom 1, so 500 × 300 units read as 100 × 60 mm.
        EXPECT_EQ(ui.text("PanTaille"), "100  x 60 mm");
        EXPECT_TRUE(formIsWholeWhenSmallest(ui.window<QDialog>()));
        ui.click("RBP2").type("EditC", "Implantation").click("RB310").gallery("cad_background");
        EXPECT_TRUE(ui.ok());
    });
    for (int folio = 0; folio < 3; ++folio) {
        EXPECT_EQ(record(folio).Fichier, plan);
        EXPECT_TRUE(record(folio).Visible);
        EXPECT_EQ(record(folio).TypeFichier, TTypeFichierDxfDwg::tfDxf);
        EXPECT_EQ(record(folio).Situation, TSituationSupport::ssCentre);
        EXPECT_EQ(record(folio).Commentaire, "Implantation");
        EXPECT_EQ(record(folio).CalqueVisible.Liste, QStringList({"Murs", "Cotes"}));
    }
    EXPECT_TRUE(window().history().isModified());
    photograph("cad_background_on_folio");
    // A single undo has to clear all three folios; one step per folio would leave two of them
    // changed.
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(BackgroundDrawing, CancelTakesBackWhatThePreviewShowed)
{
    open(Sketch(2));
    const QString before = savedText();
    const QString plan = writePlan();
    drive([&](Ui& ui) {
        expectChooser(plan);
        // BtnAp1 shows the settings on the folio while the dialog stays open. Positions are stored
        // in hundredths of a millimetre, so 20 becomes 2000.
        ui.click("BtnSel").click("RBP3").type("SNPX", "20").click("BtnAp1");
        EXPECT_EQ(record(0).Fichier, plan);
        EXPECT_EQ(record(0).X, 2000);
        // With CBDirect checked, typing reaches the folio without BtnAp1. The lone minus sign is a
        // number half typed, which must not disturb the -15 that follows.
        ui.check("CBDirect").type("SNPY", "-").type("SNPY", "-15");
        EXPECT_EQ(record(0).Y, -1500);
        ui.cancel();
    });
    EXPECT_EQ(savedText(), before);
    EXPECT_FALSE(window().history().isModified());
}

TEST_F(BackgroundDrawing, RefusesWhatCannotShowAndKeepsTheDialogOpen)
{
    open(Sketch(2));
    const QString plan = writePlan();
    const QString damaged = scratchPath("damaged.dxf");
    // Group code 10 announces an X coordinate, and abc is not a number, so the file has the right
    // extension but cannot be read as a drawing.
    writeFileAtomically(damaged, "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\nabc\n");
    writeFileAtomically(scratchPath("plan.svg"), "<svg/>");
    drive([&](Ui& ui) {
        expectChooser(scratchPath("plan.svg"));
        expectMessage("n'est pas un fichier DXF ou DWG");
        ui.click("BtnSel");
        expectChooser(damaged);
        ui.click("BtnSel");
        // Unlike the SVG, the damaged file gets past the chooser; the failure shows in the panel,
        // and the preview is hidden.
        EXPECT_TRUE(ui.text("PanInfo").contains("Aperçu non disponible"));
        EXPECT_FALSE(ui.isShown("FsgPaintBox"));
        ui.gallery("cad_background_damaged");

        expectChooser(plan);
        ui.click("BtnSel").click("BtnCalA");
        EXPECT_EQ(ui.text("LabNbCalque"), "[ 0/2 ]");
        expectMessage("Il faut au minimum 1 calque visible.");
        // A false result means that OK was refused and the dialog is still open, so the script can
        // go on with it.
        EXPECT_FALSE(ui.ok());

        // The decimal comma is accepted: a zoom of 0.1 turns 100 × 60 mm into 10 × 6 mm.
        ui.click("BtnCalT").type("SNZoom", "0,1");
        EXPECT_EQ(ui.text("PanTaille"), "10  x 6 mm");
        ui.cancel();
    });
    EXPECT_TRUE(record(0).Fichier.isEmpty());
}

TEST_F(BackgroundDrawing, HiddenKeepsTheFileAndAMissingOneIsNamed)
{
    TSchema schematic = Sketch(2);
    const QString plan = writePlan();
    schematic.folio(0).DxfDwgAP = {.Visible = true, .Fichier = plan};
    schematic.folio(0).DxfDwgAP.CalqueVisible.Liste = QStringList{"Murs"};
    schematic.folio(1).DxfDwgAP = {.Visible = true, .Fichier = scratchPath("gone.dxf")};
    open(std::move(schematic));
    drive([&](Ui& ui) {
        EXPECT_EQ(ui.text("LabNbCalque"), "[ 1/2 ]");
        // Hiding the background must not forget the file or the choice of layers, so that it can
        // be shown again as it was.
        ui.check("CBVis", false);
        EXPECT_TRUE(ui.ok());
    });
    EXPECT_EQ(record(0).Fichier, plan);
    EXPECT_FALSE(record(0).Visible);
    EXPECT_EQ(record(0).CalqueVisible.Liste, QStringList{"Murs"});

    // The dialog works on the folio on display, so the second one, whose file was never written,
    // has to be brought up first.
    window().ChangerFolio(1);
    drive([&](Ui& ui) {
        EXPECT_TRUE(ui.text("PanInfo").contains("Fichier non trouvé: "));
        EXPECT_TRUE(ui.text("PanInfo").contains("gone.dxf"));
        expectMessage("Ce fichier est introuvable.");
        EXPECT_FALSE(ui.ok());
        // Once the file is erased from the record there is nothing left to be missing, and OK goes
        // through.
        expectMessage("Effacer le fichier Dxf/Dwg d'arrière-plan ?", Answer::Yes);
        ui.click("BtnEff");
        EXPECT_TRUE(ui.ok());
    });
    EXPECT_TRUE(record(1).Fichier.isEmpty());
}

TEST_F(BackgroundDrawing, ADwgOfOurOwnExportShowsOnTheFolio)
{
    const TSchema exported = everyKindSchematic();
    // The job holds only a pointer to the document, so exported has to outlive it.
    CadExportJob job{.document = &exported};
    job.option.DossierCible = scratchPath("made/");
    job.option.FormatAutre.DWG = true;
    job.option.FormatDXF.Inclure = true;
    job.option.Qualite = TQualite::qAmeliore; // Filled areas stay filled.
    QDir().mkpath(job.option.DossierCible);
    const QString plan = scratchPath("made/plan.dwg");
    // The DWG is made from the DXF by a separate converter. Without it the returned list lacks the
    // DWG, and the case is skipped instead of failing.
    if (!ExportSchema_UnFolio(job, 0, "plan.dxf").files.contains(plan))
        GTEST_SKIP() << "the DWG converter is not installed";
    EXPECT_EQ(fillsOf(plan), fillsOf(scratchPath("made/plan.dxf")));
    // Equal counts would also hold if both files had lost all their fills, so at least one is
    // required.
    EXPECT_GT(fillsOf(plan), 0);

    open(Sketch(1));
    drive([&](Ui& ui) {
        expectChooser(plan);
        ui.click("BtnSel");
        EXPECT_EQ(ui.text("LabFichier"), "plan.dwg");
        EXPECT_TRUE(ui.isChecked("CBVis"));
        EXPECT_FALSE(ui.text("LabNbCalque").startsWith("[ 0/"));
        // Our files count centimetres: at this zoom the folio shows it at its own size.
        ui.type("SNZoom", "50");
        // 0.2 mm per unit times 50 is 10 mm, one centimetre per unit, which matches the unit of
        // the exported file.
        EXPECT_EQ(ui.text("PanTaille"), "287  x 200 mm");
        ui.gallery("cad_background_dwg");
        EXPECT_TRUE(ui.ok());
    });
    EXPECT_EQ(record(0).Fichier, plan);
    EXPECT_EQ(record(0).TypeFichier, TTypeFichierDxfDwg::tfDwg);
    EXPECT_FALSE(record(0).CalqueVisible.Liste.isEmpty());
    EXPECT_EQ(record(0).Zoom, 50);
    photograph("cad_background_dwg_on_folio");
}

} // namespace
} // namespace quimbel::zarvel
