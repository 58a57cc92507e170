/*
 * Checks that a symbol survives the way from text to memory and back, and that symbol files are
 * found, named and refused as expected. One full record serves as the reference: tests parse it,
 * write it again, or swap a fragment of it to imitate an older or damaged file. Files go to a
 * scratch library with the folder Relais, since folder and file name become part of the symbol
 * when it is read. Two stored UTF-16 files cover input that the writer under test did not produce.
 */
#include "core/model/symbol/symbol_file.h"
#include "core/model/symbol/symbol_library.h"
#include "support/foundation/test_environment.h"
#include "support/model/sample_symbols.h"

#include <gmock/gmock.h>

#include <QDir>

namespace quimbel {

namespace {

/// Every section, written by hand from the format.
const QString fullRecord = QString(R"(¤#Autre¤
800·400·
1250·Relais·KA·Relais à 4 contacts·KA·1·0·1·3·1·8·81·-90·0·
KA1·400·1100·1·6·Arial·300·90·255·1·0·
24 Ω·400·1400·1·0·Tahoma·250·0·0·0·0·
#1#DESCRIPTION·400·1700·0·0·Arial·300·0·0·0·0·
·400·2000·0·0·Arial·300·0·0·0·0·
·400·2300·0·0·Arial·300·0·0·0·0·
·400·2600·0·0·Arial·300·0·0·0·0·
·400·2900·0·0·Arial·300·0·0·0·0·
huit·400·3200·0·2·Arial·300·0·0·0·0·
¤#Contour¤
0·0·100·200·20·0·16711680·0·0·
¤#Arc¤
50·60·70·0·180·20·2·255·0·0·1·65280·0·0·
¤#Bezier¤
0·0·0·300·300·100·0·200·300·0·200·1·200·20·0·0·0·0·
¤#ZoneDessin¤
255·0·0·3·20·0·0·0·100·0·0·100·0·0·255·0·0·
¤#FondUni¤
12632256·0·0·3·20·0·0·0·500·0·0·500·0·0·12632256·0·0·
¤#Broche¤
A1·10·20·30·40·50·60·Arial·200·90·0·0·Tahoma·250·0·255·2·4·3·Bobine·400·2·1·2·1·0·
¤#MDessin¤
1·5·6·200·300·ab·0·0·0·
¤#TexteSym¤
7·8·Texte·Libellé·3·0·Arial·400·0·0·0·-1·0·0··0··0·
¤#Porte¤
1·2·-1·-1·-1·-1·-1·-1·-1·-1·-1·-1·-1·-1·-1·-1·-1·-1·-1·20·0·
¤#Sorvig¤
R<nom> %a·
%a·Résistance·10k·0·
¤#RefCroise¤
7·1·-1·0·0·1200·2400·Repos·Travail·29·7·Arial·200·0·0·0·0·10·0·0·1·0·1·0·0·1·0·0·
Relais·contact NO·0·8·2·( 03 - B )·1·2·1·0·1·13-14·0·B4·0·2·21-22·5·B5·0·
Relais·contact NC·1·0·-1··0·0·0·0·
¤#Contacts¤
2·95-96·1·C2·0·
¤#RefNewBaseData¤
RELAIS·KA12·1·0·
¤#RefConstructeur¤
Fabricant·R1·R2··0·
¤#LienInternet¤
www.a.example·www.b.example·a.pdf·b.pdf·0·
¤#VueArmoire¤
B2·400·800·1·0·Arial·200·0·0·0·0·
Armoire·Relais 4·0·1·12·1·02·KA·RELAIS·KA12·2·45x80·1·2·3·4·0·
¤#VersionSymbole¤
2·5·Électrotechnique·3·0·
¤#AuteurSymbole¤
Martin·Atelier·01/02/2026·1.1·0·
¤#ImageSVG¤
1·10·20·300·400·1·0·1235·logo.svg·0·
<svg xmlns="http://www.w3.org/2000/svg">
</svg>
¤#FIN¤
)")
                               .replace("\n", "\r\n");

// Parses the sections alone, so the text needs no file header and the symbol gets no name from a
// path.
TSymbole parsedRecord(const QString& text)
{
    const TStringListFile file(text);
    return readSymbol(file.root());
}

QString recordOf(const TSymbole& symbol)
{
    DocumentWriter writer;
    writeSymbol(writer, symbol);
    return writer.text();
}

// The check on `before` matters: if the fragment no longer occurred in the record, the replacement
// would do nothing and the test would run on an unchanged text. Each occurrence is replaced, so
// the fragment must be long enough to be unique.
QString recordWith(const QString& before, const QString& after)
{
    EXPECT_TRUE(fullRecord.contains(before));
    return QString(fullRecord).replace(before, after);
}

// Creates the folder first, so that callers can write to the returned path at once.
QString libraryFile(const QString& name)
{
    QDir().mkpath(test::scratchPath("lib/Relais"));
    return test::scratchPath("lib/Relais/" + name);
}

} // namespace

TEST(SymbolFile, EachFieldLandsInItsMemberAndIsWrittenBack)
{
    const TSymbole symbol = parsedRecord(fullRecord);
    // A round trip alone would miss two fields that are swapped in both reading and writing. The
    // member checks that follow close that gap.
    EXPECT_EQ(recordOf(symbol), fullRecord);

    EXPECT_EQ(symbol.Folio, 3);
    EXPECT_EQ(symbol.Divers.PorteActive, 1);
    EXPECT_EQ(symbol.Divers.Special, TSpecialQH::sCI_QH);
    EXPECT_FALSE(symbol.Divers.AfficherNomBroche);
    // The stored colour 255 is red, because red takes the lowest byte.
    EXPECT_EQ(symbol.Champ[1], (TChamp{"KA1", {400, 1100}, true, {"Arial", 300, 90, clRed, 1}, 6}));

    const TBroche& pin = symbol.LBr.at(0);
    // Name and number have their own position and font in the same line. The values differ, so a
    // mix-up between the two would show.
    EXPECT_EQ(pin.PosNum, (TPoint{50, 60}));
    EXPECT_EQ(pin.PoliceNum.Nom, "Tahoma");
    EXPECT_EQ(std::tuple(pin.Genre, pin.Sens, pin.TypeF, pin.TypeE, pin.TypeT),
              std::tuple(TGenreBroche::alim, TSens::gauche, TTypeBrocheF::neutre,
                         TTypeBrocheE::analogique, TTypeBrocheT::ttl));

    EXPECT_EQ(symbol.RefCroise.Tableau.NC, "Repos");
    EXPECT_EQ(symbol.RefCroise.Tableau.AffP, (TSetAffPosition{rFo, rHo, rPa, rBo}));
    EXPECT_EQ(symbol.RefCroise.Affichage, TAffRefCroise::aTableau);
    EXPECT_TRUE(symbol.RefCroise.Contact.Afficher);
    EXPECT_EQ(symbol.LRe.at(0).Contacts.LCt.at(1),
              (TContact{TPosRefCroise::pNC, "21-22", 5, "B5"}));
    // The record has two entries, and the first alone holds a placed slave.
    EXPECT_EQ(symbol.NbRefCroisePlace(), 1);

    EXPECT_EQ(symbol.VueArmoire.Rail.ID, 12);
    EXPECT_EQ(symbol.VueArmoire.Dimension.Marge, (TMarge{.H = 1, .B = 2, .D = 3, .G = 4}));
    // The ratio is stored in thousandths as a whole number: 1235 is read as 1.235.
    EXPECT_DOUBLE_EQ(symbol.ImageSVG.Prop_Ori, 1.235);
    EXPECT_TRUE(symbol.HasImageSVGVisible());
}

TEST(SymbolFile, OlderLinesLoad)
{
    // The shortened line ends before the orientation, which then becomes 0, and a stored Taille of
    // 0 is read as 4.
    const TDivers data = parsedRecord(recordWith("·1·8·81·-90·0·", "·1·0·81·")).Divers;
    EXPECT_EQ(data.Orientation, 0);
    EXPECT_EQ(data.Taille, 4);

    // The line loses its last two fields. It still loads, but Contact.Afficher, true in the full
    // record, comes back false.
    const TSymbole shortLinks =
        parsedRecord(recordWith("·1·0·0·1·0·0·\r\nRelais", "·1·0·0·1·\r\nRelais"));
    EXPECT_FALSE(shortLinks.RefCroise.Contact.Afficher);
    // A decimal comma is accepted as well.
    EXPECT_DOUBLE_EQ(
        parsedRecord(recordWith("·2·45x80", "·0,5·45x80")).VueArmoire.Dimension.Echelle, 0.5);

    // Products from both sections end up in one list, those of RefBaseData first although that
    // section comes second here. The line without a first field adds nothing, and without an Autre
    // section the name stays at its default. Bare line feeds are enough to separate lines.
    const TSymbole old = parsedRecord("¤#RefNewBaseData¤\nB·2·3·0·\n¤#RefBaseData¤\nA·1·\n·X·\n");
    EXPECT_EQ(old.LPd, (TListNewProduitData{{"A", "1", 1}, {"B", "2", 1}}));
    EXPECT_EQ(old.Nom(), "Nom");
}

TEST(SymbolFile, ANewSymbolWritesOnlyTheSectionsThatAreAlwaysThere)
{
    const QStringList lines = recordOf(TSymbole()).split("\r\n");
    // Headers are the lines that contain the section sign. Sections for drawings, pins and the
    // like are absent because their lists are empty.
    EXPECT_EQ(lines.filter("¤").join(QString()),
              "¤#Autre¤¤#RefCroise¤¤#RefConstructeur¤¤#LienInternet¤¤#VueArmoire¤"
              "¤#VersionSymbole¤¤#AuteurSymbole¤¤#FIN¤");
    EXPECT_EQ(lines[2], "100····Abr.·1·1·1·0·0·4·0·0·0·");
    EXPECT_EQ(lines[4], "Valeur·400·1400·1·0·Arial·300·0·0·0·0·");
}

TEST(SymbolFile, ATextOfTheImageCannotEndTheRecord)
{
    TSymbole symbol = parsedRecord(fullRecord);
    // The end marker stands on a line of its own inside the image, where a plain copy would cut
    // the record short and lose the closing tag.
    symbol.ImageSVG.SVG = "<svg><text>\r\n¤#FIN¤\r\n</text></svg>";
    EXPECT_TRUE(parsedRecord(recordOf(symbol)).ImageSVG.SVG.endsWith("</svg>"));
}

TEST(SymbolFile, IsNamedAfterItsPathInEitherEncoding)
{
    TSymbole expected = parsedRecord(fullRecord);
    // The record itself says KA; the path wins. The extra dot in the name shows that just the
    // final extension is removed.
    expected.Divers.Fichier = {"Relais", "KA 2.b"};
    const QString path = libraryFile("KA 2.b.xsy");
    for (const TextEncoding encoding : {TextEncoding::Utf8, TextEncoding::Utf16}) {
        writeSymbolFile(parsedRecord(fullRecord), path, encoding);
        EXPECT_EQ(EncodageFichier(path), encoding);
        EXPECT_TRUE(readTextFile(path).startsWith("<< Symbole Lurvex & Zarvel>>\r\n¤#Version¤"));
        EXPECT_TRUE(readSymbolFile(path) == expected);
    }

    // This way of writing drops the cross-reference entries and the master or slave role, unlike
    // writeSymbolFile above.
    EcrireFichierDepuisSymbole(expected, path);
    EXPECT_TRUE(readSymbolFile(path).IsNiMaitreNiEsclave());
    EXPECT_TRUE(readSymbolFile(path).LRe.empty());

    AffecterPathName(expected, "C:\\Lib\\Moteurs\\M.xsy");
    EXPECT_EQ(expected.PathName(), "Moteurs\\M");
    // Without a folder the category is empty, but the separator stays.
    AffecterPathName(expected, "M.xsy");
    EXPECT_EQ(expected.PathName(), "\\M");
}

TEST(SymbolFile, HandWrittenUtf16FilesLoadAndAreWrittenAgainLineForLine)
{
    const QString stored = test::sourcePath("core/model/symbol/Relais/KA.xsy");
    ASSERT_EQ(EncodageFichier(stored), TextEncoding::Utf16);
    const TSymbole symbol = readSymbolFile(stored);
    EXPECT_TRUE(symbol == parsedRecord(fullRecord));

    const QString rewritten = libraryFile("KA.xsy");
    writeSymbolFile(symbol, rewritten, TextEncoding::Utf16);
    EXPECT_EQ(EncodageFichier(rewritten), TextEncoding::Utf16);
    // The comparison starts at the first section, because the header before it may differ between
    // the two files.
    const auto record = [](const QString& path) {
        const QString text = readTextFile(path);
        return text.sliced(text.indexOf("¤#Autre¤")).split("\r\n");
    };
    EXPECT_EQ(record(rewritten), record(stored));
}

TEST(SymbolFile, AHandWrittenFileOfAnEarlyVersionLoadsWithItsDefaults)
{
    const QString stored = test::sourcePath("core/model/symbol/Relais/KA ancien.xsy");
    ASSERT_EQ(EncodageFichier(stored), TextEncoding::Utf16BigEndian);
    const TSymbole symbol = readSymbolFile(stored);
    EXPECT_EQ(symbol.Nom(), "KA1");
    EXPECT_EQ(symbol.Champ[2].Text, "24 Ω");
    // The same defaults as for the older lines above: orientation 0 and Taille 4.
    EXPECT_EQ(std::pair(symbol.Divers.Orientation, symbol.Divers.Taille), std::pair(0, 4));
    ASSERT_EQ(symbol.LAr.size(), 1U);
    EXPECT_EQ(symbol.LAr[0].Rayon, 500);
    ASSERT_EQ(symbol.LZo.size(), 1U);
    EXPECT_EQ(symbol.LZo[0].LPt, (TListPoint{{5, 6}}));
    EXPECT_FALSE(symbol.RefCroise.Contact.Afficher);
    EXPECT_EQ(symbol.LPd, (TListNewProduitData{{"RELAIS", "KA12", 1}}));
    // The defaults filled in while loading must hold when the symbol is written in the current
    // form and read again.
    EXPECT_TRUE(parsedRecord(recordOf(symbol)) == symbol);
}

TEST(SymbolFile, SeesWhatAnotherProgramWrote)
{
    const QString path = libraryFile("KA.xsy");
    writeTextFile(path, fullRecord, TextEncoding::Utf8);
    EXPECT_EQ(readSymbolFile(path).Nom(), "KA1");
    // The same path gets new content between two reads, so a result kept from the first read must
    // not be returned for the second. Once the file is gone, reading has to fail despite the
    // earlier successes.
    writeTextFile(path, recordWith("KA1·400", "KA123·400"), TextEncoding::Utf8);
    EXPECT_EQ(readSymbolFile(path).Nom(), "KA123");
    QFile::remove(path);
    EXPECT_THROW(readSymbolFile(path), Error);
}

TEST(SymbolFile, DamageIsAnErrorThatNamesTheFile)
{
    // The cases are a record cut off in the middle, a letter for a number, an unknown code, a pin
    // line that ends early, a count of 2000000000 where three points follow, a foreign format and
    // an empty file. The huge count must end in an error before it drives an allocation or a loop.
    const QStringList damaged{
        fullRecord.left(fullRecord.indexOf("huit")),
        recordWith("800·400·", "800·x·"),
        recordWith("·81·-90·", "·85·-90·"),
        recordWith("·4·3·Bobine·400·2·1·2·1·0·", "·4·3·"),
        recordWith("255·0·0·3·20", "255·0·0·2000000000·20"),
        "GIF89a, not a symbol",
        "",
    };
    for (int index = 0; index < damaged.size(); ++index) {
        const QString path = libraryFile(QString("bad%1.xsy").arg(index));
        writeTextFile(path, damaged[index], TextEncoding::Utf8);
        // The message has to contain the path, so that a user with many symbols can tell which
        // file failed.
        EXPECT_THAT([&] { readSymbolFile(path); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr(path.toStdString())));
    }
}

TEST(SymbolLibrary, StoredNamesIgnoreCaseAndStayInsideTheLibrary)
{
    writeSymbolFile(sampleCoil("KM"), libraryFile("Bobine.xsy"));
    // This file really exists one level above the library. The lookups below are thus refused for
    // leaving the library and not for a missing file.
    writeSymbolFile(sampleCoil("KM"), test::scratchPath("outside.xsy"));
    // The first folder does not exist; the search has to pass over it and go on to the second.
    const QStringList libraries{test::scratchPath("none"), test::scratchPath("lib")};

    EXPECT_EQ(findSymbolFile(libraries, "RELAIS\\bobine"), libraryFile("Bobine.xsy"));
    EXPECT_FALSE(findSymbolFile(libraries, "..\\outside"));
    EXPECT_FALSE(findSymbolFile(libraries, "Relais\\../../outside"));
    EXPECT_FALSE(findSymbolFile(libraries, test::scratchPath("outside")));

    QString message;
    EXPECT_TRUE(VerifierPresenceFichierSymbole(TSoft::HP, "a\\b"));
    EXPECT_FALSE(VerifierPresenceFichierSymbole(TSoft::ZV, "a\\b", &message));
    EXPECT_TRUE(message.startsWith("a\\b.xsy dans: \r\r"));
    // Three separators mean that the message lists four places.
    EXPECT_EQ(message.count("\rou\r"), 3);
}

} // namespace quimbel
