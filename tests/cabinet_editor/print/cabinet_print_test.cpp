/*
 * Prints cabinets through the print dialog into PDF files and examines the result with
 * command-line tools: pdftoppm for pictures, pdftotext for words, qpdf for page counts and
 * validity. inDialog() opens the dialog and always leaves it by rejecting, since its buttons do
 * the printing. To check which kind of object covers another, each kind is printed alone, then
 * both together, and the pictures are compared pixel by pixel.
 */
#include "core/widgets/controls/page_control.h"
#include "core/widgets/dialog/form_dialog.h"
#include "core/widgets/printer/printer.h"
#include "support/cabinet_editor/mokran_test.h"
#include "support/foundation/pdf_tools.h"
#include "support/model/every_kind_cabinet.h"

#include <QDir>
#include <QImage>

namespace quimbel::mokran {
namespace {

using test::expectChooser;
using test::expectDialog;
using test::scratchPath;
using test::Ui;
using testing::HasSubstr;
using testing::Not;

/// Rows of the order dialog in the default order.
constexpr int railRow = 3;
// Coarse on purpose of comparison: one pixel is 1.27 mm of paper, which is enough to tell rails
// from ducts and keeps the pictures small.
constexpr int pixelsPerInch = 20;

class CabinetPrinting : public MokranTest {
protected:
    void inDialog(const std::function<void(Ui&)>& drive)
    {
        expectDialog("Dlg114", [&](Ui& ui) {
            drive(ui);
            ui.window<QDialog>().reject();
        });
        run(Cmd::Print);
    }

    /// Writes the active folio as a PDF file and reads its first page back as a picture.
    QImage printed(const QString& name, const std::function<void(Ui&)>& choose = {})
    {
        // The name serves for both the PDF and the PNG, so each call in a test needs its own. The
        // choices are made before the file chooser is registered, so dialogs they open are
        // answered first.
        const QString path = scratchPath(name + ".pdf");
        inDialog([&](Ui& ui) {
            if (choose)
                choose(ui);
            expectChooser(path);
            ui.click("BtnGenerer");
        });
        const QString stem = scratchPath(name);
        // With -singlefile, pdftoppm writes one picture named exactly stem.png, without a page
        // number, which is the name loaded below.
        test::toolOutput("pdftoppm",
                         {"-png", "-singlefile", "-r", QString::number(pixelsPerInch), path, stem});
        return QImage(stem + ".png").convertToFormat(QImage::Format_RGB32);
    }

