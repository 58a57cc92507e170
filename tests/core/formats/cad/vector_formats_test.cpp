/*
 * Exports the sample to PDF, SVG, CGM, WMF, EMF and PLT, has outside programs turn the files into
 * pictures, and looks at pixels in these. writeSample makes the file, outputOf runs the
 * converters, and expectSampleIn finds the frame and probes known places. One test also walks the
 * bytes of a CGM file. The DrawingRecorder tests go the other way: they paint with QPainter and
 * examine the drawing recorded. The tools must be installed for the export tests to pass.
 */
#include "core/formats/cad/cad_file.h"
#include "core/formats/cad/flat/flattener.h"
#include "core/formats/cad/vector/drawing_recorder.h"
#include "core/foundation/files/text_file.h"
#include "sample_drawing.h"
#include "support/foundation/test_environment.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <gmock/gmock.h>

namespace quimbel::cad {
namespace {

QString writeSample(const QString& extension, Format format)
{
    const QString file = test::galleryPath("cad-" + extension + '.' + extension);
    Drawing drawing = sampleDrawing();
    if (format == Format::Cgm) // LibreOffice crops it to a 16:9 slide.
        drawing.layouts.front().page.setWidth(40);
    // Only the page is widened for CGM. The frame keeps its proportions, and expectSampleIn
    // measures the frame, not the page.
    writeDrawing(drawing, file, format);
    return file;
}

/// Finds the sample's frame in a picture, and looks at the colours of known places within it.
void expectSampleIn(const QString& file, bool withPicture = true)
{
    SCOPED_TRACE(qPrintable(file));
    const QImage picture = QImage(file).convertToFormat(QImage::Format_ARGB32);
    // Starts empty and grows by each pixel that is neither transparent nor nearly white.
    QRect frame;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(picture.pixel(x, y)) > 0 && qGray(picture.pixel(x, y)) < 240)
                frame |= QRect(x, y, 1, 1);
        }
    }
    // If nothing was found, both sides are zero, the quotient is not a number and the check fails.
    // The assertion leaves only this function, not the calling test.
    ASSERT_NEAR(double(frame.width()) / frame.height(), 28.7 / 20, 0.02);
    const auto at = [&](double x, double y) {
        // Places are given in drawing units with y upwards, while pixel rows run downwards. With a
        // frame 904 pixels wide the scale is 31.5, so (19, 3) lies about 582 pixels right of the
        // frame's left edge and 78 above its bottom.
        const double scale = frame.width() / 28.7;
        const QColor color = picture.pixelColor(int(frame.left() + (x - 0.5) * scale),
                                                int(frame.bottom() - (y - 0.5) * scale));
        // To one digit a component, as PDF compresses its pictures.
        return color.alpha() == 0 ? "fff"
                                  : QString::asprintf("%x%x%x", color.red() / 16,
                                                      color.green() / 16, color.blue() / 16);
    };
    EXPECT_EQ(at(19, 3), "f00");
    // The green 0x108040 has components 16, 128 and 64, which divided by 16 give the digits 1, 8
    // and 4.
    EXPECT_EQ(at(2.4, 2.4), "184");
    // The middle of the round hole must stay unfilled.
    EXPECT_EQ(at(4, 4), "fff");
    if (withPicture) {
        // The upper part of the picture is red and the lower cyan, so a picture upside down fails
        // here.
        EXPECT_EQ(at(23, 3.5), "f00");
        EXPECT_EQ(at(23, 2.5), "0ff");
    }
}

TEST(VectorFormats, PdfHasRealTextAndAPageOfItsSizeForEachLayout)
{
    const QString file = writeSample("pdf", Format::Pdf);
    outputOf("qpdf", {"--check", file});
    EXPECT_THAT(outputOf("pdftotext", {file, "-"}).toStdString(), testing::HasSubstr("Départ 10"));
    // Sizes are in points: 29.7 cm / 2.54 × 72 is 842. The three pages are the sheets of the
    // sample's three layouts, in order.
    EXPECT_THAT(
        outputOf("pdfinfo", {"-l", "9", file}).toStdString(),
        testing::ContainsRegex("1 size: +842 x 595.*2 size: +1191 x 842.*3 size: +420 x 595"));
    // pdftoppm adds ".png" itself, so it gets the name without an extension.
    outputOf("pdftoppm", {"-png", "-singlefile", "-r", "80", file, file.chopped(4)});
    expectSampleIn(file.chopped(3) + "png");
}

