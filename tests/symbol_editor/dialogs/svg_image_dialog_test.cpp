/*
 * Exercises the SVG picture dialog Dlg27 and the functions that encode, decode and measure SVG
 * text. The dialog tests load a small picture written by the fixture, or first clear the symbol's
 * picture where they need a symbol without one. They compare what is shown while the dialog is
 * open with what remains after OK or Cancel. The encoding tests need no window and work on text
 * alone.
 */
#include "object_dialog_test.h"

#include "core/widgets/controls/page_control.h"
#include "symbol_editor/dialogs/objects/svg_file.h"

#include <QFile>
#include <QTemporaryDir>

namespace quimbel::plenor {

class SvgImageDialog : public ObjectDialogTest {
protected:
    /// A picture 200 units wide and 100 high: 20 by 10 mm.
    QString wideSvg()
    {
        const QString path = folder_.filePath("large.svg");
        // The file is flushed and closed when this object goes out of scope on return, before the
        // chooser hands the path to the dialog.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">)"
                   R"(<rect width="200" height="100" style="fill:red;stroke:blue"/></svg>)");
        return path;
    }

    // The folder is deleted together with this object, so as a member it keeps the paths from
    // wideSvg valid for the whole test. A local one would be gone before the dialog loads the
    // picture.
    QTemporaryDir folder_;
};