    static std::string pageText(const QString& path, int page)
    {
        const QString number = QString::number(page);
        // Equal first and last pages limit the output to one page, and the final "-" sends the
        // text to standard output.
        return test::toolOutput("pdftotext", {"-f", number, "-l", number, path, "-"});
    }
};

/// Each folio's two rails, two ducts and the first symbols of each rail, all on the paper.
TArmoire smallCabinet(int folioCount)
{
    // In the cabinet's units of a hundredth of a millimetre this is 200 mm. Symbols starting
    // beyond it are removed; rails and ducts are set to this length.
    constexpr int rightmostOnPaper = 20000;
    TArmoire cabinet = largeCabinet(folioCount);
    // The predicate receives the base class; the downcast holds because ListS contains only
    // TSymbole.
    cabinet.ListS.removeObjects([](const TAvecFolio& symbol) {
        return static_cast<const TSymbole&>(symbol).Origine.X > rightmostOnPaper;
    });
    for (TRail& rail : cabinet.ListR)
        rail.Dim.Longueur = rightmostOnPaper;
    for (TGoulotte& duct : cabinet.ListG)
        duct.Dim.Longueur = rightmostOnPaper;
    return cabinet;
}

/// A duct that lies right over the folio's first rail.
TArmoire railUnderDuct()
{
    TArmoire cabinet = smallCabinet(1);
    const TRail& rail = cabinet.ListR[0];
    TGoulotte& duct = cabinet.ListG.push_back(TGoulotte(0));
    // Position, length and orientation are copied from the rail after smallCabinet() has set its
    // length, so the duct covers the rail along its whole run.
    duct.Origine = rail.Origine;
    duct.Dim.Longueur = rail.Dim.Longueur;
    duct.Orientation = rail.Orientation;
    duct.TypeGoulotte = TTypeGoulotte::tgLina25GB;
    return cabinet;
}

/// How many of the pixels that `alone` paints `whole` shows as `alone` does.
double shareShownAsAlone(const QImage& whole, const QImage& alone)
{
    // White counts as unpainted and is skipped. If `alone` paints 200 pixels and `whole` matches
    // 198 of them, the share is 0.99. Both pictures must be of the same size, as they are read at
    // the same coordinates. A blank `alone` gives 0, which fails the tests that ask for more than
    // 0.99.
    int painted = 0;
    int same = 0;
    for (int y = 0; y < alone.height(); ++y)
        for (int x = 0; x < alone.width(); ++x) {
            if (alone.pixel(x, y) == QColor(Qt::white).rgb())
                continue;
            ++painted;
            same += whole.pixel(x, y) == alone.pixel(x, y);
        }
    return painted ? double(same) / painted : 0;
}

TEST_F(CabinetPrinting, CopiesOfTwoFoliosComeCollatedIntoTheFile)
{
    // With a printer present, BtnImprimer would print on paper and not ask for a file.
    if (ImprimantePresente())
        GTEST_SKIP() << "It would use this machine's paper.";
    open(smallCabinet(2));
    const QString path = scratchPath("cabinet_copies.pdf");
    inDialog([&](Ui& ui) {
        EXPECT_FALSE(ui.isShown("CBDifferemment")) << "a cabinet has no wires";
        expectChooser(path);
        ui.click("RB110").type("SNCopie", "2").check("CBAssemble").click("BtnImprimer");
    });

    // Two folios in two copies make four pages. Collated they run 1, 2, 1, 2, so pages 1 and 3
    // carry the first folio's names; uncollated they would run 1, 1, 2, 2.
    EXPECT_EQ(test::toolOutput("qpdf", {"--show-npages", path}), "4\n");
    for (const int page : {1, 3}) {
        EXPECT_THAT(pageText(path, page), HasSubstr("K1.0"));
        EXPECT_THAT(pageText(path, page), Not(HasSubstr("K2.0")));
    }
    for (const int page : {2, 4})
        EXPECT_THAT(pageText(path, page), HasSubstr("K2.0"));
    EXPECT_FALSE(window().history().isModified());
}

TEST_F(CabinetPrinting, TheOrderPutsRailsOverDuctsAndUntickedKindsStayOff)
{
    open(railUnderDuct());
    const auto only = [](std::initializer_list<const char*> boxes) {
        // BitBtn5 unticks the kinds before the named ones are ticked. The captured list only
        // points to its strings' array, which ends with the calling statement, so the returned
        // function must be used within that statement.
        return [boxes](Ui& ui) {
            ui.click("BitBtn5");
            for (const char* box : boxes)
                ui.check(box);
        };
    };
    const QImage railAlone = printed("rail", only({"CB_Rail"}));
    const QImage ductAlone = printed("duct", only({"CB_Goul"}));
    const QImage ductsOver = printed("ducts_over", only({"CB_Rail", "CB_Goul"}));
    // Later kinds in the order are painted over earlier ones. By default the duct follows the
    // rail, so it shows whole while more than a tenth of the rail is hidden.
    EXPECT_GT(shareShownAsAlone(ductsOver, ductAlone), 0.99);
    EXPECT_LT(shareShownAsAlone(ductsOver, railAlone), 0.9);

    const QImage railsOver = printed("rails_over", [&](Ui& ui) {
        only({"CB_Rail", "CB_Goul"})(ui);
        expectDialog("Dlg149MK", [](Ui& order) {
            EXPECT_EQ(order.items("LB").value(railRow), "[ Oui ]  Rail");
            // Moving the rail down one row swaps kinds 3 and 4, so it is now painted after the
            // duct.
            order.choose("LB", railRow).click("BtnDescendre").ok();
        });
        ui.click("BtnOrdre");
    });
    EXPECT_GT(shareShownAsAlone(railsOver, railAlone), 0.99);
    EXPECT_LT(shareShownAsAlone(railsOver, ductAlone), 0.9);
    // The new order is kept in the options although the print dialog itself was rejected:
    // accepting the order dialog is enough.
    const PrintOrder& order = window().options().Impression.Ordre;
    EXPECT_THAT(std::vector(order.begin() + railRow, order.begin() + railRow + 2),
                testing::ElementsAre(4, 3));
}

TEST_F(CabinetPrinting, OneFilePerFolioKeepsFoliosOfTheSameNumberApart)
{
    TArmoire cabinet = smallCabinet(2);
    // Files named by folio number alone would now collide and leave one file instead of two.
    cabinet.ListFo[1].Numero = cabinet.ListFo[0].Numero;
    open(cabinet);
    const QString folder = scratchPath("per_folio");
    QDir().mkpath(folder);
    inDialog([&](Ui& ui) {
        expectChooser(folder + "/armoire.pdf");
        ui.click("RB110").click("RBPdfParFolio").gallery("cabinet_print").click("BtnGenerer");
    });

    const QStringList files = QDir(folder).entryList({"*.pdf"}, QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 2) << files.join(", ").toStdString();
    for (const QString& file : files)
        EXPECT_THAT(test::toolOutput("qpdf", {"--check", folder + "/" + file}),
                    HasSubstr("No syntax or stream encoding errors found"))
            << file.toStdString();
}

TEST_F(CabinetPrinting, ColourAndAdvancedOpenTheirPagesOfTheOptionsAndCancelChangesNothing)
{
    open(smallCabinet(1));
    // A copy, not a reference, so that a change made through either options page would show in the
    // final comparison.
    const TOption before = OptionsCourantes;
    const std::pair<QString, QString> buttons[] = {{"BtnCouleur", "Couleurs"},
                                                   {"BtnAvance", "Impression"}};
    for (const auto& [button, page] : buttons) {
        inDialog([&](Ui& ui) {
            expectDialog("DlgOption", [&](Ui& options) {
                const auto* pages = options.window<FormDialog>().pages();
                EXPECT_EQ(pages->title(pages->currentIndex()), page);
                options.cancel();
            });
            ui.click(button);
        });
    }
    EXPECT_EQ(OptionsCourantes, before);
}

} // namespace
} // namespace quimbel::mokran
