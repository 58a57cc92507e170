/*
 * Tests the info bubble at two levels: first the functions that choose its lines and classify what
 * a line may open, then the bubble in the viewer window. A line can lead to a web page, to a
 * document or to nothing, and programs and scripts fall in the last group. In the window test,
 * clicks on the lines are compared with the launches recorded.
 */
#include "support/foundation/recorded_launches.h"
#include "support/widgets/modals.h"
#include "symbol_viewer/display/bubble_lines.h"
#include "symbol_viewer/display/info_bubble.h"
#include "viewer_test.h"

#include <QFile>

namespace quimbel::ombrix {
namespace {

using namespace test;

// The content is a shell script whatever the name, so notice.pdf counting as a document shows that
// the content does not decide. Only the suffix and the execute permission differ between the
// cases.
QString writeFile(const QString& name, bool executable = false)
{
    const QString path = scratchPath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\necho\n");
    file.close();
    if (executable)
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    return path;
}

TEST(BubbleLines, OpenOnlyWebPagesAndDocuments)
{
    const QString manual = writeFile("notice.pdf");
    struct Case {
        QString line;
        LineTarget::Kind kind;
    };
    // An address may follow other text on its line, and www alone is enough. Other schemes open
    // nothing, nor do a missing file, one without a suffix, or a text file marked executable.
    const Case cases[] = {
        {"Fiche : https://example.com/relais", LineTarget::webPage},
        {"http://example.com", LineTarget::webPage},
        {"www.example.com/relais", LineTarget::webPage},
        {"ftp://example.com/relais", LineTarget::nothing},
        {"javascript:alert(1)", LineTarget::nothing},
        {manual, LineTarget::document},
        {writeFile("installer.sh"), LineTarget::nothing},
        {writeFile("lancer.desktop"), LineTarget::nothing},
        {writeFile("outil.txt", true), LineTarget::nothing},
        {writeFile("script_sans_suffixe"), LineTarget::nothing},
        {scratchPath("absent.pdf"), LineTarget::nothing},
    };
    for (const Case& test : cases)
        EXPECT_EQ(lineTarget(test.line).kind, test.kind) << qPrintable(test.line);
    EXPECT_EQ(lineTarget("www.example.com").target, "https://www.example.com");
}

TEST(BubbleLines, TakeTheFirstEightValuesThatAreNotEmpty)
{
    TSymbole symbol;
    for (int field = 3; field <= 6; ++field)
        symbol.Champ[field].Text = QString("champ %1").arg(field);
    // Leaves a gap to be skipped. Nine values remain, plus one link more than fits: three fields,
    // three maker entries and four links make ten, so the two documents are cut after the eighth.
    symbol.Champ[4].Text.clear();
    symbol.RefConstr = {.Nom = "Fabricant", .Ref1 = "R1", .Ref2 = "R2"};
    symbol.LienExterne = {"https://a.example", "https://b.example", "/doc/un.pdf", "/doc/deux.pdf"};
    EXPECT_EQ(bubbleLines(symbol), QStringList({"champ 3", "champ 5", "champ 6", "Fabricant", "R1",
                                                "R2", "https://a.example", "https://b.example"}));
}

class Information : public ViewerTest {};

TEST_F(Information, ABubbleLineOpensAWebPageOrADocumentAfterConfirmation)
{
    TSymbole symbol = sampleCoil("KL");
    const QString manual = writeFile("notice relais.pdf");
    // The second link is empty and takes no line, so the address, the manual and the script follow
    // each other as LabIF3, LabIF4 and LabIF5.
    symbol.LienExterne = {"https://example.com/relais", {}, manual, writeFile("pose.sh")};
    TwoLibraries::store(OptionDossier.ZV_RepSym1, "Relais/relais lien", symbol);
    window.browser().select(1, "Relais", "relais lien");
    ASSERT_TRUE(ui.isShown("PanHint8Info"));
    EXPECT_EQ(ui.text("LabIF1"), "relais lien:");
    EXPECT_TRUE(ui.isShown("PanRect8Info"));

    RecordedLaunches launches;
    ui.click("LabIF3");
    // Only the document asks for confirmation. The web page before it opens without a question,
    // and the script after it opens nothing, which leaves two launches.
    expectMessage(manual, Answer::Yes);
    ui.click("LabIF4");
    ui.click("LabIF5");
    ASSERT_EQ(launches.opened.size(), 2);
    EXPECT_EQ(launches.opened[0].toString(), "https://example.com/relais");
    EXPECT_EQ(launches.opened[1].toLocalFile(), manual);
    EXPECT_TRUE(launches.started.isEmpty());
}

} // namespace
} // namespace quimbel::ombrix
