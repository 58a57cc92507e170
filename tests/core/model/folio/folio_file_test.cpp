/*
 * Feeds folio text through the reader and the writer and checks both directions. foliosOf parses a
 * text under a given format version and textOf writes folios back, so a test can compare loaded
 * fields or whole texts. The sections are separate fragments that tests join to a head and closing
 * marks, which lets them change the version, leave a folio out or spoil a value.
 */
#include "core/model/folio/folio_file.h"
#include "core/model/folio/frame_marks.h"
#include "support/foundation/test_environment.h"

#include <gtest/gtest.h>

namespace quimbel {

namespace {

const QString plainFolioSections = R"(¤#Autre¤
42000·29700·41300·29400·100·200·300·400·2·0·Puissance Ω·1·1·510·520·530·540·1·1·12A·0·
1·0·600·2000·1·1·Arial·250·0·255·1·0·5·0·0·1·0·0·0·
0·1·700·1500·0·0·Arial·300·90·0·0·128·10·1·0·1·0·1·0·
¤#CartoucheTexte¤
1000·28000·Dupont·Client·0·0·Arial·300·0·0·0·-1·0·0··0··0·
¤#CartoucheDessinDst¤
900·27000·41000·29000·0·0·0·20·0·0·1·0·0·0·
¤#CartoucheLogo¤
10·20·400·300·C:\Plans\a.png·1·1333·0·0·
¤#VueFolio¤
1·
10·20·2·
30·40·4·
0·0·1·
0·0·1·
¤#VerrouFolio¤
1·0·0·0·0·1·0·0·0·
)";
// Kept apart from the plain sections because the tests that load version 1 text build blocks
// without these.
const QString backgroundSections = R"(¤#InfoRevision¤
Anne·Luc·Éva·0·
¤#DxfDwgAP¤
1·C:\Plans\fond.dwg·Plan·2·2·100·200·2·1·0·0·0·Murs·Cotes·
¤#SymboleSupportFolioRec0_1¤
2·1·Rose des vents·1000·2000·0·
)";

TListFolioZV foliosOf(const QString& text, int version)
{
    const TStringListFile file(text);
    TListFolioZV folios;
    readFolios(file.root(), version, folios);
    return folios;
}

QString textOf(const TListFolioZV& folios)
{
    DocumentWriter writer;
    writeFolios(writer, folios);
    writer.end();
    // The expected literals end their lines with \n alone, so carriage returns must go before
    // texts are compared.
    return QString(writer.text()).remove('\r');
}

const QString oneFolioHead = "¤#NombreFolio¤\n1·\n¤#Folio·0¤\n";

} // namespace

TEST(FolioFile, EveryFieldIsReadAndWrittenAgain)
{
    const QString text = oneFolioHead + plainFolioSections + backgroundSections;
    const TListFolioZV folios = foliosOf(text + "¤#FIN¤\n¤#FIN¤\n", 2);
    const TFolio& folio = folios[0];
    EXPECT_EQ(folio.Page(),
              (TPage{42000, 29700, 100, 200, 300, 400, TPrinterOrientation::poLandscape}));
    // With the sheet starting at 400, the margins 530, 510, 540 and 520 give 400+530=930,
    // 400+510=910, 400+42000-540=41860 and 400+29700-520=29580.
    EXPECT_EQ(folio.frameBox(), (TTaille{930, 910, 41860, 29580}));
    // The right edge 41860 less the 700 stored in the second band's row.
    EXPECT_EQ(folio.CH.Debut, 41160);
    EXPECT_EQ(folio.TexteCartouche("Client"), "Dupont");
    EXPECT_EQ(folio.Vue.Old[0], (TVue{30, 40, 4}));
    EXPECT_TRUE(folio.Verrou.Supprimer.Dessin);
    EXPECT_EQ(folio.DxfDwgAP.CalqueVisible.Liste, (QStringList{"Murs", "Cotes"}));
    EXPECT_EQ(folio.TexteChampDynDxfDwgAP(43), "C:\\Plans\\");
    EXPECT_EQ(folio.SymboleSupport[0].Y, 2000);
    // Only the leading part is compared, because the writer goes on to add the closing marks that
    // text lacks.
    EXPECT_EQ(textOf(folios).left(text.size()), text);
}

TEST(FolioFile, BlocksHoldTheirSymbolsAndCloseTwice)
{
    TListFolioZV folios;
    // Filled through the returned reference at once, since the later insertion at 0 moves this
    // folio to index 1.
    folios.insertNew(0, "Commande", "02", twoBands)
        .SymboleSupport[2]
        .Symbole.LCo.push_back({{}, {9, 9}});
    folios[0].LCartoucheDst.push_back({0, TDessinSansTexte::dst_lign, {5, 5}, {5, 5}});
    folios.insertNew(0, "Garde", "01", noFrame);

    const QString text = textOf(folios);
    EXPECT_TRUE(text.contains("¤#FIN¤\n¤#FIN¤\n¤#Folio·1¤\n"));
    // The folio index counts from 0 and the support from 1, so SymboleSupport[2] of folio 1 is
    // written as 1_3.
    EXPECT_TRUE(text.contains("¤#SymboleSupportFolioSym1_3¤"));
    // The line added above has both ends at the same point and leaves no section behind.
    EXPECT_FALSE(text.contains("#CartoucheDessinDst"));

    const TListFolioZV read = foliosOf(text, 2);
    ASSERT_EQ(read.size(), 2);
    EXPECT_TRUE(read[0].SymboleSupport[2].Symbole.IsVide());
    EXPECT_EQ(read[1].SymboleSupport[2].Symbole.LCo.size(), 1u);
    EXPECT_EQ(textOf(read), text);
}

TEST(FolioFile, FirstVersionBlocksLoadAndAMissingOneIsSkipped)
{
    const QString block = plainFolioSections + "¤#FIN¤\n";
    // The head announces three folios but block 1 is absent. Block 2 therefore loads at index 1,
    // and its order and title block texts must carry 1 instead of 2.
    const auto folios =
        foliosOf("¤#NombreFolio¤\n3·\n¤#Folio·0¤\n" + block + "¤#Folio·2¤\n" + block, 1);
    ASSERT_EQ(folios.size(), 2);
    EXPECT_EQ(folios[1].Ordre, 1);
    EXPECT_EQ(folios[1].LCartoucheTex[0].Folio, 1);
    EXPECT_EQ(folios[1].SymboleSupportLibre(), 0);
}

TEST(FolioFile, AbsurdValuesAreMendedOrRefused)
{
    QString text = oneFolioHead + plainFolioSections;
    // A huge width with a zero division would ask for endless marks, so the division comes back as
    // 10 and the mark count stays bounded. A zero zoom becomes 1.
    text.replace("42000·", "2000000000·")
        .replace("600·2000·", "600·0·")
        .replace("10·20·2·", "1·2·0·");
    const TListFolioZV folios = foliosOf(text, 1);
    EXPECT_EQ(folios[0].CH.DimA, 10);
    EXPECT_EQ(folios[0].Vue.Act.Zoom, 1);
    EXPECT_LT(frameMarks(folios[0]).LTex.size(), 10'000u);
    // The largest int is refused, although 2000000000 still loaded above.
    EXPECT_THROW(foliosOf(text.replace("2000000000·", "2147483647·"), 1), FormatError);
    EXPECT_THROW(foliosOf(oneFolioHead + "¤#Autre¤\n21000·29700·\n", 2), FormatError);
}

} // namespace quimbel
