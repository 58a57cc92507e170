/*
 * Draws a picture on a blue sheet under each numbered method and reads one pixel in its middle,
 * which tells whether the sheet shows through. The PNG is wholly clear and the SVG wholly white,
 * so the third method works in opposite ways: it turns the PNG white and the SVG clear.
 */
#include "core/formats/image/picture.h"
#include "core/render/canvas/picture_canvas.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QTemporaryDir>

namespace quimbel {
namespace {

constexpr QRgb sheet = 0xff0000ff;  // Blue, so that white and clear parts can be told apart.
const QRectF box(0, 0, 2000, 2000); // A hundred pixels square at the default scale.

QRgb middleAfterDrawing(const Picture& picture, const PictureMethods& methods)
{
    QImage image(120, 120, QImage::Format_RGB32);
    image.fill(sheet);
    QPainter painter(&image);
    PaintOptions options;
    options.settings.pictures = methods;
    drawPicture(PaintContext(painter, {}, options), picture, box, false);
    // The painter ends first so that the drawing is complete when the pixel is read. The box
    // covers pixels 0 to 100, which puts (50, 50) at its middle.
    painter.end();
    return image.pixel(50, 50);
}

Picture clearPng(const QTemporaryDir& folder)
{
    QImage clear(10, 10, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    const QString path = folder.filePath("clear.png");
    clear.save(path);
    return Picture::load(path);
}

TEST(PictureMethods, ATransparentPngShowsTheSheetUnlessLaidOnWhite)
{
    // The folder deletes its contents when it goes out of scope, so it has to outlive the loading.
    const QTemporaryDir folder;
    const Picture picture = clearPng(folder);
    for (int method : {1, 2})
        EXPECT_EQ(middleAfterDrawing(picture, {.MethodePNGTransparent = method}), sheet) << method;
    EXPECT_EQ(middleAfterDrawing(picture, {.MethodePNGTransparent = 3}), qRgb(255, 255, 255));
}

TEST(PictureMethods, TheThirdSvgMethodMakesItsWhiteClear)
{
    const Picture picture = Picture::fromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg"
        width="10" height="10"><rect width="10" height="10" fill="white"/></svg>)");
    for (int method : {1, 2})
        EXPECT_EQ(middleAfterDrawing(picture, {.MethodeSVG = method}), qRgb(255, 255, 255))
            << method;
    EXPECT_EQ(middleAfterDrawing(picture, {.MethodeSVG = 3}), sheet);
}

} // namespace
} // namespace quimbel
