/*
 * Compares the import of HPGL plots with an independent reader: each plot is drawn once by the
 * hp2xx program and once by converting it to a symbol and painting that, both at the same
 * resolution. expectAgreement() makes the two pictures, saves them to the gallery, compares the
 * size of their ink and then the ink itself. Origins and pen widths may differ, so the pictures
 * are first laid on each other and one pixel of distance is allowed. The plots are written by hand
 * or come from the program's own exports.
 */
#include "core/formats/cad/cad_file.h"
#include "core/output/cad/cad_drawing.h"
#include "core/output/schematic/schematic_kind.h"
#include "core/render/paint_context.h"
#include "core/render/symbol/symbol_painter.h"
#include "support/foundation/test_environment.h"
#include "support/model/sketch.h"
#include "symbol_editor/import/symbol_conversion.h"

#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>

#include <limits>

namespace quimbel::plenor {
namespace {

constexpr int dotsPerInch = 100;
// Pixels for a hundredth of a millimetre, about 0.0394. A side of 1600 plotter units, at 40 to the
// millimetre, is 40 mm or 4000 hundredths, hence about 157 pixels.
constexpr double pixelsPerHundredth = dotsPerInch / 25.4 / 100;
constexpr int margin = 10;

// Pixels lighter than mid-grey, such as the faint edge of a smoothed line, do not count as ink.
bool isInk(QRgb pixel)
{
    constexpr int pale = 128;
    return qGray(pixel) < pale;
}

QRect inkBox(const QImage& image)
{
    // Starts as a null rectangle, which takes the first ink pixel as it is. A picture without ink
    // gives the null rectangle back.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isInk(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

/// The ink pixels of `from` that have no ink of `to` within a pixel, once `to` is moved by `shift`.
int farPixels(const QImage& from, const QImage& to, QPoint shift)
{
    const auto inkNear = [&](QPoint point) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint near = point + QPoint(dx, dy);
                // The neighbour may fall outside the other picture, as the two differ in size and
                // are shifted; valid() has to come before pixel().
                if (to.valid(near) && isInk(to.pixel(near)))
                    return true;
            }
        }
        return false;
    };
    int far = 0;
    for (int y = 0; y < from.height(); ++y) {
        for (int x = 0; x < from.width(); ++x) {
            if (isInk(from.pixel(x, y)) && !inkNear(QPoint(x, y) + shift))
                ++far;
        }
    }
    return far;
}

/// The two pictures have no common origin: they are laid on each other by the middles of their
/// ink, then by the nearest pixel that fits best, as a thicker pen widens a box on both sides.
int farPixelsEitherWay(const QImage& ours, const QImage& theirs)
{
    // The move from our picture to theirs: with ink centred on (90, 50) and (100, 60) it is (10,
    // 10), and our pixel (20, 20) is looked for around (30, 30). Centres are rounded to whole
    // pixels, so the eight shifts around it are tried too.
    const QPoint middle = inkBox(theirs).center() - inkBox(ours).center();
    int best = std::numeric_limits<int>::max();
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint shift = middle + QPoint(dx, dy);
            // Counted both ways, the second with the opposite shift: one direction alone would
            // miss a line that only the other picture has.
            best = std::min(best, farPixels(ours, theirs, shift) + farPixels(theirs, ours, -shift));
        }
    }
    return best;
}

