/*
 * Drives the link manager, Dlg162, over a three-folio schematic whose linked files are real ones
 * in the scratch folder. The fixture creates the files, linkedSchematic() attaches them to logos
 * and symbols, and runManager() registers a script and issues the command. The scripts archive,
 * open, copy, check and redirect the links; the results are then looked for on disk, in the
 * journal, among the recorded launches and in the undo history.
 */
#include "core/foundation/files/text_file.h"
#include "support/foundation/recorded_launches.h"
#include "support/foundation/test_environment.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTextDocumentFragment>

namespace quimbel::zarvel {

using test::expectChooser;
using test::expectDialog;
using test::expectMessage;
using test::Ui;

class LinkManager : public ZarvelTest {
protected:
    static QString makeFile(const QString& name, const QByteArray& contents = "x")
    {
        const QString path = test::scratchPath(name);
        // Names such as a/notice.pdf carry a folder, which has to exist before the file can be
        // written.
        QDir().mkpath(QFileInfo(path).path());
        writeFileAtomically(path, contents);
        return path;
    }

    /// A logo on three folios, and two symbols linking files of one name in two folders.
    TSchema linkedSchematic()
    {
        TSchema schematic = Sketch(3)
                                .coil("KA1", {4000, 4000})
                                .on(1)
                                .coil("KA2", {4000, 4000})
                                .on(2)
                                .coil("KA3", {4000, 4000});
        // The same path on three folios must show as one row. With the three symbols' files that
        // makes 4 rows, the total in "[ 0 / 4 ]".
        for (int folio = 0; folio < 3; ++folio) {
            TLogoQH logo;
            logo.Folio = folio;
            logo.Fichier = logoPath;
            schematic.ListLo.push_back(logo);
        }
        schematic.ListS[0].LienExterne.Fichier1 = firstNote;
        schematic.ListS[1].LienExterne.Fichier1 = secondNote;
        schematic.ListS[2].LienExterne.Fichier1 = program;
        return schematic;
    }

    static QStringList listedByPython(const QString& archive)
    {
        QProcess python;
        python.start("/usr/bin/python3",
                     {test::sourcePath("core/formats/zip/zip_tools.py"), "list", archive});
        python.waitForFinished(60000);
        EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        return QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }

    static void showEveryFolio(Ui& ui)
    {
        // SB200 opens the choice of folios during its click, so that window is expected first.
        // BitBtn4 widens the choice to all the folios, without which files linked elsewhere would
        // be missing from the list.
        expectDialog("Dlg115ZV", [](Ui& folios) { EXPECT_TRUE(folios.click("BitBtn4").ok()); });
        ui.click("SB200");
    }

    void runManager(std::function<void(Ui&)> drive)
    {
        expectDialog("Dlg162", std::move(drive));
        run(Cmd::LinkManager);
    }

