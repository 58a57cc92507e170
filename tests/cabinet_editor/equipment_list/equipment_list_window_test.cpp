#include "cabinet_editor/equipment_list/equipment_list_window.h"
#include "core/editor/library/symbol_gallery.h"
#include "core/editor/marks/blinking_marks.h"
#include "core/editor/tool_windows/row_view.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/settings/folder_options.h"
#include "core/model/cabinet/equipment_list_writer.h"
#include "core/model/symbol/symbol_file.h"
#include "support/cabinet_editor/mokran_test.h"
#include "support/foundation/test_environment.h"
#include "support/model/sample_symbols.h"

#include <QDir>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QToolTip>

namespace quimbel::mokran {

using test::expectChooser;
using test::expectDialog;
using test::expectMessage;
using test::scratchPath;
using test::Ui;

class EquipmentListWindow : public MokranTest {
protected:
    /// Rectangles of their size: the list needs no library.
    static TMkli sized(const QString& tag, const QString& size, const QString& location = "A1")
    {
        TMkli entry("03", tag, location, {});
        entry.Taille = size;
        return entry;
    }

    static QString storedList(const std::vector<TMkli>& entries, const QString& name = "liste")
    {
        std::vector<ListedEntry> listed;
        for (const TMkli& entry : entries)
            listed.push_back({entry});
        const QString path = scratchPath(name + ".mkli");
        EcrireListeMkli(path, listed, {});
        return path;
    }

    /// A cabinet made for the list, as when the schematic sends one.
    void receive(const std::vector<TMkli>& entries)
    {
        expectMessage("il faut régler le facteur d'échelle", Answer::No);
        frame().receiveHandOver({storedList(entries)});
        tool().present();
        QApplication::processEvents();
    }

    TToolListe& tool() { return frame().equipmentList(); }
    RowView& toPlace() { return *tool().findChild<RowView*>("LBToolListeAPlacer"); }
    RowView& placed() { return *tool().findChild<RowView*>("LBEnPlace"); }

    /// The picture that the tool tip over a row shows; null when it shows none.
    static QImage hintOver(RowView& list, int row)
    {
        QToolTip::hideText();
        const QPoint at = list.visualRect(list.model()->index(row, 0)).center();
        QHelpEvent help(QEvent::ToolTip, at, list.viewport()->mapToGlobal(at));
        QApplication::sendEvent(list.viewport(), &help);
        if (!QToolTip::isVisible())
            return {};
        const QString html = QToolTip::text();
        const qsizetype start = html.indexOf("base64,") + QStringLiteral("base64,").size();
        const QByteArray png = html.mid(start, html.indexOf('\'', start) - start).toLatin1();
        return QImage::fromData(QByteArray::fromBase64(png), "PNG");
    }

    /// Where the hint filled its grey rectangle: pixels whose neighbours are grey too, as no
    /// smoothed letter is.
    static QRect greyArea(const QImage& picture)
    {
        const auto grey = [&](int x, int y) {
            return picture.pixelColor(x, y) == QColor(224, 224, 224);
        };
        QRect area;
        for (int y = 1; y + 1 < picture.height(); ++y) {
            for (int x = 1; x + 1 < picture.width(); ++x) {
                if (grey(x, y) && grey(x - 1, y) && grey(x + 1, y) && grey(x, y - 1) &&
                    grey(x, y + 1))
                    area |= QRect(x, y, 1, 1);
            }
        }
        return area;
    }

    static void press(RowView& list, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(list.viewport(), button, {},
                          list.visualRect(list.model()->index(row, 0)).center());
    }

