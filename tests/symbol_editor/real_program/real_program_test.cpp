#include "real_plenor.h"

#include "core/foundation/files/named_file.h"
#include "core/model/symbol/symbol_file.h"
#include "support/foundation/private_display.h"
#include "support/foundation/test_environment.h"

#include <QImage>
#include <QProcess>

namespace quimbel::plenor {

namespace {

QString peerPath()
{
    return test::programPath("../tests/clipboard_peer");
}

} // namespace

TEST_F(RealPlenor, AnOutlineACircleAndAPinDrawnByTheMouseAreSavedInTheFile)
{
    const QString path = test::scratchPath("dessin.xsy");
    writeSymbolFile(sampleSymbol(), path);
    start(path);
    const QByteArray before = readNamedFile(path);

    choose(Cmd::NewOutline);
    clickModel({8400, 9200});
    clickModel({9600, 9600}, "ctrl"); // Ctrl keeps the segment level with its first corner.
    clickModel({9600, 9600}, {}, 3);  // A right click ends the chain.
    choose(Cmd::NewCircle);
    clickModel({11200, 9200});
    clickModel({12000, 10000}); // At 45°: the circle touches the row and column of the first.
    choose(Cmd::NewPin);
    ASSERT_TRUE(answer("broche")); // The pin dialog's OK.
    clickModel({12000, 11200});
    pressKeys("Escape");
    pressKeys("ctrl+s");
    // The dialog proposed number 1 at its first use, which the sample has already.
    ASSERT_TRUE(answer("Avertissement"));
    ASSERT_TRUE(test::waitUntil([&] { return readNamedFile(path) != before; }));

    const TSymbole saved = readSymbolFile(path);
    const TSymbole sample = sampleSymbol();
    ASSERT_EQ(saved.LCo.size(), sample.LCo.size() + 1);
    EXPECT_EQ(saved.LCo.back().A1, TPoint(8400, 9200));
    EXPECT_EQ(saved.LCo.back().A2, TPoint(9600, 9200));
    ASSERT_EQ(saved.LAr.size(), 1u);
    EXPECT_EQ(saved.LAr[0].Pos, TPoint(11600, 9600));
    EXPECT_EQ(saved.LAr[0].Rayon, 400);
    ASSERT_EQ(saved.LBr.size(), sample.LBr.size() + 1);
    EXPECT_EQ(saved.LBr.back().Pos, TPoint(12000, 11200));
    EXPECT_EQ(saved.LBr.back().Num, "1");
}

namespace {

/// Another program on the same display, reading or filling the system clipboard.
class ClipboardPeer {
public:
    ClipboardPeer() { peer_.setProcessEnvironment(test::onTestDisplay()); }
    ~ClipboardPeer()
    {
        peer_.kill();
        peer_.waitForFinished(test::displayPatienceMs);
    }

    /// The bytes of that format, once a program offers it.
    QByteArray read(const QString& format)
    {
        peer_.start(peerPath(), {"read", format});
        if (!peer_.waitForFinished(test::displayPatienceMs) || peer_.exitCode() != 0)
            return {};
        return peer_.readAllStandardOutput();
    }

    /// Holds that text on the clipboard until another program takes it.
    bool offer(const QString& text)
    {
        peer_.start(peerPath(), {"write", text});
        return peer_.waitForReadyRead(test::displayPatienceMs) &&
               peer_.readLine().trimmed() == "offered";
    }

private:
    QProcess peer_;
};

} // namespace

TEST_F(RealPlenor, APartCopiedReachesOtherProgramsAsAPictureOfATenthOfAMillimetreAPixel)
{
    const QString path = test::scratchPath("copie.xsy");
    writeSymbolFile(sampleSymbol(), path);
    start(path);
    pressKeys("ctrl+c");                     // "Copier une partie".
    dragModel({9000, 9000}, {11000, 11200}); // Both pins and the outline.

    ClipboardPeer other;
    const QImage picture = QImage::fromData(other.read("image/png"), "PNG");
    // 8 mm between the pins and the 2 mm line of the lower one.
    EXPECT_EQ(picture.size(), QSize(1, 100));
    EXPECT_TRUE(answer("Confirmation")); // "Cette partie est copiée".
}

TEST_F(RealPlenor, PastingAPartIgnoresWhatAnotherProgramPutOnTheClipboardSince)
{
    const QString path = test::scratchPath("collage.xsy");
    writeSymbolFile(sampleSymbol(), path);
    start(path);
    const QByteArray before = readNamedFile(path);
    pressKeys("ctrl+c");
    dragModel({9000, 9000}, {11000, 11200});
    ASSERT_TRUE(answer("Confirmation"));

    ClipboardPeer other;
    ASSERT_TRUE(other.offer("du texte d'un autre programme"));
    pressKeys("ctrl+v"); // "Coller la partie": the part, as Plenor keeps it.
    moveToModel({11600, 10400});
    clickModel({11600, 10400});
    pressKeys("Escape");
    pressKeys("ctrl+s");
    ASSERT_TRUE(answer("Avertissement")); // The copies' pin numbers repeat the originals'.
    ASSERT_TRUE(test::waitUntil([&] { return readNamedFile(path) != before; }));
    const TSymbole saved = readSymbolFile(path);
    EXPECT_EQ(saved.LBr.size(), 2 * sampleSymbol().LBr.size());
    EXPECT_EQ(saved.LCo.size(), 2 * sampleSymbol().LCo.size());
}

} // namespace quimbel::plenor
