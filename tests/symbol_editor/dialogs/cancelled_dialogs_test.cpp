/*
 * Opens the symbol editor's dialogs one after another, changes something in each, cancels, and
 * checks that the symbol is as it was. A table gives each dialog its way of being opened and the
 * changes to make, and a single test walks through it on one and the same symbol, so a change that
 * leaked out of one dialog would also upset those after it. A last test checks which dialogs open
 * for a field, the cabinet label and a pin.
 */
#include "object_dialog_test.h"

#include "core/model/symbol/parts/mini_drawing.h"

namespace quimbel::plenor {

namespace {

/// A dialog, how it is opened and what is changed in it before Cancel.
struct Cancelled {
    // Names the picture left in the gallery and marks the entry in failure messages, so it should
    // be unique.
    const char* picture;
    const char* dialog;
    // Has to return only after the dialog has closed, because the symbol is compared straight
    // afterwards.
    std::function<void(ObjectDialogTest&)> open;
    // Runs inside the open dialog. It should alter something that OK would store, or the entry
    // proves nothing.
    std::function<void(test::Ui&)> change;
};

// Opens the dialog of an object by its kind and its place among those of that kind. The dialog is
// cancelled, so the edit must report false.
void openObject(ObjectDialogTest& test, SymbolObjectKind kind, int index = 0)
{
    EXPECT_FALSE(editSymbolObject(test.window(), {kind, index}));
}

// A command reports no result, so here only the checks after the dialog show that nothing was
// changed.
void openCommand(ObjectDialogTest& test, Cmd command)
{
    test.runCommand(command);
}

using enum SymbolObjectKind;

// A new dialog is covered by adding an entry here. The objects are opened at index 0, so the
// symbol under test must hold at least one of each kind listed.
const Cancelled cancelled[] = {
    {"plenor_outline", "Dlg09", [](auto& t) { openObject(t, Outline); },
     [](test::Ui& ui) { ui.type("SN1", "1").check("CBw1").check("CBc1"); }},
    {"plenor_arc", "Dlg09", [](auto& t) { openObject(t, Arc); },
     [](test::Ui& ui) { ui.choose("CoB1", 2).check("CBs"); }},
    {"plenor_curve", "Dlg09", [](auto& t) { openObject(t, Curve); },
     [](test::Ui& ui) { ui.choose("CBextrem1", 1).check("CB_Bz1"); }},
    {"plenor_closed_outline", "Dlg11", [](auto& t) { openObject(t, ClosedOutline); },
     [](test::Ui& ui) { ui.type("SN1", "2").check("CBFst"); }},
    {"plenor_background", "Dlg23", [](auto& t) { openObject(t, Background); },
     [](test::Ui& ui) { ui.check("CBRe").check("CBFu"); }},
    {"plenor_add_background", "Dlg22", [](auto& t) { openCommand(t, Cmd::AddBackground); },
     [](test::Ui& ui) { ui.check("CBSup"); }},
    {"plenor_arc_shape", "Dlg03", [](auto& t) { EXPECT_FALSE(modifyArcShape(t.window(), 0)); },
     [](test::Ui& ui) { ui.choose("CBStyleArc", 2).click("Button5").type("SND", "90"); }},
    {"plenor_simple_shape", "Dlg26", [](auto& t) { openCommand(t, Cmd::PlaceSimpleShape); },
     [](test::Ui& ui) { ui.type("SNX", "12"); }},
    {"plenor_mini_drawing", "Dlg05", [](auto& t) { openObject(t, MiniDrawing); },
     [](test::Ui& ui) { ui.choose("CB1", 3).type("SN1", "8"); }},
    {"plenor_mini_drawing_conversion", "Dlg05",
     [](auto& t) { openCommand(t, Cmd::ConvertMiniDrawings); },
     [](test::Ui& ui) { ui.check("CBc2"); }},
    {"plenor_size_position", "Dlg07", [](auto& t) { openCommand(t, Cmd::SizeAndPosition); },
     [](test::Ui& ui) { ui.click("SB4").click("SB12").click("SB8"); }},
    {"plenor_size_colour", "Dlg17", [](auto& t) { openCommand(t, Cmd::SizeAndColour); },
     [](test::Ui& ui) { ui.click("RB1").check("CBColor1"); }},
    {"plenor_svg_image", "Dlg27", [](auto& t) { openObject(t, SvgImage); },
     [](test::Ui& ui) { ui.click("SB3").click("SB12").click("SBtn4").click("BitBtnAp"); }},
    {"plenor_text", "Dlg105", [](auto& t) { openObject(t, Text); },
     [](test::Ui& ui) { ui.type("Edit1", "Autre").check("CB1").check("CBAPT"); }},
    {"plenor_symbol_texts", "Dlg20", [](auto& t) { openCommand(t, Cmd::EditTexts); },
     [](test::Ui& ui) { ui.click("BtnTous"); }},
    {"plenor_object_list", "Dlg12", [](auto& t) { openCommand(t, Cmd::ObjectList); },
     [](test::Ui& ui) { ui.click("BtnDev"); }},
    {"plenor_detected_objects", "Dlg25", [](auto& t) { openCommand(t, Cmd::DetectedObjects); },
     [](test::Ui& ui) { ui.click("BtnInv"); }},
};

} // namespace

using CancelledDialogs = ObjectDialogTest;

TEST_F(CancelledDialogs, EachCancelledAfterChangesLeavesTheSavedTextAsItWas)
{
    // The set-up goes around the history. As ordinary edits these changes would be steps, and the
    // checks for zero steps below would fail.
    window().documentWithoutUndo().symbol().LCb[0].Width = 20;
    TMiniDessin text;
    text.Text = "CLK";
    text.Taille = {0, 300};
    window().documentWithoutUndo().symbol().LMd.push_back(text);
    // Taken after the set-up, so that only what the dialogs do can make a difference.
    const QString before = savedText();
    for (const Cancelled& dialog : cancelled) {
        SCOPED_TRACE(dialog.picture);
        // Given before the dialog is opened, since opening it blocks until these actions have
        // closed it. The picture is taken between the changes and Cancel, so it shows the changed
        // state.
        test::expectDialog(dialog.dialog, [&](test::Ui& ui) {
            dialog.change(ui);
            ui.gallery(dialog.picture);
            ui.cancel();
        });
        dialog.open(*this);
        EXPECT_EQ(savedText(), before);
        // Equal text is not enough: a change made and then taken back could still leave a step or
        // a modified mark.
        EXPECT_EQ(window().history().undoCount(), 0);
        EXPECT_FALSE(window().history().isModified());
    }
}

} // namespace quimbel::plenor

namespace quimbel::plenor {

TEST_F(CancelledDialogs, AFieldAndTheCabinetLabelOpenTheirDataDialogs)
{
    test::expectDialog("Dlg02", [](test::Ui& ui) { ui.cancel(); });
    // Cancelled, so the edit reports false, as it also does below for a kind that opens no dialog
    // at all.
    EXPECT_FALSE(edit(SymbolObjectKind::Field, 2));
    test::expectDialog("Dlg04", [](test::Ui& ui) { ui.cancel(); });
    EXPECT_FALSE(edit(SymbolObjectKind::CabinetLabel));
    EXPECT_FALSE(edit(SymbolObjectKind::Pin)); // Not yet a dialog of the symbol editor.
}

} // namespace quimbel::plenor
