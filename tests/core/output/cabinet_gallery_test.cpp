/*
 * Draws every folio of a showcase cabinet as the window and the preview do, checks by colour that
 * its kinds of object can be seen, and saves the pictures to a gallery. The side-by-side test also
 * writes the first folio as WMF and EMF, has soffice and pdftoppm turn each file back into a
 * picture, and puts that through the same colour checks, so it needs both programs installed. The
 * remaining tests look at the forced background, at which files an export writes, and at a text
 * field being refreshed when a folio is copied.
 */
#include "core/formats/cad/cad_file.h"
#include "core/output/pictures/cabinet_metafile.h"
#include "core/render/cabinet/cabinet_folio_painter.h"
#include "core/render/cabinet/cabinet_folio_preview.h"
#include "core/render/cabinet/cabinet_inks.h"
#include "core/render/folio/folio_preview.h"
#include "core/render/folio/view_marks.h"
#include "support/foundation/test_environment.h"
#include "support/model/cabinet_showcase.h"

#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <gmock/gmock.h>

namespace quimbel {
namespace {

/// Five pixels to the millimetre, as the window shows a folio at zoom 1.
constexpr double windowScale = 0.05;
// At windowScale this holds 1525 / 0.05 = 30500 by 21800 hundredths of a millimetre, which is 305
// by 218 mm.
constexpr QSize windowSize(1525, 1090);
constexpr QSize previewBox(300, 300);

PaintOptions cabinetView()
{
    PaintOptions options;
    options.settings = cabinetPaintSettings(cabinetDefaultColors, true);
    options.screenItems = true;
    return options;
}

/// The folio as the window shows it: the paper, the layers under the grid and over it, the edge.
QImage windowPicture(const TArmoire& cabinet, int folio)
{
    QImage image(windowSize, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the white paper must be laid down before the layers
    // are painted.
    image.fill(Qt::white);
    QPainter painter(&image);
    const PaintContext context(painter, {windowScale, {}}, cabinetView());
    // Later strokes cover earlier ones, so the background order has to be painted before the
    // foreground order, and the border after both.
    paintCabinetFolio(context, cabinet, folio, {.order = cabinetBackgroundOrder()});
    paintCabinetFolio(context, cabinet, folio, {.order = cabinetForegroundOrder()});
    paintPageBorder(context, cabinet.folio(folio), false);
    return image;
}

QImage previewPicture(const TArmoire& cabinet, int folio)
{
    // Unlike windowPicture, nothing is filled here: the background of the box is left to the
    // preview painter, which is given the size of the whole image.
    QImage image(previewBox, QImage::Format_RGB32);
    QPainter painter(&image);
    DessinerApercuFolioArmoire(painter, previewBox, cabinet, folio, {}, cabinetView());
    return image;
}

/// Whether some pixel is within a few levels of each component of the colour.
QRect inkBox(const QImage& image)
{
    // Greys from 250 up count as paper, so faint off-white does not widen the box. The box starts
    // null and grows by one pixel at a time; a blank page leaves it null.
    constexpr int paper = 250;
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < paper)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

bool shows(const QImage& image, TColor color)
{
    // Each component may differ by at most 23 levels, which absorbs smoothing and the colour
    // shifts of a converted file. For the plate's red of 110, values from 87 to 133 match. One
    // matching pixel is enough, so this proves that a colour is present, not where or how large it
    // is.
    constexpr int tolerance = 24;
    const QColor wanted = color.toQColor();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - wanted.red()) < tolerance &&
                std::abs(pixel.green() - wanted.green()) < tolerance &&
                std::abs(pixel.blue() - wanted.blue()) < tolerance)
                return true;
        }
    }
    return false;
}

void expectEveryKindShows(const QImage& image, const QString& name)
{
    // The trace puts the picture's name into each failure, and the checks are not fatal, so one
    // run reports all the colours that are missing from a picture.
    SCOPED_TRACE(name.toStdString());
    EXPECT_TRUE(shows(image, TColor::rgb(110, 110, 120))) << "the plate";
    EXPECT_TRUE(shows(image, yellowSteelRail)) << "the yellow rail";
    EXPECT_TRUE(shows(image, TRail::defaultFill)) << "the plain rail";
    EXPECT_TRUE(shows(image, blueGreyDuct)) << "the blue-grey duct";
    EXPECT_TRUE(shows(image, TZoneReserve::defaultColor)) << "the reserved zones";
}

