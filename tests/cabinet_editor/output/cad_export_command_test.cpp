/*
 * Exports the visible folio to a CAD file and checks the drawing, the options dialog and the
 * choices kept in the options file. A run passes through two windows in a fixed order: first the
 * options dialog, then the folder chooser, and both are expected before the command is run. The
 * saved choices are then read back from the file, not from the dialog, which proves that they were
 * stored.
 */
#include "core/formats/cad/cad_file.h"
#include "core/foundation/settings/ini_file.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/output/cabinet/cabinet_cad_options.h"
#include "support/cabinet_editor/mokran_test.h"
#include "support/foundation/recorded_launches.h"
#include "support/foundation/test_environment.h"
#include "support/model/cabinet_showcase.h"

#include <QDir>
#include <QFileInfo>

namespace quimbel::mokran {
namespace {

using test::expectChooser;
using test::expectDialog;
using test::expectMessage;
using test::scratchPath;
using test::Ui;
using testing::IsSupersetOf;

QString optionsFile()
{
    return CheminFichierIni(SettingsFile::Options);
}

TCADOption savedOptions()
{
    TCADOption option;
    LireOptionCAD(option, optionsFile(), cabinetCadOptions());
    return option;
}

class CadExport : public MokranTest {
protected:
    // Without saved options the dialog opens on its defaults, which the tests on its boxes and
    // layer names rely on.
    CadExport() { QFile::remove(optionsFile()); }

    void openShowcase()
    {
        TArmoire showcase = cabinetShowcase(0.5);
        // The export takes the first part of its file name from here: vitrine.mkvu leads to
        // "vitrine - Folio 2.dxf".
        showcase.FileName = scratchPath("vitrine.mkvu");
        open(std::move(showcase));
    }

    /// The options are saved once the folder is chosen, before the export.
    void chooseFolder()
    {
        const QString folder = scratchPath("sortie");
        QDir().mkpath(folder);
        expectChooser(folder);
    }

    // Records the files the export opens, so a test can compare them with the file written.
    RecordedLaunches launches_;
};

TEST_F(CadExport, TheFolioCommandWritesTheVisibleFolioOnALayerPerKindAndOpensIt)
{
    openShowcase();
    // The index starts at 0, so 1 selects the folio that the file name calls Folio 2.
    window().ChangerFolio(1);
    const QString folder = scratchPath("dessins");
    QDir().mkpath(folder);
    const RecordedLaunches& launches = launches_;
    expectDialog("Dlg161MK", [](Ui& ui) {
        ui.click("RBC4").click("RBQA").gallery("cabinet_cad_options");
        EXPECT_TRUE(ui.ok());
    });
    expectChooser(folder);
    run(Cmd::ExportFolio);

    const QString file = folder + "/vitrine - Folio 2.dxf";
    // Fatal on failure, since the drawing is read from this file next; the folder's content is
    // printed to show what was written instead.
    ASSERT_TRUE(QFileInfo::exists(file)) << QDir(folder).entryList().join(", ").toStdString();
    ASSERT_EQ(launches.opened.size(), 1);
    EXPECT_EQ(launches.opened[0].toLocalFile(), file);
    const cad::Drawing drawing = cad::readDrawing(file);
    // Further layers may exist; the test asks only that these kinds have one each.
    EXPECT_THAT(drawing.layerNames(),
                IsSupersetOf({"Rail", "Goulotte", "Support", "Zone de réserve", "Symbole"}));
    const TCADOption saved = savedOptions();
    EXPECT_EQ(saved.LayerGestion, TLayerGestion::PerKind);
    EXPECT_EQ(QDir(saved.DossierCible), QDir(folder));
    // The cabinet's own keys: the schematic editor reads "09" as its wires' layer.
    EXPECT_EQ(TCAOIniFile(optionsFile()).ReadString("DXF", "09", {}), "Rail");
}

TEST_F(CadExport, TheDialogShowsTheCabinetsChoicesAndDefautResetsThem)
{
    openShowcase();
    expectDialog("Dlg161MK", [](Ui& ui) {
        for (const char* on : {"RBQF", "RBColorO", "CBIm1", "RBIm1", "CBOuvrir", "RBC1", "CBInc1",
                               "CBInc2", "CBInc3", "CBInc4a", "CBInc4b", "CBIncS1", "CBIncS2",
                               "CBIncRa", "CBInc6", "RBNom1", "RBFor1"})
            EXPECT_TRUE(ui.isChecked(on)) << on;
        for (const char* off : {"CBGrSym", "CBGrZre", "CBGrSup", "CBGrSSup"})
            EXPECT_FALSE(ui.isChecked(off)) << off;
        EXPECT_EQ(ui.text("EditSymSup"), "Symbole Support");
        EXPECT_EQ(ui.text("EditDcb"), "Dessin Courbe");
        // The layer names can be edited only once RBC4 is chosen, so a test that types into EditRa
        // has to click it first.
        EXPECT_FALSE(ui.isEnabled("EditRa"));
        EXPECT_TRUE(ui.click("RBC4").isEnabled("EditRa"));
        ui.gallery("cabinet_cad_options_pages");
        // The boxes are moved off their defaults so that the reset has something to undo. CBGrZre
        // is ticked again afterwards, which means the saved grouping can only come from after the
        // reset.
        ui.check("CBInc3", false).check("CBGrZre").check("CBGrSup");
        expectMessage("Avancé ( 2 ): \r\rRéinitialiser les options de cet onglet ?", Answer::Yes);
        ui.click("BitBtn5");
        EXPECT_TRUE(ui.isChecked("CBInc3"));
        EXPECT_FALSE(ui.isChecked("CBGrZre"));
        // EditTex and EditTe, like EditZon and EditZo, differ by one letter but feed different
        // layers: the cabinet's own and those inside a symbol. Four distinct names expose a
        // mix-up.
        ui.check("CBGrZre").type("EditTex", "Textes").type("EditTe", "Textes symbole");
        ui.type("EditZon", "Zones").type("EditZo", "Contours");
        EXPECT_TRUE(ui.ok());
    });
    chooseFolder();
    run(Cmd::ExportFolio);
    const TCADOption saved = savedOptions();
    EXPECT_TRUE(saved.Grouper.ZoneReserve);
    EXPECT_EQ(saved.LayerName.Texte, "Textes");
    EXPECT_EQ(saved.LayerName.Symbole.Texte, "Textes symbole");
    EXPECT_EQ(saved.LayerName.ZoneTexte, "Zones");
    EXPECT_EQ(saved.LayerName.Symbole.ZoneDessin, "Contours");
}

TEST_F(CadExport, ABadLayerNameKeepsTheDialogOpen)
{
    openShowcase();
    expectDialog("Dlg161MK", [](Ui& ui) {
        // The slash makes the name invalid and OK returns false; a space is accepted, so the same
        // dialog can be corrected and closed without starting again.
        ui.click("RBC4").type("EditRa", "Rail/DIN");
        expectMessage("Certains noms de calque sont incorrects");
        EXPECT_FALSE(ui.ok());
        ui.type("EditRa", "Rail DIN");
        EXPECT_TRUE(ui.ok());
    });
    chooseFolder();
    run(Cmd::ExportFolio);
    EXPECT_EQ(savedOptions().LayerName.Rail, "Rail DIN");
}

} // namespace
} // namespace quimbel::mokran
