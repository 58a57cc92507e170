/*
 * Runs the commands of the viewer's symbol menu, the print button and the extra folder button, and
 * checks what they leave behind: files, launched addresses, a PDF, a saved picture, a remembered
 * folder. A test first selects a symbol or folder in the browser, then registers the expected
 * message or chooser, and only then triggers the command, since the answer must be ready when the
 * dialog appears. RecordedLaunches collects what would be opened or started.
 */
#include "core/editor/library/library_browser.h"
#include "core/widgets/printer/printer.h"
#include "support/foundation/pdf_tools.h"
#include "support/foundation/recorded_launches.h"
#include "support/widgets/modals.h"
#include "viewer_test.h"

#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>

namespace quimbel::ombrix {
namespace {

using namespace test;

class Actions : public ViewerTest {
protected:
    /// Right-clicks the symbol shown alone and picks a command of the menu.
    void runFromMenu(const QString& command)
    {
        ui.click("SBPUn", Qt::RightButton);
        auto* menu = window.findChild<QMenu*>("PPm1");
        // A failed assertion here, like the FAIL at the end, leaves only this helper; the calling
        // test goes on with its own checks.
        ASSERT_TRUE(menu->isVisible());
        // Matched by the end of the text, so whatever stands before the command's name does not
        // matter.
        for (QAction* action : menu->actions())
            if (action->text().endsWith(command)) {
                // The popup is closed before the command runs, as several of these commands open a
                // message or a chooser.
                menu->hide();
                action->trigger();
                return;
            }
        FAIL() << qPrintable(command);
    }
};

TEST_F(Actions, OpeningWithoutTheSymbolEditorShowsTheFileUnderTheDesktopsProgram)
{
    window.browser().select(1, "Relais", "relais tempo");
    // Must exist before the command is triggered in order to catch what it opens.
    RecordedLaunches launches;
    runFromMenu("Ouvrir dans Plenor");
    ASSERT_EQ(launches.opened.size(), 1);
    EXPECT_TRUE(launches.opened[0].toLocalFile().endsWith("Relais/relais tempo.xsy"));
    EXPECT_TRUE(launches.started.isEmpty());
}

TEST_F(Actions, TheFirstWebLinkOpensOrIsSaidToBeMissing)
{
    TSymbole symbol = sampleCoil("KW");
    // The field holds a word before the address; only the address may reach the launch.
    symbol.LienExterne.Internet1 = "Voir https://example.com/kw";
    TwoLibraries::store(OptionDossier.ZV_RepSym1, "Relais/relais web", symbol);
    window.browser().select(1, "Relais", "relais web");
    RecordedLaunches launches;
    runFromMenu("Suivre le lien Internet 1");
    ASSERT_EQ(launches.opened.size(), 1);
    EXPECT_EQ(launches.opened[0].toString(), "https://example.com/kw");

    window.browser().select(1, "Relais", "relais tempo");
    expectMessage("Lien internet vide.");
    runFromMenu("Suivre le lien Internet 1");
}

TEST_F(Actions, DeletingMovesTheFileToTheTrashAndReloadsTheFolder)
{
    window.browser().select(1, "Relais", "relais_IEC");
    const QString path = OptionDossier.ZV_RepSym1 + "Relais/relais_IEC.xsy";
    // Answering No has to leave the file in place; the same command is then confirmed with Yes.
    expectMessage("Ce fichier sera définitivement supprimé", Answer::No);
    runFromMenu("Supprimer le symbole");
    EXPECT_TRUE(QFile::exists(path));

    expectMessage("Poursuivre", Answer::Yes);
    runFromMenu("Supprimer le symbole");
    EXPECT_FALSE(QFile::exists(path));
    // The desktop's trash lives under the generic data folder, with the deleted files in
    // Trash/files.
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    EXPECT_TRUE(QFile::exists(trash + "/Trash/files/relais_IEC.xsy"));
    EXPECT_EQ(ui.items("FLB"), QStringList({"relais tempo", "relais_NEMA"}));
    // The symbol shown alone is gone, so the viewer falls back to the grid with the two that
    // remain.
    EXPECT_EQ(window.modeVisu(), TModeVisu::mvTous);
    EXPECT_EQ(window.ListeCourante().size(), 2);
}

TEST_F(Actions, ThePrintButtonWritesTheGridThroughTheBuiltInPrinter)
{
    for (int index = 0; index < 30; ++index)
        TwoLibraries::store(OptionDossier.ZV_RepSym1, QString("Grille/bobine %1").arg(index),
                            sampleCoil("K"));
    window.browser().select(1, "Grille", {});
    ASSERT_FALSE(ImprimantePresente());
    QPrinter& printer = activePrinter();
    // The printer is shared beyond this test, so its paper is kept here and put back after
    // printing, and the output file name is cleared.
    const QPageSize paper = printer.pageLayout().pageSize();
    printer.setPageSize(QPageSize(QSizeF(320, 125), QPageSize::Millimeter));
    printer.setPageMargins({});
    const QString pdf = scratchPath("grille.pdf");
    expectChooser(pdf);
    ui.check("CBNom").check("CBNumero").click("BtnPrint");
    printer.setPageSize(paper);
    printer.setOutputFileName({});
    const QString info = QString::fromStdString(toolOutput("pdfinfo", {pdf}));
    // The word boundary keeps a count such as 20 from passing for 2.
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2\\b"))) << qPrintable(info);
    // Names sort as text: bobine 0, 1, 10 to 19, 2, 20 to 29, 3 and so on, which leaves bobine 9
    // last, at number 30. Finding it shows that the final symbol was printed with both its number
    // and its name.
    EXPECT_TRUE(QString::fromStdString(pdfText(pdf)).contains("30-bobine 9"));
}

TEST_F(Actions, TheShownSymbolIsSavedAsAPictureUnderTheNameChosen)
{
    window.browser().select(1, "Relais", "relais tempo");
    const QString path = scratchPath("relais.png");
    expectChooser(path);
    runFromMenu("Sauver l'image sous...");
    QImage saved(path);
    ASSERT_FALSE(saved.isNull());
    EXPECT_GT(saved.width(), 100);
    // Something of the symbol is drawn, not only the background.
    int dark = 0;
    for (int y = 0; y < saved.height(); ++y)
        for (int x = 0; x < saved.width(); ++x)
            dark += qGray(saved.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(dark, 50);

    // A cancelled chooser writes nothing.
    QFile::remove(path);
    expectChooser({});
    runFromMenu("Sauver l'image sous...");
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(Actions, TheExtraFolderIsChosenOnceAndKeptForTheNextStart)
{
    const QString extra = scratchPath("Dx");
    TwoLibraries::store(extra + '/', "Divers/bobine libre", sampleCoil("KX"));
    expectChooser(extra);
    ui.click("SBcDx");
    EXPECT_EQ(window.browser().IndexDossierActuel(), extraLibrary);
    EXPECT_TRUE(window.browser().DossierActuel().startsWith(extra))
        << qPrintable(window.browser().DossierActuel());
    EXPECT_TRUE(window.browser().Dossier().endsWith("Divers"))
        << qPrintable(window.browser().Dossier());
    window.show();
    window.close();

    // A second window plays the next start. No chooser is expected this time, so the folder has to
    // come from what was kept.
    TChild again;
    again.browser().openLibrary(extraLibrary);
    EXPECT_TRUE(again.browser().DossierActuel().startsWith(extra))
        << qPrintable(again.browser().DossierActuel());
}

} // namespace
} // namespace quimbel::ombrix