    void select(std::initializer_list<int> rows)
    {
        toPlace().clearSelection();
        for (const int row : rows)
            toPlace().selectionModel()->select(toPlace().model()->index(row, 0),
                                               QItemSelectionModel::Select);
        toPlace().selectionModel()->setCurrentIndex(toPlace().model()->index(*rows.begin(), 0),
                                                    QItemSelectionModel::NoUpdate);
    }
};

TEST_F(EquipmentListWindow, AReceivedListFillsTheListToPlaceInTagOrder)
{
    receive({sized("KM10", "45x80"), sized("KM2", "45x80"), sized("K1", "22x80", "a1"),
             sized("KM3", "45x80"), sized("Q1", "30x80")});
    Ui ui(tool());
    EXPECT_EQ(ui.text("PanTitreHaut"), "Vues armoires à placer [ 5 ]");
    EXPECT_EQ(ui.text("PanTitreBas"), "Vues armoires déjà placées [ 0 ]");
    EXPECT_EQ(ui.text("PanInfo"), "Reste à placer: 5 / 5");
    EXPECT_EQ(toPlace().model()->index(1, 0).data().toString(), "KM2 - 03 - A1 - ");
    EXPECT_EQ(toPlace().model()->index(3, 0).data().toString(), "KM10 - 03 - A1 - ");
    for (const char* button : {"SBTri1", "SBTri2", "SBFiltre", "SBPlacer", "SBSupprimer"})
        EXPECT_TRUE(ui.isEnabled(button)) << button;

    ui.click("SBFiltre");
    EXPECT_TRUE(ui.isShown("EditL"));
    EXPECT_EQ(ui.text("PanTitreHaut"), "Vues armoires à placer [ 4 ]") << "a1 is not A1";
    ui.get<QLineEdit>("EditL").clear();
    EXPECT_EQ(ui.text("PanTitreHaut"), "Vues armoires à placer [ 5 ]");
    ui.gallery("equipment-list-window");
}

TEST_F(EquipmentListWindow, OneEntryLeavesOnlyAddingAndDeletingIsOneUndoStep)
{
    receive({sized("KM1", "45x80")});
    Ui ui(tool());
    for (const char* button : {"SBTri1", "SBTri2", "SBFiltre", "SBPlacer", "SBSupprimer"})
        EXPECT_FALSE(ui.isEnabled(button)) << button;
    EXPECT_TRUE(ui.isEnabled("SBAjouter"));

    select({0});
    expectMessage("doit être normalement être placée sur l'armoire", Answer::Yes);
    QTest::keyClick(&toPlace(), Qt::Key_Delete);
    EXPECT_TRUE(cabinet().ListMkli.empty());
    EXPECT_EQ(ui.text("PanTitreHaut"), "Vues armoires à placer [ 0 ]");
    window().history().undo();
    EXPECT_EQ(cabinet().ListMkli.size(), 1);
}

TEST_F(EquipmentListWindow, SeveralEntriesAreDeletedTogetherOnlyByTheButton)
{
    receive({sized("KM1", "45x80"), sized("KM2", "45x80"), sized("KM3", "45x80")});
    select({0, 2});
    expectMessage("Il est impossible de supprimer plusieurs vues en même temps.");
    QTest::keyClick(&toPlace(), Qt::Key_Delete);
    EXPECT_EQ(cabinet().ListMkli.size(), 3);
    expectMessage("( Nombre de symbole(s) sélectionné(s): 2 )", Answer::Yes);
    Ui(tool()).click("SBSupprimer");
    ASSERT_EQ(cabinet().ListMkli.size(), 1);
    EXPECT_EQ(cabinet().ListMkli[0].Champ.T1, "KM2");
}

TEST_F(EquipmentListWindow, ADamagedFileImportsNothingAndNamesItsLine)
{
    open();
    tool().present();
    const QString path = scratchPath("abime.mkli");
    writeTextFile(path,
                  u"¤#MkliListeSym¤\n03·KM1·1··1·A1···45x80·0·0·0·0·0·0·\n03·KM2·1·\n¤#FIN¤\n",
                  TextEncoding::Utf8);
    expectChooser(path);
    expectMessage("abime.mkli");
    Ui(tool()).click("SBMkli");
    EXPECT_THAT(test::lastMessage().toStdString(), testing::HasSubstr("3"));
    EXPECT_TRUE(cabinet().ListMkli.empty());
    EXPECT_FALSE(window().history().canUndo());
}

TEST_F(EquipmentListWindow, SelectedViewsArePlacedSideBySideOnTheRailChosen)
{
    TArmoire plate;
    plate.ListFo.push_back(TFolioMK("Platine", "01", 0, 2));
    TRail& rail = plate.ListR.push_back(TRail(0));
    rail.Origine = {4000, 10000};
    rail.Dim.Longueur = 12900;
    rail.Champ.Text = "R1";
    plate.ListMkli.push_back(sized("KM1", "40x80"));
    plate.ListMkli.push_back(sized("KM2", "60x80"));
    for (TMkli& entry : plate.ListMkli)
        entry.Marge = {0, 0, 500, 500};
    open(plate);
    tool().present();
    QApplication::processEvents();
    select({0, 1});
    expectDialog("Dlg133", [](Ui& ui) {
        EXPECT_EQ(ui.text("LabSm"), "100 mm");
        EXPECT_EQ(ui.text("LabAm"), "120 mm");
        ui.check("CBMa").check("CBAjustAl");
        ui.clickCell("LBRail", 0);
        EXPECT_EQ(ui.text("LabRail1"), "129 mm") << "120 + 4 + 4 + 1";
        EXPECT_EQ(ui.text("LabLRail1"), "Ce rail est déjà à la bonne longueur: ");
        ui.gallery("place-views-dialog");
        expectDialog("Dlg135", [](Ui& order) {
            order.clickCell("LBAPlacer", 1).click("BtnPremier");
            order.gallery("place-views-order-dialog");
            EXPECT_TRUE(order.ok());
        });
        EXPECT_TRUE(ui.ok());
    });
    Ui(tool()).click("SBPlacer");
    ASSERT_EQ(cabinet().ListS.size(), 2);
    EXPECT_EQ(cabinet().ListS[0].Champ[1].Text, "KM2") << "the order chosen";
    EXPECT_LT(cabinet().ListS[0].Centre().X, cabinet().ListS[1].Centre().X);
    EXPECT_TRUE(cabinet().ListMkli[0].EnPlace && cabinet().ListMkli[1].EnPlace);
    EXPECT_EQ(Ui(tool()).text("PanTitreBas"), "Vues armoires déjà placées [ 2 ]");
    window().history().undo();
    EXPECT_TRUE(cabinet().ListS.empty());
}

TEST_F(EquipmentListWindow, ASynchronisationWithMountedSymbolsIsUndoneInOneStep)
{
    std::vector<TMkli> entries;
    for (int number = 1; number <= 200; ++number)
        entries.push_back(sized("KM" + QString::number(number), "45x80"));
    TArmoire plate;
    plate.ListFo.push_back(TFolioMK("Platine", "01", 0, 2));
    for (const TMkli& entry : entries)
        plate.ListMkli.push_back(entry);
    for (int number = 1; number <= 150; ++number) {
        TSymbole& symbol = plate.ListS.push_back(TSymbole());
        symbol.Champ[1].Text = "KM" + QString::number(number * 2);
    }
    open(plate);
    const QString before = savedText();

    entries.resize(100); // The newer list keeps KM1 to KM100.
    expectDialog("Dlg180", [](Ui& ui) {
        ui.check("RB30").check("CB30").check("CBoxJ");
        expectMessage("Attention, avec cette option", Answer::Yes);
        EXPECT_TRUE(ui.ok());
    });
    tool().OuvrirFichierMKLI(storedList(entries, "nouvelle"));
    EXPECT_EQ(cabinet().ListMkli.size(), 100);
    EXPECT_EQ(cabinet().ListS.size(), 50) << "KM102 to KM300 have no entry left";
    const QString page = journal().page();
    EXPECT_TRUE(page.contains("Nombre de vues armoires supprim&eacute;es: 100"));
    EXPECT_TRUE(page.contains("Nombre de symboles supprim&eacute;s de l'armoire: 100"));
    window().history().undo();
    EXPECT_EQ(savedText(), before);
}

TEST_F(EquipmentListWindow, TheSizeDialogKeepsWholeMillimetresAndItsZoomStops)
{
    TMkli entry = sized("KM1", "45x80");
    entry.Marge.G = 250;
    receive({entry});
    select({0});
    expectDialog("Dlg134", [](Ui& ui) {
        EXPECT_EQ(ui.text("SNG"), "2");
        for (int press = 0; press < 5; ++press)
            ui.click("SBZoomMoins");
        ui.type("Edit1", "50x90");
        ui.gallery("equipment-size-dialog");
        EXPECT_TRUE(ui.ok());
    });
    QTest::mouseClick(toPlace().viewport(), Qt::RightButton, {},
                      toPlace().visualRect(toPlace().model()->index(0, 0)).center());
    EXPECT_EQ(cabinet().ListMkli[0].Taille, "50x90");
    EXPECT_EQ(cabinet().ListMkli[0].Marge.G, 200);
}

TEST_F(EquipmentListWindow, TheHintDrawsAnEntryOfValidSizeToItsShapeAndOnlyWhenAsked)
{
    TArmoire plate;
    plate.ListFo.push_back(TFolioMK("Platine", "01", 0, 2));
    for (const TMkli& entry : {sized("KM1", "80x40"), sized("KM2", "40x80"), sized("KM3", "4x")})
        plate.ListMkli.push_back(entry);
    open(plate);
    tool().present();
    QApplication::processEvents();
    const QRect wide = greyArea(hintOver(toPlace(), 0));
    const QRect tall = greyArea(hintOver(toPlace(), 1));
    ASSERT_FALSE(wide.isEmpty());
    ASSERT_FALSE(tall.isEmpty());
    EXPECT_NEAR(double(wide.width()) / wide.height(), 2.0, 0.1);
    EXPECT_NEAR(double(tall.height()) / tall.width(), 2.0, 0.1);
    const QImage unsized = hintOver(toPlace(), 2);
    ASSERT_FALSE(unsized.isNull()) << "an entry without a valid size says so";
    EXPECT_TRUE(greyArea(unsized).isEmpty());

    OptionsCourantes.Afficher.ListeMateriel_Hint = false;
    EXPECT_TRUE(hintOver(toPlace(), 0).isNull());
    OptionsCourantes.Afficher.ListeMateriel_Hint = true;
}

TEST_F(EquipmentListWindow, SearchModeMarksThePlacedSymbolAndNamesOneThatIsMissing)
{
    TArmoire plate;
    plate.ListFo.push_back(TFolioMK("Platine", "01", 0, 2));
    plate.ListS.push_back(sampleDevice("KM1", {6000, 6000}, {6000, 6000 + samplePinSpan}));
    for (const char* tag : {"KM1", "KM2", "KM3"}) {
        TMkli& entry = plate.ListMkli.push_back(sized(tag, "45x80"));
        entry.EnPlace = QString(tag) != "KM3";
    }
    open(plate);
    tool().present();
    QApplication::processEvents();
    Ui ui(tool());
    EXPECT_FALSE(ui.isEnabled("SBRechNul"));
    press(placed(), 0);
    const TListCligno& marks = window().extension<TListCligno>();
    EXPECT_TRUE(marks.empty()) << "outside search mode a press only selects";

    ui.click("SBRech");
    EXPECT_TRUE(ui.isShown("PanRech"));
    EXPECT_TRUE(ui.isEnabled("SBRechNul"));
    press(placed(), 0);
    EXPECT_TRUE(marks.contains(cabinet().ListS[0]));
    press(placed(), 0, Qt::RightButton);
    EXPECT_FALSE(marks.contains(cabinet().ListS[0]));

    press(placed(), 1);
    EXPECT_TRUE(ui.isShown("PanErreur"));
    EXPECT_EQ(ui.text("PanErreur"), "KM2: Non trouvé");
    expectMessage("KM2: Ce symbole est introuvable sur l'armoire.");
    QTest::mouseDClick(placed().viewport(), Qt::LeftButton, {},
                       placed().visualRect(placed().model()->index(1, 0)).center());

    press(placed(), 0);
    ui.click("SBRechNul");
    EXPECT_TRUE(marks.empty());
    EXPECT_FALSE(ui.isShown("PanErreur"));
    press(placed(), 0);
    ui.click("SBRech");
    EXPECT_TRUE(marks.empty()) << "leaving search mode stops every highlight";
    EXPECT_FALSE(ui.isShown("PanRech"));
    EXPECT_FALSE(window().history().canUndo());
}

TEST_F(EquipmentListWindow, ASymbolAddedByHandIsOneUndoStepAndTheWarningCanBeSilenced)
{
    OptionDossier.ZV_RepSym1 = scratchPath("sym_liste/");
    QDir().mkpath(OptionDossier.ZV_RepSym1 + "Divers");
    TSymbole device = sampleDevice("KM9", {}, {0, samplePinSpan});
    device.VueArmoire.Localisation.Text = "B2";
    writeSymbolFile(device, OptionDossier.ZV_RepSym1 + "Divers/contacteur.xsy");
    receive({sized("KM1", "45x80")});
    const auto chooseTheContactor = [](Ui& ui) {
        ui.type("EditC", "contacteur").click("BitBtnC1");
        const auto& gallery = ui.get<SymbolGallery>("Galerie");
        QTest::mouseClick(gallery.viewport(), Qt::LeftButton, {}, gallery.cellRect(0).center());
    };
    expectMessage("Si vous ajoutez un symbole manuellement", Answer::Ok, true);
    expectDialog("Dlg148", chooseTheContactor);
    Ui(tool()).click("SBAjouter");
    ASSERT_EQ(cabinet().ListMkli.size(), 2);
    const TMkli& added = cabinet().ListMkli[1];
    EXPECT_EQ(added.Champ.T1, "KM9");
    EXPECT_EQ(added.Localisation, "B2");
    EXPECT_EQ(added.SymboleArmoire.PathName(), "Divers\\contacteur");
    EXPECT_EQ(Ui(tool()).text("PanTitreHaut"), "Vues armoires à placer [ 2 ]");
    const int steps = window().history().undoCount();
    window().history().undo();
    EXPECT_EQ(cabinet().ListMkli.size(), 1);

    // Silenced: the search opens at once; closing it adds nothing.
    expectDialog("Dlg148", [](Ui& ui) { ui.cancel(); });
    Ui(tool()).click("SBAjouter");
    EXPECT_EQ(cabinet().ListMkli.size(), 1);
    EXPECT_EQ(window().history().undoCount(), steps - 1) << "a cancelled search leaves no step";
}

} // namespace quimbel::mokran
