/*
 * Takes the background image dialog, Dlg21, through scanning, browsing, removal, resizing and
 * cancelling. Each test first points SANE at a private configuration with one simulated device,
 * then opens a document and lets its script work inside run(). The outcome is read from
 * schema().NewImageAP, whose sizes are in hundredths of a millimetre, and in some tests from the
 * undo history, which tells whether the document counts as changed.
 */
#include "core/foundation/files/text_file.h"
#include "support/foundation/test_environment.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <dlfcn.h>

namespace quimbel::zarvel {

using test::expectDialog;
using test::Ui;

class BackgroundImage : public ZarvelTest {
protected:
    /// SANE's test backend alone, as the machine may have real scanners: one grey device whose
    /// page is 254 by 127 mm.
    static void useTestScanner()
    {
        const QString folder = test::scratchPath("sane");
        QDir().mkpath(folder);
        // SANE loads the backends named in dll.conf, so a list with this single entry keeps it
        // from probing other devices.
        writeFileAtomically(folder + "/dll.conf", "test\n");
        writeFileAtomically(folder + "/test.conf", "number_of_devices 1\n"
                                                   "mode Gray\n"
                                                   "depth 8\n"
                                                   "resolution 50.0\n"
                                                   "geometry_max 300.0\n"
                                                   "tl_x 0.0\n"
                                                   "tl_y 0.0\n"
                                                   "br_x 254.0\n"
                                                   "br_y 127.0\n");
        // Has to be set before SANE starts, as that is when the library looks for its
        // configuration. Each test therefore calls this ahead of opening the window.
        qputenv("SANE_CONFIG_DIR", QFile::encodeName(folder));
        keepTestBackendLoaded();
    }

    /// The test backend's reader thread may be cancelled, on a loaded machine, before it frees
    /// its buffer: a leak of the backend's own, which SANE unloads as it ends, and which the leak
    /// checker could then neither name nor be told to pass over. Loaded here for good, beside
    /// SANE's own library, the backend keeps its name to the end.
    static void keepTestBackendLoaded()
    {
        // The backend's path is worked out from the place of SANE's own library:
        // /usr/lib/libsane.so.1 would give /usr/lib/sane/libsane-test.so.1.
        Dl_info sane{};
        const void* init = dlsym(RTLD_DEFAULT, "sane_init");
        // When SANE is not in the process, or its file cannot be told, there is nothing to hold
        // and the test goes on without it.
        if (!init || !dladdr(init, &sane) || !sane.dli_fname)
            return;
        const QString backend =
            QFileInfo(QFile::decodeName(sane.dli_fname)).path() + "/sane/libsane-test.so.1";
        // RTLD_NODELETE keeps the library mapped even after SANE closes its own handle, so the
        // handle returned here need not be kept. A failed load is passed over.
        dlopen(QFile::encodeName(backend).constData(), RTLD_NOW | RTLD_NODELETE);
    }