TEST(VectorFormats, AnOfficeSuiteSeesTheSameDrawing)
{
    const QStringList files{writeSample("svg", Format::Svg), writeSample("cgm", Format::Cgm),
                            writeSample("wmf", Format::Wmf), writeSample("emf", Format::Emf)};
    // One run converts all four files. Each PDF takes the base name of its source, which is why
    // the samples carry their extension in the name as well.
    outputOf("soffice",
             QStringList{"--headless", "--convert-to", "pdf", "--outdir", test::scratchPath()} +
                 files);
    for (const QString& file : files) {
        outputOf("pdftoppm",
                 {"-png", "-singlefile", "-r", "80",
                  test::scratchPath(QFileInfo(file).baseName() + ".pdf"), file.chopped(4)});
        // It takes the precision of a CGM picture for that of a pixel, not of a component.
        expectSampleIn(file.chopped(3) + "png", !file.endsWith("cgm"));
    }
}

/// The number of cell arrays of a CGM file; fails on an element continued in a second partition.
int unpartitionedCellArrays(const QByteArray& file)
{
    // A CGM element starts with a 16-bit header: 4 bits of class, 7 of element number, 5 of
    // length. Class 4, element 9 is a cell array; with a length of 31 the header reads 0x413F.
    // That length says that the real one follows in a word of its own, whose top bit announces a
    // further partition.
    constexpr int cellArray = 4 << 7 | 9, longForm = 31, morePartsFlag = 0x8000;
    const auto word = [&](qsizetype at) { return quint8(file[at]) << 8 | quint8(file[at + 1]); };
    int arrays = 0;
    for (qsizetype at = 0; at + 1 < file.size();) {
        const int header = word(at);
        qsizetype length = header & longForm;
        at += 2;
        if (length == longForm) {
            const int partition = word(at);
            EXPECT_EQ(partition & morePartsFlag, 0) << "element " << (header >> 5);
            length = partition & ~morePartsFlag;
            at += 2;
        }
        arrays += header >> 5 == cellArray;
        // Data of odd length is padded to an even one, so 5 bytes advance by 6. Missing this would
        // put every later header out of step.
        at += length + length % 2;
    }
    return arrays;
}

TEST(VectorFormats, WhatFollowsALargeCgmPictureStaysReadable)
{
    Drawing drawing;
    drawing.layouts.front().page = {0, 0, 40, 21};
    QImage white(400, 300, QImage::Format_RGB32);
    white.fill(Qt::white);
    // The pixels are handed over directly, so no file of that name has to exist.
    drawing.model() = {{Image{"blanc.png", {}, {2, 2}, {20, 0}, {0, 15}, white.size(), white}},
                       {Line{{25, 2}, {38, 19}}, {}, Color::of(0x000000), {}, 0.5}};
    const QString file = test::galleryPath("cad-picture-then-line.cgm");
    writeDrawing(drawing, file, Format::Cgm);
    // One partition holds at most 32767 bytes. The picture has 120,000 pixels, so the writer must
    // spread it over several cell arrays.
    EXPECT_GT(unpartitionedCellArrays(readFile(file)), 1);

    outputOf("soffice",
             {"--headless", "--convert-to", "pdf", "--outdir", test::scratchPath(), file});
    const QString png = file.chopped(4);
    outputOf("pdftoppm", {"-png", "-singlefile", "-r", "40",
                          test::scratchPath("cad-picture-then-line.pdf"), png});
    const QImage picture(png + ".png");
    ASSERT_FALSE(picture.isNull());
    int dark = 0;
    for (int y = 0; y < picture.height(); ++y) {
        // The picture ends at x = 22 of 40 and the line starts at 25, which is 5/8 of the page.
        // Dark pixels from there on can only come from the line.
        for (int x = picture.width() * 5 / 8; x < picture.width(); ++x)
            dark += qGray(picture.pixel(x, y)) < 128;
    }
    EXPECT_GT(dark, 20) << "the line after the picture";
}

