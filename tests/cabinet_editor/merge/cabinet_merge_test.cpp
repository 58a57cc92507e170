/*
 * Merges a small cabinet from disk into an open one and checks what comes along: folios, symbols
 * under new names, plate, scale and the picture file. The fixture writes the cabinet to be added
 * and its picture before each test; the test then opens a target, picks that file in the merge
 * dialog and accepts. Pictures are copied beside the target's own file, outside the undo history's
 * text, so they are checked on disk and leftovers are removed first.
 */
#include "core/foundation/files/text_file.h"
#include "core/foundation/journal/journal.h"
#include "core/model/cabinet/file/cabinet_file.h"
#include "support/cabinet_editor/mokran_test.h"
#include "support/foundation/test_environment.h"
#include "support/model/every_kind_cabinet.h"

#include <QDir>
#include <QImage>

namespace quimbel::mokran {
namespace {

using test::expectChooser;
using test::expectDialog;
using test::expectMessage;
using test::Ui;

/// One folio whose 40 symbols bear the names of the target's first folio, on a plate of its own
/// at half scale, with a picture kept in another folder.
class CabinetMerge : public MokranTest {
protected:
    // The steps build on each other: QImage::save creates no folder, so the folder comes first,
    // and the cabinet is written last, once its folio and picture entry are complete.
    CabinetMerge()
    {
        QDir().mkpath(pictureFolder);
        QImage(8, 8, QImage::Format_RGB32).save(picturePath);
        TArmoire added = largeCabinet(1);
        TFolioMK& folio = added.ListFo[0];
        folio.InitSupport(TNatureSupport::tsTolePerforee01);
        folio.Echelle = {0.5, "Echelle 1/2", 1, 2};
        TLogoQH& picture = added.ListLo.push_back(TLogoQH(0));
        picture.Fichier = picturePath;
        writeCabinet(added, addedPath);
    }

    // Members are initialised in the order of declaration, before the constructor's body runs;
    // picturePath needs pictureFolder, so this one must stay first.
    const QString pictureFolder = test::scratchPath("images");
    const QString picturePath = pictureFolder + "/plaque.png";
    const QString addedPath = test::scratchPath("ajout.mkvu");
};

TEST_F(CabinetMerge, UniqueNamesPlateAndScaleComeAlongAndOneUndoRemovesTheMerge)
{
    open(largeCabinet(2));
    const QString before = savedText();
    const QString copied = QFileInfo(cabinet().FileName).absolutePath() + "/plaque.png";
    // A copy left by an earlier run would make both existence checks below meaningless.
    QFile::remove(copied);
    expectDialog("Dlg180", [&](Ui& ui) {
        EXPECT_EQ(ui.window<QDialog>().windowTitle(), "Fusionner des armoires");
        expectMessage("Il faut sélectionner les armoiress à ajouter.");
        // With no cabinet in the list, OK is refused and the dialog stays open for the next steps.
        EXPECT_FALSE(ui.ok());
        expectChooser(addedPath);
        ui.click("BtnAjouter");
        EXPECT_EQ(ui.items("LBFusion"), QStringList{"ajout.mkvu: 1 folio, 40 symboles"});
        ui.click("RBs3").check("CBSupport").check("CBIm").gallery("cabinet_merge");
        expectDialog("Dlg173", [](Ui& preview) { preview.cancel(); });
        ui.click("BtnApercu");
        EXPECT_EQ(savedText(), before);
        EXPECT_FALSE(QFile::exists(copied)) << "the preview copies no file";
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::MergeCabinets);

    ASSERT_EQ(cabinet().folioCount(), 3);
    const TFolioMK& merged = cabinet().ListFo[2];
    EXPECT_EQ(merged.Support.Nature, TNatureSupport::tsTolePerforee01);
    EXPECT_EQ(merged.Echelle.Facteur, 0.5);
    // Names are folded first, so two that differ only in case count as one. The merge yields 2 ×
    // 40 + 40 = 120 symbols, and the set must be as large as the list.
    QSet<QString> names;
    for (const TSymbole& symbol : cabinet().ListS)
        names.insert(symbol.Nom().toCaseFolded());
    EXPECT_EQ(names.size(), cabinet().ListS.size()) << "every name is unique";
    EXPECT_EQ(cabinet().ListS.size(), 120);
    const QString page = journal().page();
    // The journal page is HTML, so the arrow and the apostrophe are accepted both escaped and
    // plain.
    EXPECT_TRUE(page.contains("K1.0--&gt; ") || page.contains("K1.0--> ")) << "renames journalled";
    EXPECT_TRUE(page.contains("Ajout de l'armoire") || page.contains("Ajout de l&#39;armoire"));
    EXPECT_TRUE(QFile::exists(copied)) << "the merge copies the picture";

    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(CabinetMerge, AnotherPictureOfTheSameNameIsReplacedOnlyWhenTheUserSaysSo)
{
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace);
        open(largeCabinet(1));
        const QString copied = QFileInfo(cabinet().FileName).absolutePath() + "/plaque.png";
        QFile::remove(copied);
        // A 4 × 4 picture against the fixture's 8 × 8 one: same name, different bytes, which is
        // what raises the question.
        QImage(4, 4, QImage::Format_RGB32).save(copied);
        const QByteArray other = readFile(copied);
        expectDialog("Dlg180", [&](Ui& ui) {
            expectChooser(addedPath);
            ui.click("BtnAjouter").check("CBIm");
            expectMessage("Un autre fichier de ce nom existe déjà.",
                          replace ? Answer::Yes : Answer::No);
            EXPECT_TRUE(ui.ok());
        });
        run(Cmd::MergeCabinets);
        // The merge is accepted with either answer; only the file on disk differs. Yes leaves the
        // bytes of the added picture, No leaves those read into `other`.
        EXPECT_EQ(readFile(copied) == readFile(picturePath), replace);
        EXPECT_EQ(readFile(copied) == other, !replace);
    }
}

} // namespace
} // namespace quimbel::mokran