QImage hp2xxPicture(const QString& plot)
{
    // hp2xx keeps file names in buffers of a fixed size: it is given short ones.
    const QFileInfo file(plot);
    const QString png = file.fileName() + ".png";
    QProcess hp2xx;
    hp2xx.setWorkingDirectory(file.path());
    // Asks for the plot's true size at the resolution used for our own picture, so that lengths
    // can be compared in pixels without rescaling.
    hp2xx.start("hp2xx", {"-m", "png", "-t", "-d", QString::number(dotsPerInch), "-p", "1", "-c",
                          "1", "-f", png, file.fileName()});
    // EXPECT, not ASSERT, as the function returns a value. If hp2xx fails, the image loaded below
    // is null and expectAgreement() stops there.
    EXPECT_TRUE(hp2xx.waitForFinished(60'000)) << "hp2xx draws the plot";
    EXPECT_EQ(hp2xx.exitCode(), 0) << hp2xx.readAllStandardError().toStdString();
    return QImage(QDir(file.path()).filePath(png)).convertToFormat(QImage::Format_RGB32);
}

QImage symbolPicture(const QString& plot)
{
    TSymbole symbol;
    convertEntities(WalkedDrawing(cad::readDrawing(plot)), {.F = 100}, symbol);
    const TTaille extent = symbol.CalculerTaille(false);
    const QSize size(int(extent.width() * pixelsPerHundredth) + 2 * margin,
                     int(extent.height() * pixelsPerHundredth) + 2 * margin);
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // Places the extent's smallest corner at (10, 10). With Xmin = 800 the origin is 10 - 31.5 =
    // -21.5, and the corner is painted at -21.5 + 31.5 = 10.
    const QPointF origin =
        QPointF(margin, margin) - QPointF(extent.Xmin, extent.Ymin) * pixelsPerHundredth;
    paint(PaintContext(painter, {pixelsPerHundredth, origin}), symbol);
    return picture;
}

void expectAgreement(const QString& plot, const QString& name)
{
    const QImage theirs = hp2xxPicture(plot);
    const QImage ours = symbolPicture(plot);
    ASSERT_FALSE(theirs.isNull());
    theirs.save(test::galleryPath(name + "_hp2xx.png"));
    ours.save(test::galleryPath(name + "_symbole.png"));
    // Checked before the pictures are aligned, so an error of scale shows up as a difference in
    // size. Two pixels allow for a pen one pixel wider on each side.
    EXPECT_NEAR(inkBox(ours).width(), inkBox(theirs).width(), 2);
    EXPECT_NEAR(inkBox(ours).height(), inkBox(theirs).height(), 2);
    EXPECT_EQ(farPixelsEitherWay(ours, theirs), 0) << "drawn by one of the two only";
}

// The file is closed, and so fully written, when the function returns; hp2xx opens it right after.
void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(HpglPicture, AHandWrittenPlotImportsAsHp2xxDrawsIt)
{
    const QString plot = test::scratchPath("schema.plt");
    // CI draws its circle around the current point, (800, 1600). AA turns from (2400, 0) by 180
    // degrees around (2400, 800), so it ends at (2400, 1600).
    write(plot, "IN;SP1;PW0.3;PU0,0;PD1600,0,1600,800,0,800,0,0;PU400,400;PR800,0,0,-200;"
                "PA2000,1200;PU800,1600;CI400;PU2400,0;PD;AA2400,800,180;PU;SP0;");
    expectAgreement(plot, "hpgl_ecrit");
}

TEST(HpglPicture, TurnedWindowedEncodedAndWedgedPlotsImportAsHp2xxDrawsThem)
{
    // In the first plot IW limits the drawing to 0..1200: the line from -400 to 2000 keeps only
    // that part, and an import that ignored the window would give a wider box.
    const struct {
        const char* name;
        QByteArray plot;
    } plots[] = {
        {"hpgl_tourne", "IN;RO90;SP1;PW0.3;PU0,0;PD1600,0,1600,800,0,800;PU;IW0,0,1200,1200;"
                        "PU-400,400;PD2000,400;PU-400,1000;PD400,1000;PU;SP0;"},
        {"hpgl_secteurs", "IN;SP1;PW0.3;PU0,0;PD1600,0,1600,800,0,800,0,0;PU2400,400;EW400,0,90;"
                          "PU3400,400;WG300,45,270;PU;PE<=\xbf\xbf_\xcb\xbf\xbf`\xcb;PU;SP0;"},
    };
    for (const auto& [name, bytes] : plots) {
        SCOPED_TRACE(name);
        const QString plot = test::scratchPath(QString(name) + ".plt");
        write(plot, bytes);
        expectAgreement(plot, name);
    }
}

TEST(HpglPicture, OurOwnPlotImportsAsHp2xxDrawsIt)
{
    cad::Drawing drawing;
    // Two sides of a rectangle, a circle and a half circle: the figure has no symmetry, so a plot
    // mirrored in either direction would not match.
    for (const cad::Shape& shape :
         {cad::Shape(cad::Line{{0, 0}, {40, 0}}), cad::Shape(cad::Line{{40, 0}, {40, 20}}),
          cad::Shape(cad::Circle{{20, 10}, 8}), cad::Shape(cad::Arc{{60, 10}, 10, 0, 180})}) {
        cad::Entity entity{shape};
        entity.lineWeight = 0.3;
        // Black on purpose, so that the lines are dark enough to count as ink.
        entity.color = cad::Color::of(qRgb(0, 0, 0));
        drawing.model().push_back(entity);
    }
    const QString plot = test::scratchPath("folio.plt");
    cad::writeDrawing(drawing, plot, cad::Format::Plt);
    expectAgreement(plot, "hpgl_export");
}

TEST(HpglPicture, AFolioPlottedByTheSchematicsExportImportsAsHp2xxDrawsIt)
{
    // Plenor paints no folio of its own: the schematic's painters make the plot here.
    registerSchematicKind();
    const TSchema schema = Sketch(1)
                               .coil("KM1", {4000, 4000})
                               .contact("KM1", {8000, 4000})
                               .wire({4000, 8000}, {8000, 8000})
                               .text("Moteur", {5000, 10000});
    // The job only points to the schema, which therefore has to outlive the export below.
    CadExportJob job{.document = &schema};
    const QString plot = test::scratchPath("folio_schema.plt");
    cad::writeDrawing(cadDrawingOfFolio(job, 0), plot, cad::Format::Plt);
    expectAgreement(plot, "hpgl_folio");
}

} // namespace quimbel::plenor
