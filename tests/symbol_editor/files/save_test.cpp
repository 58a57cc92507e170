/*
 * Saves symbols through the window's saver and checks the questions asked, the file written and
 * the state left in the window. The expected messages are registered before the save, in the order
 * in which they appear. A No makes MenuFichierSauver return false with nothing written. The last
 * test goes the other way and opens a file whose content cannot be read.
 */
#include "core/editor/files/document_saver.h"
#include "core/foundation/files/text_file.h"
#include "core/model/symbol/symbol_file.h"
#include "support/foundation/test_environment.h"
#include "support/symbol_editor/plenor_test.h"

#include <QFile>

namespace quimbel::plenor {

namespace {

// Reads raw bytes, so a change of encoding or line ends would count as a difference too.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

} // namespace

using SymbolSave = PlenorTest;

TEST_F(SymbolSave, AFinishedSymbolSavesWithoutQuestionAndReadsBackEqual)
{
    open();
    ASSERT_TRUE(window().saver().MenuFichierSauver());
    const TSymbole read = readSymbolFile(window().fileName());
    EXPECT_EQ(read.LBr.size(), 2u);
    EXPECT_EQ(read.LCo.size(), 1u);
    EXPECT_EQ(read.Origine, (TPoint{10000, 10000}));
    EXPECT_EQ(read.Divers.Designator, "KM");
    EXPECT_FALSE(window().history().isModified());
}

TEST_F(SymbolSave, WarnsInOrderAndNoLeavesTheFileAsItWas)
{
    TSymbole symbol = sampleSymbol();
    symbol.LBr[1].Num = "1";
    symbol.LBr[1].Pos = {10050, 10850}; // Half a millimetre off the pitch.
    open(symbol);
    // Puts a known file on disk, so there is something that the refused save must leave alone.
    writeSymbolFile(symbol, window().fileName());
    const QByteArray before = bytesOf(window().fileName());

    test::expectMessage("2 broches de même numéro.\r( Numéro concerné: 1 )", Answer::Yes);
    test::expectMessage("Ce symbole comporte des broches hors pas ( 1 ).", Answer::No);
    {
        // The block ends the edit before the save starts. The committed change is what makes the
        // symbol modified, and its comment later shows which save reached the file.
        SymbolEdit edit(window(), "Marquer");
        edit.document().symbol().Divers.Commentaire = "changé";
        edit.commit();
    }
    EXPECT_FALSE(window().saver().MenuFichierSauver());
    EXPECT_EQ(bytesOf(window().fileName()), before);
    EXPECT_TRUE(window().history().isModified());

    // The same two questions come back, as the refused save corrected nothing; this time both are
    // answered Yes.
    test::expectMessage("2 broches de même numéro.", Answer::Yes);
    test::expectMessage("hors pas ( 1 )", Answer::Yes);
    EXPECT_TRUE(window().saver().MenuFichierSauver());
    EXPECT_EQ(readSymbolFile(window().fileName()).Divers.Commentaire, "changé");
}

TEST_F(SymbolSave, PinsAreCheckedOnTwentyFiveMilsWhenTheSnapIsInMils)
{
    TSymbole symbol = sampleSymbol();
    symbol.LBr[0].Pos = {0, 0};
    // In hundredths of a millimetre 37.5 mils is 95.25, rounded to 95. It is three steps of 12.5
    // mils but one and a half of 25, so the pin counts as off the pitch.
    symbol.LBr[1].Pos = {95, 0}; // 37.5 mils: on a 12.5 mils grid only.
    open(symbol);
    window().ChangerAccro(8);
    test::expectMessage("au pas de 100 mils, 50 mils, ou 25 mils.", Answer::No);
    EXPECT_FALSE(window().saver().MenuFichierSauver());
}

TEST_F(SymbolSave, ANewSymbolAsksEveryQuestionOfAnEmptyOne)
{
    run(Cmd::New);
    test::expectChooser(test::scratchPath("nouveau.xsy"));
    test::expectMessage("L'origine du symbole n'a pas été positionnée.", Answer::Yes);
    test::expectMessage("L'abréviation du symbole n'est pas définie", Answer::Yes);
    // This No comes last, after a path has been chosen and two questions accepted, and still stops
    // the whole save.
    test::expectMessage("Ce symbole ne comporte aucune broche.", Answer::No);
    EXPECT_FALSE(window().saver().MenuFichierSauver());
    // The name is taken only by a save that wrote the file.
    EXPECT_TRUE(window().isNewFile());
    EXPECT_EQ(window().fileName(), "Symbole 0");
}

TEST_F(SymbolSave, OutlinesOfNoLengthLeaveTheFileAndTheWindow)
{
    TSymbole dotted = sampleSymbol();
    // Start and end are the same point, so the length is zero. Both outlines must go from the file
    // and from the open symbol, leaving the one of the sample.
    dotted.LCo.emplace_back(TPoint{500, 500}, TPoint{500, 500});
    dotted.LCo.emplace_back(TPoint{900, 900}, TPoint{900, 900});
    open(dotted);
    test::expectMessage("Nombre de contours de longueur nulle supprimés: 2");
    ASSERT_TRUE(window().saver().MenuFichierSauver());
    EXPECT_EQ(readSymbolFile(window().fileName()).LCo.size(), 1u);
    EXPECT_EQ(symbol().LCo.size(), 1u);
}

TEST_F(SymbolSave, AFileThatCannotBeReadOpensNoWindow)
{
    const QString path = test::scratchPath("abime.xsy");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The section and end marks are in place, but the pin line holds no pin data, so the failure
    // lies in the content and not in a missing file.
    file.write("\xa4#Broche\xa4\nabc\xb7\n\xa4#FIN\xa4\n");
    // Closing flushes the bytes to disk before the file is opened again by its path.
    file.close();
    test::expectMessage("abime.xsy");
    frame().files().open(path);
    EXPECT_EQ(frame().activeChild(), nullptr);
}

} // namespace quimbel::plenor