    // These run before each test's body and after the base class is built, so the files exist by
    // the time linkedSchematic() uses their paths.
    const QString logoPath = makeFile("images/logo.png");
    const QString firstNote = makeFile("a/notice.pdf", "a");
    const QString secondNote = makeFile("b/notice.pdf", "b");
    const QString program = makeFile("c/installer.sh", "#!/bin/sh\n");
};

TEST_F(LinkManager, APictureOnThreeFoliosIsOneRowAndTheArchiveIsFlat)
{
    QFile(program).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    open(linkedSchematic());
    const QString archive = test::scratchPath("liens.zip");
    runManager([&](Ui& ui) {
        showEveryFolio(ui);
        const QStringList rows = ui.items("CLB");
        EXPECT_EQ(rows.filter("[ Image ] ").size(), 1);
        EXPECT_EQ(rows.filter("[ Fichier lié ] ").size(), 3);
        EXPECT_EQ(ui.text("LabNb"), "[ 0 / 4 ]");
        // Nothing is ticked yet, so the first click ends in this message and no file chooser
        // appears. The chooser is expected only for the second click.
        expectMessage("Il faut cocher au minimum un fichier.");
        ui.click("BtnZipper");
        expectChooser(archive);
        ui.click("BtnTous").gallery("link_manager").click("BtnZipper");
        // The journal may hold the arrow escaped or plain, and either form is accepted. The second
        // notice.pdf would clash in an archive without folders, so it gets a number ahead of its
        // extension.
        EXPECT_TRUE(
            journal().page().contains(secondNote + " --&gt; Nom dans l'archive: notice (2).pdf") ||
            journal().page().contains(secondNote + " --> Nom dans l'archive: notice (2).pdf"));
        ui.cancel();
    });
    EXPECT_EQ(listedByPython(archive),
              QStringList({"logo.png", "notice.pdf", "notice (2).pdf", "installer.sh"}));
    EXPECT_FALSE(window().history().isModified());
}

TEST_F(LinkManager, OpeningAProgramIsAskedFirst)
{
    // Makes the script executable for its owner, so the dialog has a real program to ask about.
    QFile(program).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    open(linkedSchematic());
    // Set up before the dialog opens, so that whatever the double clicks open is gathered in
    // launches.opened.
    RecordedLaunches launches;
    runManager([&](Ui& ui) {
        showEveryFolio(ui);
        // A list search by regular expression has to match the whole entry, hence the leading ".*"
        // to cover the text before the name.
        const int row = int(ui.items("CLB").indexOf(QRegularExpression(".*installer.sh")));
        expectMessage("Ce fichier est un programme", Answer::No);
        ui.doubleClickCell("CLB", row);
        EXPECT_TRUE(launches.opened.isEmpty());
        // The question comes again on the second try, so an earlier No is not remembered. Just one
        // launch is expected at the end, from this Yes.
        expectMessage("Ce fichier est un programme", Answer::Yes);
        ui.doubleClickCell("CLB", row);
        ui.cancel();
    });
    EXPECT_EQ(launches.opened, QList<QUrl>{QUrl::fromLocalFile(program)});
}

TEST_F(LinkManager, ListsCopiesAndChecksTheFilesInTheJournal)
{
    TSchema schematic = linkedSchematic();
    schematic.ListS[2].LienExterne.Fichier2 = "schéma.pdf"; // A bare name, found beside.
    open(std::move(schematic));
    const QString folder = QFileInfo(schema().FileName).absolutePath();
    // Written after open(), because the document's folder is only known from then on; the bare
    // name in Fichier2 is resolved against it.
    writeFileAtomically(folder + "/schéma.pdf", "s");
    const QString target = test::scratchPath("copies");
    QDir().mkpath(target);
    runManager([&](Ui& ui) {
        ui.click("BtnToutes").click("BtnAfficher");
        // Copied at once, since the later buttons write to the journal too.
        const QString lists = journal().page();
        EXPECT_TRUE(lists.contains("Sur les folios: "));
        EXPECT_TRUE(lists.contains("notice.pdf"));
        const QString shown = QTextDocumentFragment::fromHtml(lists).toPlainText();
        EXPECT_TRUE(shown.contains("Méthode de numérotation\nVérification du fichier STN"));
        EXPECT_TRUE(shown.contains("Image d'arrière-plan\nVérification de l'image d'arrière-plan"));
        showEveryFolio(ui);
        ui.click("BtnTous");
        expectChooser(target);
        ui.click("BtnCopier");
        ui.click("BtnVerifier");
        ui.cancel();
    });
    EXPECT_TRUE(QFileInfo::exists(target + "/logo.png"));
    EXPECT_TRUE(QFileInfo::exists(target + "/notice.pdf"));
    const QString checked = journal().page();
    EXPECT_TRUE(checked.contains("Liste des fichiers disponibles"));
    EXPECT_TRUE(checked.contains(" ( Dossier: " + folder + " )"));
}

TEST_F(LinkManager, ModifyIsOneUndoStepThatCancelKeeps)
{
    open(linkedSchematic());
    const QString before = savedText();
    const QString folder = test::scratchPath("nouveau");
    QDir().mkpath(folder);
    runManager([&](Ui& ui) {
        // The folder in the pattern tells this row from b/notice.pdf, which bears the same file
        // name and must stay as it is.
        const int row = int(ui.items("CLB").indexOf(QRegularExpression(".*a/notice.pdf")));
        ui.clickCell("CLB", row);
        ui.press("CLB", Qt::Key_Space);
        // The click raises two windows in turn, the confirmation and then the choice of folder,
        // and they are expected in that order.
        expectMessage("Poursuivre  ?", Answer::Yes);
        expectChooser(folder);
        ui.click("BtnModifier");
        EXPECT_EQ(ui.items("CLB").filter("nouveau/notice.pdf").size(), 1);
        // Cancel closes the window but does not take the change back; that is left to the undo
        // below, which restores the saved text in a single step.
        ui.cancel();
    });
    EXPECT_EQ(schema().ListS[0].LienExterne.Fichier1, QDir(folder).filePath("notice.pdf"));
    EXPECT_EQ(schema().ListS[1].LienExterne.Fichier1, secondNote);
    EXPECT_TRUE(window().history().isModified());
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

} // namespace quimbel::zarvel