void run(const QString& program, const QStringList& arguments)
{
    // In milliseconds, so four minutes. A program that cannot start or runs too long fails the
    // test without stopping it; the caller then finds out from the missing picture.
    constexpr int timeLimit = 240'000;
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(timeLimit)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
}

/// What an office suite makes of a metafile: the page that it draws it on, cut to its ink.
QImage readBack(const QString& file)
{
    constexpr int dotsPerInch = 150;
    const QString folder = QFileInfo(file).absolutePath();
    // Cuts the suffix and its dot, so "a_wmf.wmf" gives "a_wmf". Both programs write beside the
    // metafile under this base name, first the PDF and then the PNG.
    const QString base = file.chopped(QFileInfo(file).suffix().size() + 1);
    run("soffice", {"--headless", "--convert-to", "pdf", "--outdir", folder, file});
    run("pdftoppm",
        {"-png", "-singlefile", "-r", QString::number(dotsPerInch), base + ".pdf", base});
    // A file that could not be read gives a null image, which stays null through the conversion
    // and the copy, so the caller can test for it. A blank page has a null ink box, for which
    // QImage::copy returns the whole page.
    const QImage page = QImage(base + ".png").convertToFormat(QImage::Format_RGB32);
    return page.copy(inkBox(page));
}

QImage sideBySide(const std::vector<std::pair<QString, QImage>>& pictures)
{
    constexpr int cell = 640, caption = 28, gap = 12;
    // One gap goes before each cell and one after the last: four pictures make 4 * 652 + 12 = 2620
    // pixels across and 640 + 28 + 24 = 692 down.
    QImage sheet(int(pictures.size()) * (cell + gap) + gap, cell + caption + 2 * gap,
                 QImage::Format_RGB32);
    sheet.fill(QColor(0xE8, 0xEB, 0xEF));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    int left = gap;
    for (const auto& [title, picture] : pictures) {
        painter.drawText(QRect(left, gap, cell, caption), Qt::AlignCenter, title);
        // Smaller pictures keep their own pixels.
        const QImage shown =
            picture.width() <= cell && picture.height() <= cell
                ? picture
                : picture.scaled(cell, cell, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // Pictures sit at the top left of their cell. The window's 1525 by 1090 shrinks to about
        // 640 by 457, while the 300 by 300 preview is drawn as it is.
        painter.drawImage(left, gap + caption, shown);
        left += cell + gap;
    }
    return sheet;
}

TEST(CabinetGallery, EveryPlateAtFullAndHalfScale)
{
    for (const double scale : {1.0, 0.5}) {
        const TArmoire cabinet = cabinetShowcase(scale);
        const QString ratio = scale == 1 ? "1-1" : "1-2";
        for (int folio = 0; folio < cabinet.folioCount(); ++folio) {
            // Folios count from 0 in the code and from 1 in the file names, so the first one at
            // half scale is "cabinet_folio_1_1-2".
            const QString name = QString("cabinet_folio_%1_%2").arg(folio + 1).arg(ratio);
            const QImage window = windowPicture(cabinet, folio);
            expectEveryKindShows(window, name);
            test::saveToGallery(window, name);
            const QImage preview = previewPicture(cabinet, folio);
            expectEveryKindShows(preview, name + " preview");
            test::saveToGallery(preview, name + "_preview");
        }
    }
}

TEST(CabinetGallery, TheWindowThePreviewAndBothMetafilesSideBySide)
{
    for (const double scale : {1.0, 0.5}) {
        const TArmoire cabinet = cabinetShowcase(scale);
        const QString name = scale == 1 ? "cabinet_metafiles_1-1" : "cabinet_metafiles_1-2";
        // Built once and written in both formats, so differences between the two office pictures
        // come from the writing or the reading back, not from the drawing.
        const cad::Drawing drawing = folioMetafileMK(cabinet, 0, cabinetView(), {}, false);
        std::vector<std::pair<QString, QImage>> pictures{{"Fenêtre", windowPicture(cabinet, 0)},
                                                         {"Aperçu", previewPicture(cabinet, 0)}};
        for (const auto& [format, extension] :
             {std::pair{cad::Format::Wmf, "wmf"}, {cad::Format::Emf, "emf"}}) {
            // The extension is also part of the base name because readBack derives its PDF and PNG
            // from that; with a shared base the EMF would overwrite the pictures of the WMF.
            const QString file = test::galleryPath(name + "_" + extension + "." + extension);
            cad::writeDrawing(drawing, file, format);
            const QImage office = readBack(file);
            // Fatal, as a null picture would only make the colour checks fail one by one. It ends
            // the whole test, so the sheet for this scale is not saved.
            ASSERT_FALSE(office.isNull()) << extension;
            expectEveryKindShows(office, file);
            pictures.emplace_back(QString(extension).toUpper() + " (LibreOffice)", office);
        }
        test::saveToGallery(sideBySide(pictures), name);
    }
}

/// The field of a text that shows the document's file name without its extension.
constexpr int fileNameFieldCode = 13;

TEST(CabinetMetafile, AForcedBackgroundTakesTheExportColour)
{
    const TArmoire cabinet = cabinetShowcase(1);
    PaintOptions painting;
    ColorTable colors = cabinetDefaultColors;
    // The same colour as 0xFAF0C8 below: 250 is FA, 240 is F0 and 200 is C8.
    colors[CabinetInk::exportBackground] = TColor::rgb(250, 240, 200);
    painting.settings = cabinetExportSettings(colors, true, TNiveauGris::ngColor, 1);
    const auto backgrounds = [&](bool filled) {
        int count = 0;
        const cad::Drawing drawing = folioMetafileMK(cabinet, 0, painting, {}, filled);
        for (const cad::Entity& entity : drawing.model())
            count += entity.color == cad::Color::of(0xFAF0C8);
        return count;
    };
    // The count of 0 shows that nothing else in the folio uses this colour, which is what makes
    // the single entity found next the background.
    EXPECT_EQ(backgrounds(false), 0);
    EXPECT_EQ(backgrounds(true), 1);
}

TEST(CabinetMetafile, WritesBothFilesBesideTheCabinetOrNothing)
{
    const TArmoire cabinet = cabinetShowcase(1);
    const QString path = test::scratchPath("armoire.mkvu");
    // No target is chosen, so no file may appear. This has to run before the export below, which
    // creates the file whose absence is checked.
    ExporterFolioMetafichierMK(cabinet, 0, path, {.clipboard = false}, cabinetView());
    EXPECT_FALSE(QFileInfo::exists(test::scratchPath("armoire.wmf")));
    ExporterFolioMetafichierMK(cabinet, 0, path, {.clipboard = false, .wmf = true, .emf = true},
                               cabinetView());
    EXPECT_TRUE(QFileInfo(test::scratchPath("armoire.wmf")).size() > 0);
    EXPECT_TRUE(QFileInfo(test::scratchPath("armoire.emf")).size() > 0);
}

TEST(CabinetMetafile, ACopiedFolioShowsItsFieldsUpToDate)
{
    TArmoire cabinet = cabinetShowcase(1);
    cabinet.FileName = test::scratchPath("champs.mkvu");
    // A reference into the cabinet itself, so the checks below see whether the copy refreshed the
    // cabinet's own text.
    TTexte& fileName =
        cabinet.ListFo[0].LCartoucheTex.push_back({0, {2000, 2000}, {}, "Fichier", alignLeft, {}});
    fileName.IndexChamp = fileNameFieldCode;
    const CabinetFolioCopy choices{.clipboard = false, .wmf = true};

    // For folio 7 the call is expected to do nothing at all: the field stays empty and no file is
    // written. It comes first because the valid copy below changes both.
    PlacerFolioDansPressePapier(cabinet, 7, cabinet.FileName, choices, cabinetView());
    EXPECT_TRUE(fileName.Text[0].isEmpty());
    EXPECT_FALSE(QFileInfo::exists(test::scratchPath("champs.wmf")));

    PlacerFolioDansPressePapier(cabinet, 0, cabinet.FileName, choices, cabinetView());
    // The field takes the name from "champs.mkvu" without folder or extension.
    EXPECT_EQ(fileName.Text[0], "champs");
    EXPECT_TRUE(QFileInfo(test::scratchPath("champs.wmf")).size() > 0);
}

} // namespace
} // namespace quimbel
