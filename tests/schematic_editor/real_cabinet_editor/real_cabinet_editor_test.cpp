#include "core/foundation/desktop/launch.h"
#include "core/foundation/settings/folder_options.h"
#include "core/model/cabinet/cabinet.h"
#include "core/model/cabinet/file/cabinet_file.h"
#include "support/foundation/real_program.h"
#include "support/foundation/test_environment.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QDir>
#include <QFileInfo>

namespace quimbel::zarvel {

using test::expectDialog;
using test::RealProgram;
using test::Ui;

namespace {

constexpr int viewsToPlace = 5;
// In the frame at its first size: a point of the empty folio, the first line of the list's
// window, and the axis of a rail placed at that point.
constexpr QPoint railCorner{300, 350};
constexpr QPoint firstEntryToPlace{1131, 192};
constexpr QPoint onTheRail{462, 442};

/// Five coils whose views are to be placed, and one that is not.
TSchema fiveCabinetViews()
{
    Sketch sketch(1);
    for (int number = 1; number <= viewsToPlace + 1; ++number)
        sketch.coil("KM" + QString::number(number), {4000 * number, 4000});
    TSchema schematic = sketch.schema();
    for (TSymbole& symbol : schematic.ListS) {
        symbol.VueArmoire.Dimension.Taille = "45x80x90";
        symbol.VueArmoire.Localisation.Text = "A1";
    }
    schematic.ListS.back().VueArmoire.APlacer = false;
    schematic.FileName = test::scratchPath("machine.kvs");
    return schematic;
}

} // namespace

/// The road from the schematic to the cabinet: this program's transfer command writes the list and
/// starts the cabinet editor's real program, which makes a cabinet of it, where the user mounts an
/// entry on a rail by mouse and saves; a second transfer reaches the same program.
class RealCabinetEditorTest : public ZarvelTest {
protected:
    RealCabinetEditorTest()
    {
        OptionDossier.MK_RepLis = test::scratchPath("listes");
        QDir().mkpath(OptionDossier.MK_RepLis);
    }

    void SetUp() override
    {
        if (const QString missing = test::whyNoRealPrograms(); !missing.isEmpty())
            GTEST_SKIP() << missing.toStdString();
    }

    /// "Transférer vers Mokran..." with its first button: write the list and start Mokran.
    void transfer()
    {
        expectDialog("Dlg164", [](Ui& ui) {
            EXPECT_EQ(ui.text("LabNb"), "[ 5 ]");
            ui.click("BitBtn4");
            ui.cancel();
        });
        run(Cmd::TransferToMokran);
    }

    QString listPath() const { return QDir(OptionDossier.MK_RepLis).filePath("machine.mkli"); }

    RealProgram mokran{"Mokran"};
};

TEST_F(RealCabinetEditorTest,
       TheTransferStartsMokranOnACabinetOfTheListWhoseEntryIsMountedAndASecondOneReachesIt)
{
    open(fiveCabinetViews());
    transfer();
    ASSERT_TRUE(mokran.isRunning());
    EXPECT_EQ(mokran.arguments(), QStringList{listPath()});

    // The new cabinet is named after the list, whose window shows what is to place.
    const QString frame = mokran.windowNamed("machine.mkvu - Mokran");
    ASSERT_FALSE(frame.isEmpty()) << "Mokran shows the cabinet made of the list";
    // At a first start, it reminds the user to set the folios' scale first.
    const QString reminder = mokran.windowNamed("Confirmation");
    ASSERT_FALSE(reminder.isEmpty());
    RealProgram::press(reminder, "alt+n");
    ASSERT_TRUE(RealProgram::closed(reminder));
    test::photographDisplay("mokran_transferred_list");

    // A rail, placed with the dialog's first values; then KM1 dragged from the list onto it.
    RealProgram::press(frame, "ctrl+alt+o");
    const QString railDialog = mokran.windowNamed("Définir et placer un rail");
    ASSERT_FALSE(railDialog.isEmpty());
    RealProgram::press(railDialog, "Return");
    ASSERT_TRUE(RealProgram::closed(railDialog));
    mokran.moveTo(frame, railCorner + QPoint(10, 2));
    mokran.click(frame, railCorner);
    RealProgram::press(frame, "Escape");
    mokran.drag(frame, firstEntryToPlace, onTheRail);

    const QString cabinetPath = QFileInfo(listPath()).path() + "/machine.mkvu";
    RealProgram::press(frame, "ctrl+s");
    const QString chooser = mokran.windowNamed("Enregistrer sous");
    ASSERT_FALSE(chooser.isEmpty()) << "a new cabinet is saved under a name that the user gives";
    RealProgram::type(chooser, cabinetPath);
    RealProgram::press(chooser, "Return");
    ASSERT_TRUE(test::waitUntil([&] { return QFileInfo::exists(cabinetPath); }));
    const TArmoire saved = readCabinet(cabinetPath);
    ASSERT_EQ(saved.ListMkli.size(), viewsToPlace);
    EXPECT_TRUE(saved.ListMkli[0].EnPlace) << "KM1 moved to the placed views";
    for (int entry = 1; entry < viewsToPlace; ++entry)
        EXPECT_FALSE(saved.ListMkli[entry].EnPlace) << entry;
    ASSERT_EQ(saved.ListR.size(), 1);
    ASSERT_EQ(saved.ListS.size(), 1);
    EXPECT_EQ(saved.ListS[0].Nom(), "KM1");
    EXPECT_TRUE(saved.ListR[0].SymboleSurRail(saved.ListS[0], saved.EchelleFolio(0)))
        << "mounted on the rail";

    // A second transfer is handed over to the running program, which asks how to merge it.
    transfer();
    EXPECT_FALSE(mokran.windowNamed("Mise à jour d'une liste de matériel").isEmpty());
}

} // namespace quimbel::zarvel
