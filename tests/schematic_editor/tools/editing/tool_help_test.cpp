#include "core/editor/tools/cursor.h"
#include "core/editor/tools/mouse_help.h"
#include "core/editor/view/canvas_view.h"
#include "support/schematic_editor/wired_schematic.h"
#include "support/schematic_editor/zarvel_test.h"

namespace quimbel::zarvel {

struct ToolHelp {
    std::string name;
    Cmd tool;
    QString left;
    QString right;
    QString extra;
    Cursor cursor = Cursor::Arrow;
    /// Answers the dialog that comes before the tool.
    std::function<void()> prepare;
};

class ToolHelps : public ZarvelTest, public testing::WithParamInterface<ToolHelp> {};

namespace {

const QString drawingLeft = "Débuter / Terminer, ALT: Forcer à 45°";

std::vector<ToolHelp> toolHelps()
{
    const auto confirm = [](const QString& dialog) {
        return [dialog] { test::expectDialog(dialog, [](test::Ui& ui) { ui.ok(); }); };
    };
    const auto typed = [](const QString& dialog, const QString& control) {
        return [=] {
            test::expectDialog(dialog, [=](test::Ui& ui) { ui.type(control, "Moteur").ok(); });
        };
    };
    return {
        {"Wire", Cmd::Wire, "Nouvel angle \\ MAJ: Autoriser 45°", "Nouveau conducteur"},
        {"Wires", Cmd::Wires, "Nouvel angle", "Nouveaux conducteurs \\ CTRL: Décalage relatif"},
        {"Junction", Cmd::Junction, "Placer", ""},
        {"FolioReference", Cmd::FolioReference, "Placer", ""},
        {"WireNumber", Cmd::WireNumber, "Placer", "Placer[Non automatique]"},
        {"Cable", Cmd::Cable, "Nouvel angle", "Nouveau câble"},
        {"CableEntry", Cmd::CableEntry, "Placer", "Annuler"},
        {"Symbol", Cmd::DefineSymbol, "Placer", "Tourner de 90° \\ M,m:Mirroir H ou V", "",
         Cursor::Arrow, confirm("Dlg179")},
        {"Text", Cmd::Text, "Placer", "Tourner de 45°", "", Cursor::Arrow,
         typed("Dlg105ZV", "Edit1")},
        {"TextZone", Cmd::TextZone, "Placer", "Fin", "", Cursor::Arrow, typed("Dlg131ZV", "Memo")},
        {"Rectangle", Cmd::Rectangle, drawingLeft, "Annuler"},
        {"RoundedRectangle", Cmd::RoundedRectangle, drawingLeft, "Annuler"},
        {"Circle", Cmd::Circle, drawingLeft, "Annuler"},
        {"Line", Cmd::Line, drawingLeft, "Annuler"},
        {"FunctionBlock", Cmd::FunctionBlock, drawingLeft, "Annuler"},
        {"CurrentArrow", Cmd::CurrentArrow, drawingLeft, "Annuler"},
        {"Curve", Cmd::Curve, drawingLeft, "Annuler"},
        {"CopyBlock", Cmd::CopyBlock, "Délimiter", "", "", Cursor::CADRE},
        {"DeleteBlock", Cmd::DeleteBlock, "Délimiter", "", "", Cursor::CADRE},
        {"SaveBlock", Cmd::SaveBlock, "Délimiter", "", "", Cursor::CADRE},
        {"CopyPart", Cmd::CopyPart, "Délimiter", "", "", Cursor::CADRE},
        {"CutPart", Cmd::CutPart, "Délimiter", "", "", Cursor::CADRE},
        {"MoveBlock", Cmd::MoveBlock, "Délimiter", "Tourner de 90°", "", Cursor::CADRE},
        {"Hand", Cmd::Hand, "Glisser", ""},
        {"ZoomZone", Cmd::ZoomZone, "Zoomer", "", "", Cursor::ZOOM},
        {"Origin", Cmd::Origin, "Placer l'origine", ""},
        {"CopyFormat", Cmd::CopyFormat, "Désigner le modèle", "", "", Cursor::COPIERMEF1},
        {"SplitWire", Cmd::SplitWire, "Couper, scinder, ajuster et simplifier",
         "Menu : Couper, scinder ou ajuster et simplifier"},
    };
}

} // namespace

TEST_P(ToolHelps, EachToolSaysWhatTheButtonsDo)
{
    open(wiredSchematic());
    if (GetParam().prepare)
        GetParam().prepare();
    run(GetParam().tool);

    const MouseHelp help = window().tool().help();
    EXPECT_EQ(help.left, GetParam().left);
    EXPECT_EQ(help.right, GetParam().right);
    EXPECT_EQ(help.escape, "Fin");
    EXPECT_EQ(help.extra, GetParam().extra);
    EXPECT_EQ(window().tool().cursor(), GetParam().cursor);
    EXPECT_EQ(statusText(), help.text());
}

INSTANTIATE_TEST_SUITE_P(Tools, ToolHelps, testing::ValuesIn(toolHelps()),
                         [](const auto& row) { return row.param.name; });

} // namespace quimbel::zarvel

namespace quimbel::zarvel {

struct Hover {
    std::string name;
    TPoint at;
    Cursor cursor;
    QString help;
};

class MoveHovers : public ZarvelTest, public testing::WithParamInterface<Hover> {};

TEST_P(MoveHovers, TheMoveToolNamesWhatLiesUnderThePointer)
{
    open(wiredSchematic());
    run(Cmd::Move);
    moveTo(GetParam().at);

    const QCursor shown = window().view().viewport()->cursor();
    const QCursor wanted = cursorFor(GetParam().cursor);
    EXPECT_EQ(shown.shape(), wanted.shape());
    EXPECT_EQ(shown.pixmap().toImage(), wanted.pixmap().toImage());
    EXPECT_EQ(statusText(), GetParam().help);
}

INSTANTIATE_TEST_SUITE_P(
    Wiring, MoveHovers,
    testing::Values(Hover{"Junction", {8000, 4000}, Cursor::JONCTION, "BG: Déplacer"},
                    Hover{"Number", {5000, 4000}, Cursor::NUMERO, "BG: Déplacer"},
                    Hover{"ReferenceEnd", {12000, 4000}, Cursor::RENVOIF, "BG: Déplacer"},
                    Hover{"WireEnd", {4000, 4000}, Cursor::FIL_ANGLE, "BG: Déplacer un conducteur"},
                    Hover{"Wire", {10000, 4000}, Cursor::FIL, "BG: Déplacer un conducteur"},
                    Hover{"Cable", {20000, 5000}, Cursor::CABLE, "BG: Déplacer"},
                    Hover{"Entry", {18000, 8000}, Cursor::ENTREBUS, "BG: Déplacer"},
                    Hover{"CableDefinition", {17000, 14000}, Cursor::CABLE_DEF, "BG: Déplacer"},
                    Hover{"Symbol",
                          {8000, 8800},
                          Cursor::SYMBOLE,
                          "BG: Saisir / Poser / MAJ:Symbole seul    CTRL=Dép. H   ALT=Dép. V"
                          " | BD: Tourner de 90° | ESC: Fin"},
                    Hover{"Nothing", {2000, 18000}, Cursor::DEPLACER, ""}),
    [](const auto& row) { return row.param.name; });

} // namespace quimbel::zarvel
