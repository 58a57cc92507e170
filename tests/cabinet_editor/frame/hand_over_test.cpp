/*
 * Follows files that reach the frame from outside its own dialogs: from a second process through
 * SingleInstance, through receiveHandOver(), and through openCommandLine(). Each test stores its
 * files under the scratch folder, queues the answers to the messages it expects, and only then
 * triggers the opening, because the messages come up during that call. The result is read back
 * from the list of windows and from the active cabinet. Cabinets (.mkvu) open as themselves, while
 * equipment lists (.mkli) give a new cabinet or reach the one that already holds them.
 */
#include "cabinet_editor/equipment_list/equipment_list_window.h"
#include "core/foundation/desktop/single_instance.h"
#include "core/foundation/files/text_file.h"
#include "core/model/cabinet/equipment_list.h"
#include "core/model/cabinet/file/cabinet_file.h"
#include "support/cabinet_editor/mokran_test.h"
#include "support/foundation/test_environment.h"
#include "support/model/every_kind_cabinet.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>

namespace quimbel::mokran {

using test::expectMessage;
using test::scratchPath;

// The helpers queue messages or write files and return the path, so they can stand directly in the
// arguments of a hand-over.
class HandOver : public MokranTest {
protected:
    /// A new cabinet recalls the scale; the list's views are in no library here, which the
    /// import then offers to show.
    static void expectScaleReminder()
    {
        expectMessage("il faut régler le facteur d'échelle", Answer::No);
        expectMessage("Afficher le Journal ?", Answer::No);
    }

    /// A stored cabinet, at a path longer than an atom of the old system could hold.
    static QString storedCabinet()
    {
        // The folder has 120 letters and the file 140 plus ".mkvu", so these two names and the
        // slash already make 266 characters. Neither name may grow much: "é" takes two bytes in
        // UTF-8, which makes 240 of the 255 bytes that common file systems allow for one name.
        const QString folder = scratchPath(QString(120, u'é'));
        QDir().mkpath(folder);
        const QString path = folder + '/' + QString(140, u'a') + ".mkvu";
        TArmoire cabinet = everyKindCabinet();
        writeCabinet(cabinet, path);
        return path;
    }

