/*
 * Checks how DXF and DWG drawings become symbols, from the live preview of the import dialog to
 * the symbol that OK gives, and how a whole folder is converted in one go. The fixture has a
 * Python script make the drawings in a scratch folder; tests with special needs write their own
 * with cad::writeDrawing. A test either runs the import command, with the file chooser and the
 * dialog answered by registered handlers, or builds TDlgCAD itself, drives it through test::Ui and
 * reads dialog.symbol(). Messages have to be registered before the click that brings them up.
 */
#include "core/editor/panels/cad_drawing_preview.h"
#include "core/formats/cad/cad_file.h"
#include "core/formats/cad/dwg_converter.h"
#include "core/foundation/journal/journal.h"
#include "core/model/symbol/symbol_file.h"
#include "support/foundation/test_environment.h"
#include "support/symbol_editor/plenor_test.h"
#include "support/widgets/ui.h"
#include "symbol_editor/import/cad_import_dialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QProcess>

namespace quimbel::plenor {
namespace {

using testing::HasSubstr;

} // namespace

class CadImport : public PlenorTest {
protected:
    // folder_ is declared at the end of the class but has its default value before this body runs,
    // so it can be passed on here.
    CadImport() { makeDrawings(folder_, "all"); }

    // A static function returning void, because googletest's ASSERT macros return from the
    // function they are in and so cannot stand in a constructor. `what` is "all" for the assorted
    // drawings, or a number such as "500" for a series from symbole_000 to symbole_499.
    static void makeDrawings(const QString& folder, const QString& what)
    {
        QDir().mkpath(folder);
        QProcess maker;
        // The arguments go as a list, without a shell, so a folder name with spaces stays one
        // argument.
        maker.start("/usr/bin/python3",
                    {test::sourcePath("symbol_editor/import/make_drawings.py"), folder, what});
        // The wait also fails when the program cannot be started, hence a message that names what
        // has to be installed.
        ASSERT_TRUE(maker.waitForFinished(120'000)) << "python3-ezdxf makes the drawings";
        ASSERT_EQ(maker.exitCode(), 0) << maker.readAllStandardError().toStdString();
    }

    QString path(const QString& name) const { return QDir(folder_).filePath(name); }

    /// The symbol that OK gives for that drawing, with the messages expected on the way.
    TSymbole importedOk(const QString& file, const QStringList& messages = {})
    {
        // The dialog lives only as long as this call, so the symbol is returned by value.
        TDlgCAD dialog(&frame(), file);
        test::Ui ui(dialog);
        for (const QString& message : messages)
            test::expectMessage(message);
        EXPECT_TRUE(ui.ok());
        return dialog.symbol();
    }

    QString folder_ = test::scratchPath("dessins");
};

namespace {

// Eight kinds with one entity each, which is the 8 announced by the live preview. The message
// separates its lines with a carriage return alone.
const QString everyIgnoredKind = "Point: 1\rMaitre (Leader): 1\rDimension: 1\r"
                                 "Insertion (Insert): 1\rTexte (MText): 1\rHachure: 1\r"
                                 "Polygone (Flat Polygon): 1\rRéférence externe (XRef): 1";

// Keeps the order of the symbol's list, so two results can be compared directly; a test that does
// not care about order uses an unordered matcher.
QStringList textsOf(const TSymbole& symbol)
{
    QStringList texts;
    for (const TTexte& text : symbol.LTe)
        texts << text.Text[0];
    return texts;
}

} // namespace

TEST_F(CadImport, EveryEntityKindImportsAndTheMessageCountsTheIgnoredKinds)
{
    test::expectChooser(path("toutes_entites.dxf"));
    test::expectDialog("DlgCAD", [](test::Ui& ui) {
        EXPECT_THAT(ui.text("PanLive").toStdString(), HasSubstr("Entités DXF non converties: 8"));
        // All that it holds fits the smallest screen that the suite supports, unscrolled.
        const QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_TRUE(dialog);
        // The size hint is what the contents ask for, whatever size the window was given on this
        // screen.
        EXPECT_LE(dialog->sizeHint().width(), 800);
        EXPECT_LE(dialog->sizeHint().height(), 600);
        ui.gallery("cad_import_dialog");
        test::expectMessage(everyIgnoredKind);
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::ImportCad);

    // The symbol is named after the drawing, with the extension changed, yet still counts as a new
    // file.
    EXPECT_EQ(window().fileName(), path("toutes_entites.xsy"));
    EXPECT_TRUE(window().isNewFile());
    // Circle, arc, and the bulged side; the face, the solid and the solid hatch.
    EXPECT_EQ(symbol().LAr.size(), 3u);
    EXPECT_EQ(symbol().LZo.size(), 3u);
    EXPECT_THAT(textsOf(symbol()), testing::UnorderedElementsAre("Moteur", "X1"));
    // The drawing's smallest corner is brought to (800, 800), 8 mm from zero in both directions.
    EXPECT_EQ(symbol().CalculerTaille(false).Min(), (TPoint{800, 800}));
    photograph("cad_import_symbol");
}

TEST_F(CadImport, TheSameDrawingAsDwgGivesTheSameSymbol)
{
    const QString dwg = test::scratchPath("toutes_entites.dwg");
    // The DWG is converted from the very DXF it is compared with, so any difference comes from the
    // format or its reading.
    cad::DwgConverter().toDwgFile(path("toutes_entites.dxf"), dwg);
    const TSymbole fromDxf = importedOk(path("toutes_entites.dxf"), {everyIgnoredKind});
    const TSymbole fromDwg = importedOk(dwg, {everyIgnoredKind});
    // Two empty lists would be equal as well: this makes sure that the comparisons below have
    // outlines to compare.
    EXPECT_FALSE(fromDxf.LCo.empty());
    EXPECT_EQ(fromDwg.LCo, fromDxf.LCo);
    EXPECT_EQ(fromDwg.LAr, fromDxf.LAr);
    // The trace stays a trace in the DWG, so it brings no filled outline of its own.
    EXPECT_EQ(fromDwg.LZo, fromDxf.LZo);
    EXPECT_EQ(textsOf(fromDwg), textsOf(fromDxf));
}

TEST_F(CadImport, UncheckedLayersStayOutAndNoLayerIsRefused)
{
    TDlgCAD dialog(&frame(), path("calques.dxf"));
    test::Ui ui(dialog);
    EXPECT_EQ(ui.items("CLBCalque"),
              (QStringList{"0: 1 Entité", "Defpoints - [ Vide ]", "A: 1 Entité", "B: 1 Entité"}));
    // After this click no layer is checked, as the two refusals below and the later count of 1
    // show.
    ui.click("BitBtn6");
    // Refreshes the preview at once, so that its text can be read on the next line.
    dialog.ApercuDirect();
    EXPECT_EQ(dialog.livePreviewText(), "  Il faut sélectionner au minimum un calque");
    test::expectMessage("Il faut sélectionner au minimum un calque.");
    EXPECT_FALSE(ui.ok());

    auto& layers = ui.get<QListWidget>("CLBCalque");
    // Item 2 is layer "A", with one entity. The single outline at the end shows that "0" and "B",
    // which have one each, stayed out, and that a refused OK leaves the dialog usable.
    layers.item(2)->setCheckState(Qt::Checked);
    EXPECT_EQ(ui.text("LabelNb"), "[ 1 ]");
    EXPECT_TRUE(ui.ok());
    ASSERT_EQ(dialog.symbol().LCo.size(), 1u);
}

TEST_F(CadImport, ABatchJournalsABrokenFileAsksBeforeReplacingAndOkOpensTheLastSymbolWritten)
{
    const QString batch = test::scratchPath("lot");
    makeDrawings(batch, "500");
    QFile broken(QDir(batch).filePath("symbole_003.dxf"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // A LINE whose group 10, the x of its start point, holds words instead of a number, and whose
    // section never ends.
    broken.write("0\nSECTION\n2\nENTITIES\n0\nLINE\n10\nnot a number\n");
    broken.close();
    const QString existing = QDir(batch).filePath("symbole_001.xsy");
    writeSymbolFile(sampleSymbol(), existing);
    // The raw bytes are kept, not the symbol, so that even a rewrite with the same content but
    // another layout would be noticed.
    const QByteArray before = [&] {
        QFile file(existing);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();

    TDlgCAD dialog(&frame(), QDir(batch).filePath("symbole_000.dxf"));
    test::Ui ui(dialog);
    ui.type("EditAbr", QString("K") + QChar(0xB7) + "M");
    // The abbreviation is checked before anything is converted: this first click brings one
    // message and no request to confirm.
    test::expectMessage("Les caractères suivants:");
    ui.click("BtnConversionLot");

    ui.type("EditAbr", "KM");
    test::expectMessage("Chaque fichier DXF / DWG de ce dossier va générer un symbole XSY",
                        Answer::Yes);
    test::expectMessage("symbole_001.xsy: \rCe fichier symbole existe déjà.", Answer::No);
    // Of 500 drawings, symbole_003 is broken and symbole_001 keeps its old symbol after the answer
    // No: 500 - 1 - 1 = 498. The file kept is not counted as an error.
    test::expectMessage("Nombre de symboles XSY générés: 498\rNombre de fichiers DXF / DWG en "
                        "erreur: 1");
    ui.click("BtnConversionLot");

    EXPECT_TRUE(journal().page().contains("symbole_003.dxf"));
    QFile kept(existing);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), before);
    const QString last = QDir(batch).filePath("symbole_499.xsy");
    const TSymbole written = readSymbolFile(last);
    EXPECT_EQ(written.Divers.Designator, "KM");
    // The batch leaves the dialog on the last drawing, so the OK below gives the symbol just
    // written for it, abbreviation included.
    EXPECT_EQ(dialog.FichierCAD, QDir(batch).filePath("symbole_499.dxf"));

    EXPECT_TRUE(ui.ok());
    EXPECT_EQ(dialog.symbol().LCo, written.LCo);
    EXPECT_EQ(dialog.symbol().LAr, written.LAr);
    EXPECT_EQ(dialog.symbol().Divers.Designator, "KM");
}

TEST_F(CadImport, ARectangleDrawnWithTheRightButtonZoomsThePreviewOnIt)
{
    TDlgCAD dialog(&frame(), path("toutes_entites.dxf"));
    test::Ui ui(dialog);
    auto& view = ui.get<CadDrawingPreview>("FsgPaintBox");
    QWidget* surface = view.viewport();
    // Sends the mouse events straight to the view's surface. `held` lists the buttons still down
    // after the event, which is why the release passes none.
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent event(type, at, surface->mapToGlobal(at), Qt::RightButton, held, {});
        QApplication::sendEvent(surface, &event);
    };
    const QPoint corner = surface->rect().center();
    send(QEvent::MouseButtonPress, corner, Qt::RightButton);
    send(QEvent::MouseMove, corner + QPoint(30, 20), Qt::RightButton);
    send(QEvent::MouseButtonRelease, corner + QPoint(30, 20), Qt::NoButton);
    EXPECT_GT(view.zoom(), 4) << "a rectangle of a tenth of the view fills it";
    view.fitAll();
    // Fitting the whole drawing gives a zoom of exactly 1, so the zoom is relative to that view.
    EXPECT_EQ(view.zoom(), 1);
    ui.cancel();
}

TEST_F(CadImport, MoreThanAThousandOutlinesAreWarnedAboutAndStillImported)
{
    cad::Drawing drawing;
    // One line more than a thousand, each at its own height so that no two of them coincide.
    for (int index = 0; index < 1001; ++index)
        drawing.model().push_back({cad::Line{{0, double(index)}, {10, double(index)}}});
    const QString file = path("lourd.dxf");
    cad::writeDrawing(drawing, file, cad::Format::Dxf);
    TDlgCAD dialog(&frame(), file);
    test::Ui ui(dialog);
    // The warning is already there when the dialog has loaded the file; OK then repeats it as a
    // message and goes on with the import.
    EXPECT_TRUE(ui.isShown("PanInfo"));
    EXPECT_THAT(ui.text("LabInfo1").toStdString(), HasSubstr("beaucoup de contours ( 1001 )"));
    test::expectMessage("Ce symbole comporte beaucoup de contours.\r\rNombre de contours: 1001");
    EXPECT_TRUE(ui.ok());
    EXPECT_EQ(dialog.symbol().LCo.size(), 1001u);
}

TEST_F(CadImport, ADrawingBeyondASymbolIsRefusedWithAMessageAndTheDialogStaysOpen)
{
    cad::Drawing far;
    far.model().push_back({cad::Line{{0, 0}, {1e6, 0}}});
    const QString file = path("loin.dxf");
    cad::writeDrawing(far, file, cad::Format::Dxf);
    TDlgCAD dialog(&frame(), file);
    test::Ui ui(dialog);
    // With this value the line, a million units long, no longer fits in a symbol. The preview says
    // so in its own text, without a message box, and OK refuses with a message.
    ui.type("SNCD", "5000");
    dialog.ApercuDirect();
    EXPECT_THAT(dialog.livePreviewText().toStdString(), HasSubstr("dépasse les limites"));
    test::expectMessage("Une coordonnée de ce dessin dépasse les limites d'un symbole.");
    EXPECT_FALSE(ui.ok());
    EXPECT_TRUE(dialog.isVisible());
    ui.cancel();
}

TEST_F(CadImport, TextsWithReservedCharactersAreJournaledWhenImported)
{
    cad::Drawing drawing;
    cad::Text text;
    text.text = QString("K") + QChar(0xA4) + "M";
    drawing.model().push_back({text});
    const QString file = path("texte.dxf");
    cad::writeDrawing(drawing, file, cad::Format::Dxf);
    // No message is passed, as the replacement is only journaled. The reserved character becomes
    // one space, so "K", the character and "M" give "K M".
    const TSymbole imported = importedOk(file);
    ASSERT_EQ(imported.LTe.size(), 1u);
    EXPECT_EQ(imported.LTe[0].Text[0], "K M");
    EXPECT_TRUE(journal().page().contains("texte.dxf"));
    EXPECT_TRUE(journal().page().contains("par des espaces"));
}

TEST_F(CadImport, TheTextDescriptionListsEachEntityWithItsPoints)
{
    TDlgCAD dialog(&frame(), path("trait.dxf"));
    test::Ui ui(dialog);
    const QString described = test::scratchPath("trait.txt");
    // The chooser's answer is the file to write, which is read back from disk below.
    test::expectChooser(described);
    ui.click("BtnTxt");
    QFile file(described);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_THAT(text.toStdString(), HasSubstr("ClassName=TsgDXFLine; Entity name=LINE layer = 0"));
    // The points are given in the drawing's own units: the line ends at X=10, without the
    // conversion to hundredths of a millimetre.
    EXPECT_THAT(text.toStdString(), HasSubstr(" Begin point: \r\n X=0 Y=0 Z=0\r\n End point: "
                                              "\r\n X=10 Y=0 Z=0"));
    ui.cancel();
}

} // namespace quimbel::plenor
