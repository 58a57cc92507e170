/*
 * Checks pictures that are stored by their file's path: logos, the background image and files
 * offered for pasting. Objects are read from a stored line and written again, or built on small
 * images saved in the scratch folder, and then asked for their sizes, their descriptions and the
 * state of their files. The check of a whole list also changes it, by pointing an entry to a file
 * found elsewhere.
 */
#include "core/model/picture/background_image.h"
#include "core/model/picture/logo.h"
#include "core/model/picture/pasted_picture.h"
#include "support/foundation/scripted_messages.h"
#include "support/model/stored_line.h"
#include <QFile>

#include <gtest/gtest.h>

namespace quimbel {

namespace {

QString savedPicture(const QString& name)
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString path = test::scratchPath(name);
    // The image format follows from the extension in the name. ASSERT_TRUE cannot be used here
    // because the function returns a value.
    EXPECT_TRUE(image.save(path));
    return path;
}

} // namespace

TEST(Logo, AMissingFileIsWrittenBackUnchanged)
{
    const auto logo = test::readAndRewrite<TLogoQH>("10·20·400·300·C:\\Plans\\a.png·0·1333·2·0·");
    EXPECT_FALSE(logo.FichierValide);
    // The size is given as edges: 10 + 400 = 410 and 20 + 300 = 320.
    EXPECT_EQ(logo.CalculerTaille(), (TTaille{10, 20, 410, 320}));
    EXPECT_EQ(logo.TexteInfo("Folio 3"), "Erreur: C:\\Plans\\a.png");
}

TEST(Logo, PicturesOfOneFileShareTheirPixels)
{
    const QString path = savedPicture("a.png");
    TLogoQH first(0, 0, path, 0);
    const TLogoQH second(0, 0, path, 1);
    // constBits() does not detach the image, so equal pointers mean one pixel buffer.
    EXPECT_EQ(first.Gra().image().constBits(), second.Gra().image().constBits());
    // The 40 by 20 pixels come out as 4 by 2 mm, and their ratio is the 2 shown after the
    // proportion.
    first.InitTaille();
    EXPECT_EQ(first.TexteInfo("F"), path + ", Valide=vrai, L=4mm, H=2mm, Proportion=O(2), F, "
                                           "Transparence: non, ptmNome");
}

TEST(Logo, TheCheckRelinksAndReports)
{
    const QString moved = savedPicture("Logo.bmp");
    QFile damaged(test::scratchPath("damaged.jpg"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // The file exists and starts like a JPEG but cannot be decoded, which makes it a different
    // case from a missing file.
    damaged.write("\xFF\xD8 not a picture");
    damaged.close();

    TListLogoQH list;
    // The stored folder is gone and the name differs in case from the saved Logo.bmp; it is still
    // found beside the path given to the check.
    list.push_back({1, 1, "D:\\old\\logo.BMP", 0});
    list.push_back({1, 1, "D:\\old\\gone.png", 1});
    list.push_back({1, 1, damaged.fileName(), 2});
    PictureReport report;
    // The result counts the missing and the damaged picture, not the one that was relinked.
    EXPECT_EQ(list.VerifierFichierImage(test::scratchPath("a.kvs"), {}, report), 2);
    EXPECT_EQ(report.lines,
              (QStringList{"Folio 01: Fichier renommé: ", "D:\\old\\logo.BMP--> " + moved, "",
                           "Folio 02: Fichier non trouvé: ", test::scratchPath("gone.png"), "",
                           "Folio 03: Fichier image non valide: ", damaged.fileName(), ""}));
    EXPECT_EQ(report.missingNames, QStringList{"gone.png"});

    QStringList paths;
    // Only the picture that loads is listed, under its new path.
    list.ListeImage(paths);
    EXPECT_EQ(paths, QStringList{moved});
}

TEST(BackgroundImage, LoadsFromAnOlderLineAndScales)
{
    const QString start = savedPicture("a.png") + "·1·2·3·4·1·";
    // The older line stops two fields early; reading fills them in, and writing adds them as 1 and
    // 0.
    auto image = test::readAndRewrite<TImageAP>(start, start + "1·0·");
    EXPECT_EQ(std::pair(image.Left, image.Top), std::pair(1, 2));
    EXPECT_FALSE(test::readAndRewrite<TImageAP>(start + "0·0·").Prop_Garder);
    // 40 / 100 and 20 / 50 are both 0.4, so the unequal sides come out equal.
    image.MettreAEchelle(100, 50);
    EXPECT_EQ(std::pair(image.Width, image.Height), std::pair(1016, 1016));
    // This line has one field fewer than the older form accepted above.
    EXPECT_FALSE(TImageAP::ParametreValide(u"a·1·2·3·4·"));
}

TEST(PastedPicture, OnlyOnePictureFileIsAccepted)
{
    ScriptedMessages messages;
    // One message is expected for each refusal, in this order; the accepted file has none.
    messages.expect("Aucun fichier").expect("plusieurs fichiers").expect("Seules les images");
    EXPECT_FALSE(VerifierImagePressePapier({}));
    EXPECT_FALSE(VerifierImagePressePapier({"a.png", "b.png"}));
    EXPECT_FALSE(VerifierImagePressePapier({"a.gif"}));
    EXPECT_EQ(VerifierImagePressePapier({"a.svg"}), "a.svg");
}

} // namespace quimbel
