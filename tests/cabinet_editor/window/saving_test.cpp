/*
 * Follows a cabinet from an edit to its file and back: save, save as, backup copy, recent files,
 * autosave and undo. Most tests make one rail edit first, so that the history has a change to keep
 * or clear, then run a command and look at the files and the history. Choosers and questions are
 * answered by expectations registered just before the command. Files go under scratch paths, and
 * their presence or absence tells whether a save took place.
 */
#include "core/foundation/files/text_file.h"
#include "core/model/cabinet/file/cabinet_file.h"
#include "core/model/document/folios/folio_management.h"
#include "support/cabinet_editor/mokran_test.h"
#include "support/foundation/test_environment.h"
#include "support/model/every_kind_cabinet.h"

#include <QFile>
#include <QFileInfo>

namespace quimbel::mokran {

using test::expectChooser;
using test::expectMessage;
using test::scratchPath;

class Saving : public MokranTest {
protected:
    /// A rail of the active folio, in one undo step.
    void addRail(int y)
    {
        // The rail goes into the edit's own document and reaches the window with commit(), which
        // makes the single undo step.
        CabinetEdit edit(window(), "Nouveau rail");
        TRail rail;
        rail.Folio = window().activeFolio();
        rail.Origine = {4000, y};
        edit.document().ListR.push_back(rail);
        edit.commit();
    }