TEST(VectorFormats, APlotterEmulatorSeesTheSameDrawing)
{
    const QString file = writeSample("plt", Format::Plt);
    outputOf("hp2xx", {"-q", "-t", "-m", "png", "-d", "100", "-f", file.chopped(3) + "png", file});
    expectSampleIn(file.chopped(3) + "png", false);
}

TEST(DrawingRecorder, KeepsWhatIsPaintedWithinItsClip)
{
    DrawingRecorder recorder({1000, 500});
    QPainter painter(&recorder);
    painter.scale(2, 2);
    painter.setPen(QPen(Qt::blue, 5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(10, 10, 110, 10);
    painter.drawText(10, 100, "KM1");
    painter.setClipRect(0, 0, 50, 50);
    painter.fillRect(20, 20, 100, 100, Qt::red);
    painter.end();

    const Drawing& drawing = recorder.drawing();
    const FlatDrawing flat = Flattener(drawing).flatten(drawing.layouts.front());
    ASSERT_EQ(flat.figures.size(), 3U);
    // The scale doubles the coordinates, and y changes sign because a drawing counts it upwards:
    // (10, 10) becomes (20, -20).
    EXPECT_EQ(flat.figures[0].bounds, QRectF(20, -20, 200, 0));
    // A pen of 5 under a scale of 2 is 10 units of the recorder, given as a weight of 1.
    EXPECT_EQ(flat.figures[0].weight, 1);
    // The baseline at 100 lands on -200. top() is the smallest y, which in a drawing is the lower
    // edge of the letters.
    EXPECT_NEAR(flat.figures[1].bounds.top(), -200, 1);
    // The clip ends at 50, so 30 of the 100 units remain each way, doubled to 60.
    EXPECT_EQ(flat.figures[2].bounds, QRectF(40, -100, 60, 60));
    EXPECT_EQ(flat.figures[2].color, qRgb(255, 0, 0));
}

TEST(DrawingRecorder, CutsDashesAndKeepsCurvesAndCircles)
{
    DrawingRecorder recorder({1000, 500});
    QPainter painter(&recorder);
    QPen dashed(Qt::black, 2, Qt::CustomDashLine, Qt::FlatCap);
    dashed.setDashPattern({5, 5}); // In pen widths: 10 units of dash, 10 of gap.
    painter.setPen(dashed);
    painter.drawLine(0, 10, 100, 10);
    // A pattern without length would never end the line: it is drawn whole.
    dashed.setDashPattern({0, 0});
    painter.setPen(dashed);
    painter.drawLine(0, 20, 100, 20);
    painter.setPen(QPen(Qt::black, 1));
    QPainterPath curve({0, 40});
    curve.cubicTo(10, 30, 20, 50, 30, 40);
    painter.drawPath(curve);
    QPainterPath round;
    round.addEllipse(QPointF(50, 50), 10, 10);
    painter.drawPath(round);
    painter.end();

    std::vector<size_t> kinds;
    for (const Entity& entity : recorder.drawing().model())
        kinds.push_back(entity.shape.index());
    // Taken from a real Polyline, the index stays right if the order of the shapes in the variant
    // changes.
    const size_t polyline = Shape(Polyline()).index();
    // A dash and its gap take 20 units, so the line of 100 gives five pieces.
    EXPECT_EQ(std::ranges::count(kinds, polyline), 6) << "five dashes and a whole line";
    const auto& spline = std::get<Spline>(recorder.drawing().model().at(6).shape);
    // A cubic with four control points needs 4 + 3 + 1 = 8 knots.
    EXPECT_EQ(spline.knots.size(), 8U);
    EXPECT_EQ(spline.controlPoints.back(), QPointF(30, -40));
    // QPainterPath holds an ellipse as four cubic curves; the recorder must recognise them as one
    // circle.
    const auto& circle = std::get<Circle>(recorder.drawing().model().at(7).shape);
    EXPECT_EQ(circle.centre, QPointF(50, -50));
    EXPECT_EQ(circle.radius, 10);
}

} // namespace
} // namespace quimbel::cad
