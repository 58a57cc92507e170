/*
 * Chooses a background picture through its dialog and checks both the stored settings and the
 * pixels painted on the drawing surface. A plain green picture can be recognised by colour alone:
 * shownGreen repaints, grabs the surface and counts. The tests cover choosing and hiding,
 * cancelling, and how the picture passes through the global options when its window closes and
 * returns with the same symbol file.
 */
#include "core/foundation/files/text_file.h"
#include "support/foundation/test_environment.h"
#include "support/symbol_editor/plenor_test.h"
#include "support/widgets/ui.h"
#include "symbol_editor/options/options.h"

#include <QDir>
#include <QFile>
#include <QImage>

namespace quimbel::plenor {

class BackgroundPicture : public PlenorTest {
protected:
    /// The dialog lists the scanners: with no backend configured, none of the machine's is
    /// loaded, nor unloaded with what it allocated.
    BackgroundPicture()
    {
        const QString folder = test::scratchPath("sane");
        QDir().mkpath(folder);
        writeFileAtomically(folder + "/dll.conf", "");
        qputenv("SANE_CONFIG_DIR", QFile::encodeName(folder));
    }

    static QString pictureFile()
    {
        const QString file = test::scratchPath("fond.png");
        QImage picture(200, 100, QImage::Format_RGB32);
        picture.fill(Qt::green);
        picture.save(file);
        return file;
    }

    /// Green pixels on the drawing surface.
    int shownGreen()
    {
        window().Rafraichir();
        const QImage shown = window().view().viewport()->grab().toImage();
        int count = 0;
        // Sampling one pixel in sixteen is enough, as the tests only compare the count with zero.
        for (int y = 0; y < shown.height(); y += 4) {
            for (int x = 0; x < shown.width(); x += 4)
                count += shown.pixelColor(x, y) == QColor(Qt::green) ? 1 : 0;
        }
        return count;
    }

    void choosePicture(const QString& file)
    {
        // The dialog's answer is set up before the command that opens it, and the chooser's before
        // the click on the button, because each is needed while the call that follows is still
        // running.
        test::expectDialog("Dlg21", [&](test::Ui& ui) {
            test::expectChooser(file);
            ui.click("BtnParcourir");
            EXPECT_TRUE(ui.ok());
        });
        run(Cmd::BackgroundImage);
    }
};

TEST_F(BackgroundPicture, ChosenInTheDialogShownBehindTheSymbolAndToggledByKeyI)
{
    open();
    // A baseline without green, so that green found later can only come from the picture.
    ASSERT_EQ(shownGreen(), 0);
    const QString file = pictureFile();
    choosePicture(file);
    const TImageAP& picture = window().backgroundPicture();
    EXPECT_EQ(picture.Fichier, file);
    EXPECT_EQ(TPoint(picture.Left, picture.Top), window().referenceOrigin());
    EXPECT_TRUE(window().history().isModified());
    EXPECT_GT(shownGreen(), 0);

    key(Qt::Key_I);
    EXPECT_FALSE(picture.Visible);
    EXPECT_EQ(shownGreen(), 0);
    key(Qt::Key_I);
    EXPECT_TRUE(picture.Visible);
}

TEST_F(BackgroundPicture, CancelPutsThePictureBackAsItWas)
{
    open();
    test::expectDialog("Dlg21", [&](test::Ui& ui) {
        test::expectChooser(pictureFile());
        ui.click("BtnParcourir");
        ui.cancel();
    });
    run(Cmd::BackgroundImage);
    EXPECT_FALSE(window().backgroundPicture().IsDefinie());
    EXPECT_FALSE(window().history().isModified());
}

TEST_F(BackgroundPicture, TheLastWindowClosedGivesItsFileThePictureBack)
{
    open(sampleSymbol(), "avec_fond.xsy");
    choosePicture(pictureFile());
    // Choosing the picture marked the symbol as modified; with the flag cleared, the window closes
    // as one without changes.
    window().history().setModified(false);
    frame().closeAllWindows();
    // The options keep the path of the symbol the picture belongs to, so autre.xsy opens without
    // it and avec_fond.xsy gets it back.
    EXPECT_EQ(OptionSymbole.ImageAP.FileName, test::scratchPath("avec_fond.xsy"));

    open(sampleSymbol(), "autre.xsy");
    EXPECT_FALSE(window().backgroundPicture().IsDefinie());
    open(sampleSymbol(), "avec_fond.xsy");
    EXPECT_TRUE(window().backgroundPicture().Visible);
    EXPECT_GT(shownGreen(), 0);
}

} // namespace quimbel::plenor
