/*
 * Checks the data delivered with the program: the symbol library behind the palettes, the example
 * schematic and the default model. Library symbols are read from their files and painted into
 * cells of one fixed size, both for a contact sheet kept in the gallery and to measure where the
 * ink falls. The same painting helper serves both, so the sheet shows what the measurement judged.
 * The other tests open the example and a new file through the main window.
 */
#include "core/foundation/files/path_resolver.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/settings/folder_options.h"
#include "core/model/symbol/operations/pins.h"
#include "core/model/symbol/symbol_file.h"
#include "core/model/wiring/rules/rules_check.h"
#include "core/render/symbol/symbol_painter.h"
#include "support/foundation/picture_ink.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QDirIterator>

namespace quimbel::zarvel {

using ShippedData = ZarvelTest;

namespace {

QStringList libraryFiles()
{
    QStringList files;
    QDirIterator walk(OptionDossier.ZV_RepSym1, {"*.xsy"}, QDir::Files,
                      QDirIterator::Subdirectories);
    while (walk.hasNext())
        files.push_back(walk.next());
    // A directory walk has no fixed order; sorting keeps the sheet's layout the same from run to
    // run.
    files.sort();
    return files;
}

constexpr QSize cell(220, 200);
/// Above the file name that the cell's foot shows.
constexpr QPointF aboveName(0, 10);

/// At one scale, so that proportions can be compared, about the centre that the symbol gives.
void paintInCell(QPainter& painter, const TSymbole& symbol, const QRect& box)
{
    ViewTransform view;
    // The symbol's centre is mapped while the view still has its default origin, and the result is
    // taken off the cell's centre. The first cell has its centre at (109, 99) in whole pixels, so
    // the symbol's centre is drawn at (109, 89), ten above it.
    view.origin = box.center() - view.map(toPointF(symbol.Centre())) - aboveName;
    paint(PaintContext(painter, view), symbol);
}

QImage contactSheet(const QStringList& files)
{
    constexpr int columns = 10;
    // Rounds the number of rows up: 50 files give 49 / 10 + 1 = 5 rows and 51 give 6. An empty
    // list still gives one blank row, so the image has a valid size.
    QImage sheet(cell.width() * columns, cell.height() * int((files.size() - 1) / columns + 1),
                 QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int index = 0; index < files.size(); ++index) {
        // File 23 goes to column 3 of row 2, so its cell starts at (660, 400).
        const QRect box({index % columns * cell.width(), index / columns * cell.height()}, cell);
        const TSymbole symbol = readSymbolFile(files[index]);
        paintInCell(painter, symbol, box);
        painter.setPen(Qt::darkGray);
        painter.drawText(box, Qt::AlignHCenter | Qt::AlignBottom, symbol.Divers.Fichier.Fichier);
    }
    return sheet;
}

/// Where a symbol's ink lies in a cell of its own.
QRect inkInCell(const TSymbole& symbol)
{
    QImage alone(cell, QImage::Format_RGB32);
    alone.fill(Qt::white);
    QPainter painter(&alone);
    paintInCell(painter, symbol, alone.rect());
    // Painting must be finished before the image is read.
    painter.end();
    return test::inkBox(alone);
}

} // namespace

TEST_F(ShippedData, EveryPaletteButtonHasItsSymbolAndEveryPinIsOnTheGrid)
{
    loadPalettes();
    const TOption& options = OptionsCourantes;
    for (const TOptionPalette* palette :
         {&options.Palette1, &options.Palette2, &options.Palette3}) {
        for (const TOptionBtn& button : palette->Btn) {
            // The buttons store the name without its extension, so it is added here before the
            // library folder is searched.
            EXPECT_TRUE(findPath(button.Fichier + ".xsy", OptionDossier.ZV_RepSym1))
                << button.Fichier.toStdString();
        }
    }

    for (const QString& file : libraryFiles()) {
        const TSymbole symbol = readSymbolFile(file);
        EXPECT_TRUE(symbol.HasBroche()) << file.toStdString();
        // Pins must lie on the 400 step for wires to meet them; the count of those that do not has
        // to be zero.
        EXPECT_EQ(NbBrocheNonAuPas(symbol, 400), 0) << file.toStdString();
        // Thumbnails frame a symbol by its centre: across, its names on the left pull the
        // drawing a little aside.
        constexpr int acrossPixels = 20;
        constexpr int downPixels = 3;
        // The cell's centre is (110, 100), less the ten kept for the name: (110, 90). The ink's
        // centre may lie from 90 to 130 across and from 87 to 93 down.
        const QPointF middle = QRectF(QPointF(), cell).center() - aboveName;
        const QPointF ink = QRectF(inkInCell(symbol)).center();
        EXPECT_TRUE(std::abs(ink.x() - middle.x()) <= acrossPixels &&
                    std::abs(ink.y() - middle.y()) <= downPixels)
            << file.toStdString() << ": ink around " << ink.x() << ", " << ink.y();
    }
    test::saveToGallery(contactSheet(libraryFiles()), "symbol_library");
}

TEST_F(ShippedData, TheExampleOpensWithoutAWarningAndPassesTheRulesCheck)
{
    frame().files().open(OptionDossier.ZV_RepSch + "Démarrage direct.kvs");
    // The steps below work on the active window, so the test stops here if the file did not open.
    ASSERT_NE(frame().activeChild(), nullptr);
    EXPECT_EQ(NombrePointsAVerifier(), 0);
    for (int folio = 0; folio < schema().folioCount(); ++folio) {
        window().ChangerFolio(folio);
        photograph(QString("example-%1").arg(folio + 1));
    }

    TOptionVRE rules;
    // Takes one rule out of the set and leaves the others as the options have them.
    rules.included.reset(int(Rule::NotSimulable)); // That one is for simulation libraries.
    EXPECT_TRUE(checkElectricalRules(schema(), rules, false).empty());
}

TEST_F(ShippedData, TheDefaultModelsTitleBlockFillsItself)
{
    test::expectDialog("Dlg119", [](test::Ui& ui) { ui.gallery("new_file_default").ok(); });
    run(Cmd::New);
    const TFolio& folio = schema().ListFo[0];
    EXPECT_EQ(folio.DimPage, (TPoint{29700, 21000}));
    EXPECT_EQ(folio.TexteCartouche("Titre du folio"), "Folio 1");
    EXPECT_EQ(folio.TexteCartouche("Créé le"), QDate::currentDate().toString("dd/MM/yyyy"));
}

} // namespace quimbel::zarvel