    // Writes a list of one symbol line. The section naming a template is added only when
    // `templateName` is given, and the end mark comes last. Calls with the same `name` write the
    // same path, which a test needs to hand over the same list twice.
    static QString storedList(const QString& templateName = {}, const QString& name = "liste.mkli")
    {
        const QString path = scratchPath(name);
        QString text = "¤#MkliListeSym¤\n01·KM1·1·24V·1·A1·\\Relais·Bobine··0·0·0·0·0·0·\n";
        if (!templateName.isEmpty())
            text += "¤#MkliListeMKMO¤\n" + templateName + '\n';
        writeTextFile(path, text + "¤#FIN¤\n", TextEncoding::Utf8);
        return path;
    }
};

TEST_F(HandOver, ASecondStartHandsItsCabinetToTheFirstAndEnds)
{
    const QString path = storedCabinet();
    ASSERT_GT(path.size(), 255);
    SingleInstance first("Mokran");
    ASSERT_TRUE(first.isFirst());
    // The receiver is set before the second process starts, so that its arguments find the frame
    // ready.
    first.setReceiver([this](const QStringList& arguments) { frame().receiveHandOver(arguments); });

    QProcess second;
    second.start(test::programPath("Mokran"), {path});
    // One limit of 60 seconds is shared by both waiting loops of this test.
    const QDeadlineTimer deadline(60'000);
    // This process plays the first instance, so it has to keep handling events for the cabinet to
    // arrive. The loop ends with the first window or at the deadline.
    while (frame().windows().isEmpty() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    // The state is looked at first because waitForFinished() returns false for a process that has
    // already ended.
    EXPECT_TRUE(second.state() == QProcess::NotRunning || second.waitForFinished(60'000));
    EXPECT_EQ(second.exitCode(), EXIT_SUCCESS);

    ASSERT_EQ(frame().windows().size(), 1);
    EXPECT_EQ(cabinet().FileName, path) << "the whole path came through";
    EXPECT_EQ(cabinet().ListR, readCabinet(path).ListR);

    QProcess withList;
    withList.start(test::programPath("Mokran"), {storedList()});
    while (withList.state() != QProcess::NotRunning && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    // The loop above stops as soon as the process has ended; one more round handles the events
    // still queued by then.
    QApplication::processEvents();
    EXPECT_EQ(withList.exitCode(), EXIT_SUCCESS);
    EXPECT_EQ(frame().windows().size(), 1) << "a list only brings the first to the front";
}

TEST_F(HandOver, ACabinetAlreadyOpenIsOpenedAgainOnlyIfTheUserSaysSo)
{
    const QString path = storedCabinet();
    frame().receiveHandOver({path});
    // The first hand-over opened the cabinet without a question. The second asks, and No leaves
    // one window; the third asks again, and Yes makes two.
    expectMessage("Poursuivre  ?", Answer::No);
    frame().receiveHandOver({path});
    EXPECT_EQ(frame().windows().size(), 1);
    expectMessage("Poursuivre  ?", Answer::Yes);
    frame().receiveHandOver({path});
    EXPECT_EQ(frame().windows().size(), 2);
}

TEST_F(HandOver, AnEquipmentListOpensANewCabinetFromItsTemplate)
{
    TArmoire model = everyKindCabinet();
    // The template goes where cabinetModelPath() looks for models, since the list names it by its
    // file name alone.
    writeCabinet(model, cabinetModelPath("tableau.mkmo"));
    expectScaleReminder();
    frame().receiveHandOver({storedList("tableau.mkmo")});

    ASSERT_EQ(frame().windows().size(), 1);
    EXPECT_TRUE(window().isNewFile());
    // The new cabinet takes the list's folder and base name: liste.mkli gives liste.mkvu, though
    // it still counts as a new file.
    EXPECT_EQ(cabinet().FileName, scratchPath("liste.mkvu"));
    EXPECT_EQ(cabinet().ListR, model.ListR);
    EXPECT_EQ(window().TypeDuFichier(), TTypeDuFichier::tfArmoire);
    // Pending events are handled before visibleRegion() is read, so that the docks have their
    // final layout.
    QApplication::processEvents();
    EXPECT_FALSE(frame().equipmentList().visibleRegion().isEmpty())
        << "the list's window is in front of its dock";
}

TEST_F(HandOver, AListWithoutTemplateGivesOneBlankFolioOrTheTemplateOfTheOptions)
{
    expectScaleReminder();
    frame().receiveHandOver({storedList()});
    ASSERT_EQ(frame().windows().size(), 1);
    EXPECT_EQ(cabinet().folioCount(), 1);
    EXPECT_EQ(cabinet().ListFo[0].Nom, "Folio 1");

    // The options name a template that this test doesn't write. After the message the import falls
    // back to one blank folio, as if no template had been set.
    OptionsCourantes.Mkli.Transfert = {true, scratchPath("disparu.mkmo")};
    expectMessage("Ce modèle est introuvable.");
    expectScaleReminder();
    // The list has another name here, because the same path would reach the cabinet already open
    // in place of making a second one.
    frame().receiveHandOver({storedList({}, "autre.mkli")});
    EXPECT_EQ(frame().windows().size(), 2);
    EXPECT_EQ(cabinet().folioCount(), 1);
    EXPECT_EQ(cabinet().ListMkli.size(), 1);
}

TEST_F(HandOver, TheSameListAgainReachesItsCabinetWhichAsksHowToMerge)
{
    expectScaleReminder();
    frame().receiveHandOver({storedList()});
    ASSERT_EQ(cabinet().ListMkli.size(), 1);
    // The script runs while the dialog is open, inside the second hand-over below.
    test::expectDialog("Dlg180", [](test::Ui& ui) {
        EXPECT_FALSE(ui.isEnabled("CB30"));
        ui.gallery("equipment-update-dialog");
        expectMessage("Il faut choisir la méthode de synchronisation.");
        // With no method chosen, OK only brings up the message. The dialog stays open, ok()
        // returns false and the script can go on.
        EXPECT_FALSE(ui.ok());
        ui.check("RB30").check("CB30").check("RB10");
        EXPECT_FALSE(ui.isEnabled("CB30")) << "the tick stays, but the option is method 30's";
        expectMessage("Attention, avec cette option, des symboles déjà en place", Answer::Yes);
        EXPECT_TRUE(ui.ok());
    });
    expectMessage("Afficher le Journal ?", Answer::No);
    frame().receiveHandOver({storedList()});
    EXPECT_EQ(frame().windows().size(), 1);
    EXPECT_EQ(cabinet().ListMkli.size(), 2) << "method 10 appends the list again";
    // The whole merge is a single undo step: one undo takes the lists from two back to one.
    window().history().undo();
    EXPECT_EQ(cabinet().ListMkli.size(), 1);
}

TEST_F(HandOver, AMissingFileOrAnotherKindOpensNothingAndSaysSo)
{
    expectMessage("absent.mkvu");
    frame().receiveHandOver({scratchPath("absent.mkvu")});
    // The file exists and ends properly, so the refusal concerns its kind and not its absence.
    writeTextFile(scratchPath("plan.kvs"), u"¤#FIN¤\n", TextEncoding::Utf8);
    expectMessage("Format de fichier inconnu");
    frame().receiveHandOver({scratchPath("plan.kvs")});
    EXPECT_TRUE(frame().windows().isEmpty());
}

TEST_F(HandOver, TheFirstStartsCommandLineOpensTheCabinetAtTheFolioGiven)
{
    const QString path = storedCabinet();
    // The number between the angle brackets comes back unchanged as activeFolio().
    frame().files().openCommandLine({path, "<1>"});
    ASSERT_EQ(frame().windows().size(), 1);
    EXPECT_EQ(window().activeFolio(), 1);

    expectScaleReminder();
    frame().files().openCommandLine({storedList()});
    EXPECT_EQ(frame().windows().size(), 2);
    EXPECT_TRUE(window().isNewFile());
}

} // namespace quimbel::mokran
