/*
 * Runs the send-by-mail command and checks the archive it builds, although the mail dialog is
 * cancelled. Each test opens a sketch, queues the answers to the dialogs that the command will
 * raise, and only then runs it. The archive's path is read back from the mail options, and
 * Python's zipfile module lists its content, so the check does not rest on the program's own zip
 * code.
 */
#include "core/formats/online/mail_options.h"
#include "core/formats/zip/zip_files.h"
#include "core/model/picture/logo.h"
#include "support/foundation/test_environment.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QFileInfo>
#include <QImage>
#include <QProcess>

namespace quimbel::zarvel {

using test::expectDialog;
using test::Ui;

class SendByMail : public ZarvelTest {};

TEST_F(SendByMail, TheSchematicIsSavedAndSentAloneInAPrivateArchive)
{
    open(Sketch(2).text("Moteur", {6000, 6000}));
    expectDialog("DlgEnvoiMail", [](Ui& ui) {
        EXPECT_EQ(ui.text("LabContenu"), "Le schéma: essai.kvs");
        ui.cancel();
    });
    run(Cmd::SendByMail);

    EXPECT_TRUE(QFileInfo::exists(schema().FileName)) << "saved first";
    const QString archive = OptionEnvoiMail().aPJ;
    EXPECT_EQ(archive, DossierZip() + "essai.zip");
    // The mask keeps the two read bits of group and others, so the result is zero only when both
    // are off.
    EXPECT_EQ(QFileInfo(DossierZip()).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0)
        << "only its user reads the folder";
    QProcess python;
    python.start(
        "/usr/bin/python3",
        {"-c", "import sys, zipfile; print(zipfile.ZipFile(sys.argv[1]).namelist())", archive});
    python.waitForFinished();
    // The whole list is compared, so a second file in the archive would fail the test too.
    EXPECT_EQ(python.readAllStandardOutput().trimmed(), "['essai.kvs']");
}

TEST_F(SendByMail, PicturesGoAlongWhenTheUserSaysSo)
{
    const QString picture = test::scratchPath("logo.png");
    QImage pixels(8, 8, QImage::Format_RGB32);
    pixels.fill(Qt::red);
    ASSERT_TRUE(pixels.save(picture));
    Sketch sketch(1);
    sketch.add(TLogoQH(800, 800, picture, 0));
    open(sketch);
    // No comes first, so the second run also shows that the archive is made anew: names added to
    // the first one would list essai.kvs twice.
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        test::expectMessage("Ce schéma comporte des images ( 1 )", answer);
        expectDialog("DlgEnvoiMail", [](Ui& ui) {
            EXPECT_EQ(ui.text("LabContenu"), "Le schéma ( et ses images ): essai.kvs");
            ui.cancel();
        });
        run(Cmd::SendByMail);
        QProcess python;
        python.start("/usr/bin/python3",
                     {"-c", "import sys, zipfile; print(zipfile.ZipFile(sys.argv[1]).namelist())",
                      OptionEnvoiMail().aPJ});
        python.waitForFinished();
        EXPECT_EQ(python.readAllStandardOutput().trimmed(),
                  answer == Answer::Yes ? "['essai.kvs', 'logo.png']" : "['essai.kvs']");
    }
}

} // namespace quimbel::zarvel
