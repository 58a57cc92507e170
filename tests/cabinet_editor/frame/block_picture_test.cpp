#include "cabinet_editor/files/block_picture.h"
#include "support/foundation/test_environment.h"
#include "support/model/every_kind_cabinet.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quimbel::mokran {

namespace {

QImage drawn(const TPrevue_MKB& picture)
{
    QImage image(200, 150, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QPainter painter(&image);
    picture.DrawBloc(painter, image.rect(), {});
    return image;
}

} // namespace

TEST(CabinetBlockPicture, AFileThatIsNoBlockIsAnEmptyPictureThatDrawsNothing)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("texte.mkbl");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("rien d'un bloc\n");
    file.close();

    TPrevue_MKB picture;
    picture.LoadFromFile(path);
    EXPECT_TRUE(picture.empty());
    EXPECT_EQ(picture.GetWidth(), 50);
    EXPECT_EQ(picture.GetHeight(), 50);
    QImage untouched(200, 150, QImage::Format_RGB32);
    untouched.fill(Qt::gray);
    EXPECT_EQ(drawn(picture), untouched);
}

TEST(CabinetBlockPicture, ABlockIsAsLargeAsItsExtentAndIsDrawnOnWhite)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("bloc.mkbl");
    TBlockMK block;
    block.objects() = everyKindCabinet();
    block.EcrireFichier(path);

    TPrevue_MKB picture;
    picture.LoadFromFile(path);
    ASSERT_FALSE(picture.empty());
    TBlockMK read;
    read.LireFichier(path);
    const TTaille extent = read.CalculerTaille();
    EXPECT_EQ(picture.GetWidth(), extent.Xmax - extent.Xmin);
    EXPECT_EQ(picture.GetHeight(), extent.Ymax - extent.Ymin);
    const QImage image = drawn(picture);
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_NE(image, QImage(image.size(), image.format())) << "something is drawn";
    test::saveToGallery(image, "mokran_block_picture");
}

} // namespace quimbel::mokran