    // Reads the file and turns it back into text.
    static QString fileText(const QString& path) { return cabinetText(readCabinet(path)); }
};

TEST_F(Saving, SaveWritesTheCabinetAndACopyOfItThatReadBackEqual)
{
    OptionsCourantes.Bak.UseAutreDir = false;
    TArmoire everything = everyKindCabinet();
    everything.FileName = scratchPath("x.mkvu");
    open(std::move(everything));
    addRail(8000);
    run(Cmd::Save);

    EXPECT_FALSE(window().history().isModified());
    EXPECT_EQ(readCabinet(scratchPath("x.mkvu")), cabinet());
    // The copy's name is built from the file's: x.mkvu gives x-0-mkvu.bak, with the old extension
    // inside the name. Both files must match byte for byte.
    EXPECT_EQ(readFile(scratchPath("x-0-mkvu.bak")), readFile(scratchPath("x.mkvu")));
}

TEST_F(Saving, ACancelledSaveAsOfANewCabinetWritesNothingAndClosingStillAsks)
{
    open({}, {.isNew = true});
    // The name is set outside the history, so the rail remains the only undo step.
    window().documentWithoutUndo().FileName = "Armoire 0";
    addRail(8000);

    // An empty choice stands for a cancelled chooser.
    expectChooser({});
    run(Cmd::Save);
    EXPECT_TRUE(window().history().isModified());
    EXPECT_TRUE(window().isNewFile());
    // The name has no folder, so a stray copy could land in the working directory as well as in
    // the scratch folder; both are looked at.
    EXPECT_FALSE(QFileInfo::exists("Armoire 0-0-mkvu.bak"));
    EXPECT_FALSE(QFileInfo::exists(scratchPath("Armoire 0-0-mkvu.bak")));

    expectMessage("Sauver ce fichier ?", Answer::Cancel);
    // The change is still unsaved, so closing has to ask, and Cancel must keep the window open.
    EXPECT_FALSE(frame().closeAllWindows());
}

TEST_F(Saving, AFailedSaveKeepsTheNameTheChangesAndWritesNoCopy)
{
    TArmoire unwritable;
    // The folder "absent" is not created, so the file cannot be written.
    unwritable.FileName = scratchPath("absent/plan.mkvu");
    open(std::move(unwritable));
    addRail(8000);

    expectMessage("absent");
    run(Cmd::Save);
    EXPECT_TRUE(window().history().isModified());
    EXPECT_FALSE(QFileInfo::exists(scratchPath("absent/plan-0-mkvu.bak")));
}

TEST_F(Saving, AnUndoAcrossASaveAsKeepsTheNewName)
{
    open();
    addRail(8000);
    const QString path = scratchPath("renommée.mkvu");
    expectChooser(path);
    run(Cmd::SaveAs);
    run(Cmd::Undo);
    // The undo takes back the rail, but not the name: otherwise the next save would go to the
    // former file.
    EXPECT_EQ(cabinet().FileName, path);
    EXPECT_TRUE(cabinet().ListR.empty());
}

TEST_F(Saving, ASavedCabinetComesFirstInTheRecentFiles)
{
    for (const char* name : {"première.mkvu", "seconde.mkvu"}) {
        writeCabinet(everyKindCabinet(), scratchPath(name));
        ASSERT_TRUE(frame().files().open(scratchPath(name)));
    }
    // The second cabinet was opened last, so only the save can bring the first one to the head of
    // the list.
    frame().activate(*frame().windows().front());
    ASSERT_EQ(cabinet().FileName, scratchPath("première.mkvu"));
    addRail(8000);
    run(Cmd::Save);
    EXPECT_EQ(frame().files().recent().files().mid(0, 2),
              QStringList({scratchPath("première.mkvu"), scratchPath("seconde.mkvu")}));
}

TEST_F(Saving, UndoAfterDeletingFoliosBringsThemBack)
{
    open(everyKindCabinet());
    const QString before = savedText();
    {
        CabinetEdit edit(window(), "Supprimer des folios");
        SupprimerFolios(edit.document(), {1});
        edit.commit();
    }
    ASSERT_EQ(cabinet().folioCount(), 1);
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(Saving, ABackupOrASchematicModelIsSavedOverOnlyAfterAQuestion)
{
    for (const QString name : {"copie.bak", "modèle.kvm"}) {
        TArmoire stored;
        stored.FileName = scratchPath(name);
        const bool isModel = name.endsWith(".kvm");
        open(std::move(stored),
             {.type = isModel ? TTypeDuFichier::tfModeleKVM : TTypeDuFichier::tfModeleMKMO});
        addRail(8000);
        expectMessage("Poursuivre  ?", Answer::No);
        run(Cmd::Save);
        // The file was never written by the test, so its absence proves that the answer No stopped
        // the save.
        EXPECT_FALSE(QFileInfo::exists(scratchPath(name))) << name.toStdString();
        EXPECT_TRUE(window().history().isModified());
    }
}

TEST_F(Saving, SaveAsOfASchematicModelProposesATemplate)
{
    TArmoire model;
    model.FileName = scratchPath("modèle.kvm");
    open(std::move(model), {.type = TTypeDuFichier::tfModeleKVM});
    // The proposed path keeps the folder and base name and changes only .kvm to .mkmo; accepting
    // it also changes the window's file type.
    expectChooser(scratchPath("modèle.mkmo"));
    run(Cmd::SaveAs);
    EXPECT_EQ(window().TypeDuFichier(), TTypeDuFichier::tfModeleMKMO);
    EXPECT_TRUE(QFileInfo::exists(scratchPath("modèle.mkmo")));
}

TEST_F(Saving, TheAutosaveSavesAtEveryTickUnlessAskedToConfirmAChange)
{
    // With this option off, a tick saves without a question and without looking for changes.
    OptionsCourantes.Bak.SAuto = false;
    open();
    frame().autosave().TimerSauverFichierTimer();
    EXPECT_TRUE(QFileInfo::exists(scratchPath("essai.mkvu"))) << "even unchanged";

    // Removed so that the next tick's effect can be seen from the file alone.
    QFile::remove(scratchPath("essai.mkvu"));
    OptionsCourantes.Bak.SAuto = true;
    frame().autosave().TimerSauverFichierTimer();
    EXPECT_FALSE(QFileInfo::exists(scratchPath("essai.mkvu"))) << "nothing to ask about";
    // With the option on, only a change brings up the question, and Yes then writes the file.
    addRail(8000);
    expectMessage("Enregistrer automatiquement le fichier: ", Answer::Yes);
    frame().autosave().TimerSauverFichierTimer();
    EXPECT_TRUE(QFileInfo::exists(scratchPath("essai.mkvu")));
}

} // namespace quimbel::mokran