TEST_F(SvgImageDialog, AChosenFileIsTenthsOfAMillimetreAndKeepsItsProportions)
{
    window().documentWithoutUndo().symbol().ImageSVG = {};
    const QString path = wideSvg();
    test::expectDialog("Dlg27", [&](test::Ui& ui) {
        test::expectChooser(path);
        ui.click("SBtn3");
        EXPECT_EQ(ui.text("LabF"), "large.svg");
        EXPECT_EQ(ui.text("LabProp"), "( 2.00 )");
        EXPECT_EQ(ui.text("SN3"), "20");
        // The 200 units of the file make 20 mm, stored as 2000 hundredths of a millimetre.
        EXPECT_EQ(symbol().ImageSVG.L, 2000); // Shown in the window at once.
        // One click takes the width from 20 to 21 mm. The height follows at the ratio of 2.00, so
        // 21 / 2 = 10.5, and OK stores 2100 by 1050.
        ui.click("SB11");
        EXPECT_EQ(ui.text("SN4"), "10.5");
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::SvgImage);
    const TImageSVG& image = symbol().ImageSVG;
    EXPECT_TRUE(image.Present);
    EXPECT_EQ(image.L, 2100);
    EXPECT_EQ(image.H, 1050);
    EXPECT_DOUBLE_EQ(image.Prop_Ori, 2.0);
    EXPECT_EQ(window().history().undoCount(), 1);
}

TEST_F(SvgImageDialog, CancelGivesBackThePictureOfTheOpeningOrNone)
{
    const QString before = savedText();
    test::expectDialog("Dlg27", [](test::Ui& ui) {
        ui.click("SBtn4").click("BitBtnAp");
        ui.cancel();
    });
    EXPECT_FALSE(edit(SymbolObjectKind::SvgImage));
    EXPECT_EQ(savedText(), before);
    EXPECT_TRUE(symbol().HasImageSVGVisible());

    // The second half starts without a picture, so cancelling has to remove the loaded one
    // altogether. The text to compare with is taken after the clearing, not before.
    window().documentWithoutUndo().symbol().ImageSVG = {};
    const QString empty = savedText();
    const QString path = wideSvg();
    test::expectDialog("Dlg27", [&](test::Ui& ui) {
        test::expectChooser(path);
        ui.click("SBtn3").click("BitBtnAp");
        ui.cancel();
    });
    run(Cmd::SvgImage);
    EXPECT_FALSE(symbol().ImageSVG.Present);
    EXPECT_EQ(savedText(), empty);
}

TEST_F(SvgImageDialog, WithoutAPictureOkSaysSoAndSavingHasNothingToSave)
{
    window().documentWithoutUndo().symbol().ImageSVG = {};
    test::expectDialog("Dlg27", [](test::Ui& ui) {
        // Each button has its own message: BitBtn4 has nothing to save, and OK reports the missing
        // picture but still closes the dialog.
        test::expectMessage("Aucune image SVG présente dans ce symbole.");
        ui.click("BitBtn4");
        test::expectMessage("Aucune image SVG n'est donc présente dans ce symbole.");
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::SvgImage);
    EXPECT_FALSE(symbol().ImageSVG.Present);
}

TEST_F(SvgImageDialog, PlacingPutsTheSymbolsOriginAndFieldsByThePicture)
{
    const QString path = wideSvg();
    test::expectDialog("Dlg27", [&](test::Ui& ui) {
        test::expectChooser(path);
        ui.click("SBtn3");
        ui.get<TJppPageControl>("JPP").setCurrentIndex(3);
        ui.check("CBPos").click("RBPos1").check("CB100").check("CB110");
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::SvgImage);
    EXPECT_EQ(symbol().ImageSVG.Pos, (TPoint{0, 0}));
    // The picture lies at {0, 0} and measures 2000 by 1000, so {1000, 500} is its centre. The
    // field stands 400 beyond its right edge: 2000 + 400 = 2400.
    EXPECT_EQ(symbol().Origine, (TPoint{1000, 500}));
    EXPECT_EQ(symbol().Champ[1].Pos, (TPoint{2400, 400}));
}

// One case: the declaration put before the body, the encoding asked for, and the encoding name
// expected in the text read back.
struct Encoded {
    QString declaration;
    TextEncoding encoding;
    QByteArray head; ///< What the file starts with.
    QString declared;
};

TEST(SvgFile, ASavedPictureIsWrittenInTheEncodingItsDeclarationNames)
{
    const QString body = R"(<svg xmlns="http://www.w3.org/2000/svg"><text>Résistance</text></svg>)";
    // For Utf8, a declared ISO-8859-1 is kept, while UTF-16 and an unknown name become UTF-8. For
    // Utf16, the declaration is changed to UTF-16 and the file gets a byte order mark.
    const Encoded cases[] = {
        {R"(<?xml version="1.0" encoding="ISO-8859-1"?>)", TextEncoding::Utf8, "<?xml",
         "ISO-8859-1"},
        {R"(<?xml version="1.0" encoding="UTF-8"?>)", TextEncoding::Utf16, "\xff\xfe", "UTF-16"},
        {R"(<?xml version="1.0" encoding="UTF-16"?>)", TextEncoding::Utf8, "<?xml", "UTF-8"},
        {R"(<?xml version="1.0" encoding="x-unknown"?>)", TextEncoding::Utf8, "<?xml", "UTF-8"},
        {{}, TextEncoding::Utf8, "<svg", {}},
    };
    for (const Encoded& test : cases) {
        const QByteArray bytes = encodeSvg(test.declaration + body, test.encoding);
        EXPECT_TRUE(bytes.startsWith(test.head)) << test.declaration.toStdString();
        const QString back = decodeSvg(bytes);
        // Only the end is compared, as the declaration in front may have been rewritten.
        EXPECT_TRUE(back.endsWith(body)) << test.declaration.toStdString();
        const QString declared =
            test.declared.isEmpty() ? QString() : "encoding=\"" + test.declared;
        EXPECT_TRUE(back.contains(declared)) << back.toStdString();
    }
    // In ISO-8859-1 é is the single byte e9; UTF-8 would write it as c3 a9.
    EXPECT_TRUE(
        encodeSvg(cases[0].declaration + body, TextEncoding::Utf8).contains("R\xe9sistance"));
}

TEST(SvgFile, ComplexityCountsElementsAttributesAndStyleEntries)
{
    // Three elements, one attribute on svg, two on rect and two entries in its style make 8.
    EXPECT_EQ(svgComplexity(R"(<svg a="1"><g/><rect style="fill:red;stroke:blue" x="0"/></svg>)"),
              3 + 1 + 2 + 2);
}

} // namespace quimbel::plenor