    static QString pictureFile()
    {
        const QString path = test::scratchPath("fond.png");
        // Twice as wide as high: the browse test expects this ratio, and withPicture() places the
        // image at 20000 by 10000, which keeps it.
        QImage picture(400, 200, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        picture.save(path);
        return path;
    }

    TSchema withPicture()
    {
        TSchema schematic = Sketch();
        schematic.NewImageAP.Fichier = pictureFile();
        schematic.NewImageAP.Visible = true;
        schematic.NewImageAP.Left = 1000;
        schematic.NewImageAP.Top = 2000;
        schematic.NewImageAP.Width = 20000;
        schematic.NewImageAP.Height = 10000;
        schematic.NewImageAP.ChargerFichier(false);
        return schematic;
    }
};

TEST_F(BackgroundImage, TheSaneTestDeviceScansTwoThousandPixelsAtTwoHundredDotsAs254Millimetres)
{
    useTestScanner();
    open();
    const QString target = test::scratchPath("scan.bmp");
    expectDialog("Dlg21", [&](Ui& ui) {
        EXPECT_TRUE(ui.isEnabled("CBTwain"));
        // The settings window opens from within the first dialog's script, so it is expected here,
        // before BtnScanner is clicked.
        expectDialog("DlgScanner", [](Ui& settings) {
            settings.choose("CBResolution", "200 ppp").choose("CBMode", "Gray");
            EXPECT_TRUE(settings.gallery("scan_settings").ok());
        });
        ui.type("EditF", target).click("BtnScanner").gallery("background_scan");
        EXPECT_EQ(ui.text("LabTailleH"), "254 x 127 mm");
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::BackgroundImage);
    // A page of 254 mm is 10 inches, which at 200 dots per inch gives 2000 pixels. The document
    // keeps the physical size instead, 254 mm being 25400.
    EXPECT_EQ(QImage(target).width(), 2000);
    EXPECT_EQ(schema().NewImageAP.Width, 25400);
    EXPECT_EQ(schema().NewImageAP.Height, 12700);
    EXPECT_TRUE(schema().NewImageAP.Visible);
    EXPECT_TRUE(window().history().isModified());
}

TEST_F(BackgroundImage, ABrowsedFileIsShownAtTheOriginAtItsScreenSize)
{
    useTestScanner();
    open();
    const QString file = pictureFile();
    expectDialog("Dlg21", [&](Ui& ui) {
        test::expectChooser(file);
        ui.click("BtnParcourir");
        EXPECT_TRUE(ui.isChecked("CB1"));
        EXPECT_EQ(ui.text("LabF"), "fond.png");
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::BackgroundImage);
    const TImageAP& picture = schema().NewImageAP;
    EXPECT_EQ(picture.Fichier, file);
    EXPECT_EQ(TPoint(picture.Left, picture.Top), schema().Dive0.Origine);
    EXPECT_EQ(picture.Width, 2 * picture.Height); // The file's proportions.
}

TEST_F(BackgroundImage, AScanWithoutAPathGoesBesideTheDocument)
{
    useTestScanner();
    open();
    // With EditF empty, the scan takes the name essai.bmp in the document's own folder, and the
    // field is then filled with that path.
    const QString beside = QFileInfo(schema().FileName).dir().filePath("essai.bmp");
    expectDialog("Dlg21", [&](Ui& ui) {
        expectDialog("DlgScanner", [](Ui& settings) { EXPECT_TRUE(settings.ok()); });
        ui.type("EditF", "").click("BtnScanner");
        EXPECT_EQ(ui.text("EditF"), beside);
        ui.cancel();
    });
    run(Cmd::BackgroundImage);
    // Cancel drops the picture from the document but leaves the scanned file on disk.
    EXPECT_TRUE(QFileInfo::exists(beside));
    EXPECT_FALSE(schema().NewImageAP.IsDefinie());
}

TEST_F(BackgroundImage, CancelBringsThePictureBackEvenAfterItWasRemoved)
{
    useTestScanner();
    open(withPicture());
    // A copy is needed, because the dialog changes the schematic's own picture while it is open.
    const TImageAP before = schema().NewImageAP;
    expectDialog("Dlg21", [&](Ui& ui) {
        EXPECT_EQ(ui.text("LabTailleH"), "200 x 100 mm");
        // Two changes in a row, a nudge and then a removal, so Cancel has to return to the state
        // at opening and not merely to the last step.
        ui.click("SB12").click("BtnSupprimer");
        EXPECT_TRUE(schema().NewImageAP.Fichier.isEmpty()); // The window shows it at once.
        ui.cancel();
    });
    run(Cmd::BackgroundImage);
    EXPECT_TRUE(schema().NewImageAP == before);
    EXPECT_FALSE(window().history().isModified());
}

TEST_F(BackgroundImage, ANudgeOfTheWidthDrivesTheHeightWhenProportionsAreKept)
{
    useTestScanner();
    open(withPicture());
    expectDialog("Dlg21", [&](Ui& ui) {
        // Each click on SB12 adds 1 mm to the width. Two clicks take 200 to 202, and the kept
        // ratio of 2 to 1 brings the height from 100 to 101.
        ui.check("CBProp").click("BtnApercu").click("SB12").click("SB12");
        EXPECT_EQ(ui.text("LabTailleH"), "202 x 101 mm");
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::BackgroundImage);
    EXPECT_EQ(schema().NewImageAP.Width, 20200);
    EXPECT_EQ(schema().NewImageAP.Height, 10100);
    // Both nudges were made in one dialog, so a single undo returns the width to 20000.
    run(Cmd::Undo);
    EXPECT_EQ(schema().NewImageAP.Width, 20000);
}

} // namespace quimbel::zarvel
