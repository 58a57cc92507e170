#include "core/editor/library/entry_list.h"
#include "core/editor/library/library_browser.h"
#include "core/editor/library/symbol_gallery.h"
#include "viewer_test.h"

#include <QApplication>
#include <QClipboard>

namespace quimbel::ombrix {
namespace {

TEST(NemaIecFilter, KeepsTheChosenStandardAndTheNeutralNames)
{
    struct Case {
        const char* name;
        NemaIecFilter filter;
        bool kept;
    };
    const Case cases[] = {
        {"relais_NEMA", NemaIecFilter::nema, true}, {"relais_NEMA", NemaIecFilter::iec, false},
        {"relais_IEC", NemaIecFilter::nema, false}, {"relais_IEC", NemaIecFilter::iec, true},
        {"relais", NemaIecFilter::nema, true},      {"relais", NemaIecFilter::iec, true},
        {"relais_nema", NemaIecFilter::iec, true},  {"relais_IEC", NemaIecFilter::all, true},
    };
    for (const Case& test : cases)
        EXPECT_EQ(passesNemaIecFilter(test.name, test.filter), test.kept)
            << test.name << " " << int(test.filter);
}

class Browsing : public ViewerTest {};

TEST_F(Browsing, AFolderFillsTheGridAndTheFilterHidesTheOtherStandard)
{
    window.browser().select(1, "Relais", {});
    EXPECT_EQ(ui.text("LabNb"), "[ 3 ]");
    EXPECT_EQ(ui.text("LabDir2"), "Relais");
    auto& gallery = ui.get<SymbolGallery>("SBPTous");
    EXPECT_EQ(gallery.paths().size(), 3);
    ui.check("CBNom").check("CBTaille").gallery("ombrix_grid");

    ui.click("BtnFiltreNema");
    EXPECT_EQ(ui.items("FLB"), QStringList({"relais tempo", "relais_NEMA"}));
    ui.click("BtnFiltreIec");
    EXPECT_EQ(ui.items("FLB"), QStringList({"relais tempo", "relais_IEC"}));
    EXPECT_FALSE(ui.isChecked("BtnFiltreNema"));
    ui.click("BtnFiltreIec");
    EXPECT_EQ(ui.items("FLB").size(), 3);

    ui.click("BitBtn3");
    EXPECT_EQ(QApplication::clipboard()->text(), "relais tempo\rrelais_IEC\rrelais_NEMA\r");
}

TEST_F(Browsing, ASymbolClickedShowsItAloneWithItsFields)
{
    window.browser().select(1, "Relais", "relais tempo");
    EXPECT_EQ(window.modeVisu(), TModeVisu::mvUn);
    EXPECT_EQ(ui.text("LabSym1"), "relais tempo");
    EXPECT_TRUE(ui.text("LabSym2").startsWith("KT / "));
    ui.gallery("ombrix_symbol");

    window.browser().select(1, "Bobines", {});
    EXPECT_EQ(window.modeVisu(), TModeVisu::mvTous);
    EXPECT_EQ(window.ListeCourante().size(), 1);
}

TEST_F(Browsing, TheElectronicKindHidesTheStandardsAndHasNoFourthFolder)
{
    ui.click("RBQH");
    EXPECT_FALSE(ui.isShown("BtnFiltreNema"));
    EXPECT_FALSE(ui.isShown("BtnLib"));
    EXPECT_EQ(ui.get<QWidget>("SB4").toolTip(), "(vide)");
    EXPECT_TRUE(ui.isEnabled("BitBtnEmp"));
    ui.click("RBZV");
    EXPECT_FALSE(ui.isEnabled("BitBtnEmp"));
}

} // namespace
} // namespace quimbel::ombrix
