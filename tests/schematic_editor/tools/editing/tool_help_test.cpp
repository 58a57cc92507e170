/*
 * Checks what the status line and the pointer tell the user while a tool is active. Rows of
 * expected values feed two parameterized tests: ToolHelps starts a tool and compares its help on
 * the mouse buttons, and Hovers moves the pointer over an object and compares the cursor and the
 * status text. A last test sends the pointer off the folio and expects the text to go. The
 * functions that build the rows run before the tests do, so whatever needs a window or a file is
 * kept in callbacks.
 */
#include "core/editor/tools/cursor.h"
#include "core/editor/tools/mouse_help.h"
#include "core/editor/view/canvas_view.h"
#include "core/model/schematic/block/schematic_block.h"
#include "schematic_editor/tools/schematic_cursors.h"
#include "support/schematic_editor/wired_schematic.h"
#include "support/schematic_editor/zarvel_test.h"

namespace quimbel::zarvel {

// One tool with the help expected for it. The cursor defaults to the arrow and prepare may be left
// empty, so a row spells out just what differs.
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

// Shared by the rows of the eight tools that draw from one point to another.
const QString drawingLeft = "Débuter / Terminer, ALT: Forcer à 45°";

// Writes a small plain image and returns its path, as the image tool asks for an existing file
// before it starts.
QString picture()
{
    QImage image(60, 30, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = test::scratchPath("help.png");
    image.save(path);
    return path;
}

/// A coil, as a block file.
QString blockFile()
{
    const QString path = test::scratchPath("help.kvb");
    TBlock block;
    // The coil comes from a one-symbol sketch; the block is then written to disk so that the file
    // chooser has something real to open.
    block.Creer(Sketch().coil("K1", {4000, 4000}).schema(), {}, {9000, 9000});
    block.EcrireFichier(path);
    return path;
}

std::vector<ToolHelp> toolHelps()
{
    // Returns the callback for a tool whose dialog needs nothing but OK. The name is captured by
    // value, because the callback runs long after this call has ended.
    const auto confirm = [](const QString& dialog) {
        return [dialog] { test::expectDialog(dialog, [](test::Ui& ui) { ui.ok(); }); };
    };
    // The same for a dialog that must be given a text first. Both lambdas copy their captures: the
    // outer one outlives this call, and the inner one is handed on to expectDialog.
    const auto typed = [](const QString& dialog, const QString& control,
                          const QString& text = "Moteur") {
        return
            [=] { test::expectDialog(dialog, [=](test::Ui& ui) { ui.type(control, text).ok(); }); };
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
        {"VoltageArrow", Cmd::VoltageArrow, drawingLeft, "Annuler"},
        {"Image", Cmd::Image, "Placer", "", "", Cursor::Arrow,
         [] {
             // picture() is called inside the handler, so the image is written when the dialog is
             // answered and not when the rows are built.
             test::expectDialog("Dlg132", [](test::Ui& ui) { ui.type("Edit1", picture()).ok(); });
         }},
        {"Curve", Cmd::Curve, drawingLeft, "Annuler"},
        {"CopyBlock", Cmd::CopyBlock, "Délimiter", "", "", Cursor::CADRE},
        {"DeleteBlock", Cmd::DeleteBlock, "Délimiter", "", "", Cursor::CADRE},
        {"SaveBlock", Cmd::SaveBlock, "Délimiter", "", "", Cursor::CADRE},
        {"CopyPart", Cmd::CopyPart, "Délimiter", "", "", Cursor::CADRE},
        {"CutPart", Cmd::CutPart, "Délimiter", "", "", Cursor::CADRE},
        {"MoveBlock", Cmd::MoveBlock, "Délimiter", "Tourner de 90°", "", Cursor::CADRE},
        {"OpenBlock", Cmd::OpenBlock, "Copier", "Tourner de 90°", "", Cursor::Arrow,
         [] { test::expectChooser(blockFile()); }},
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
    // Has to come before run(), which opens the dialog. Rows without one hold an empty function,
    // and calling that would throw std::bad_function_call.
    if (GetParam().prepare)
        GetParam().prepare();
    run(GetParam().tool);

    const MouseHelp help = window().tool().help();
    EXPECT_EQ(help.left, GetParam().left);
    EXPECT_EQ(help.right, GetParam().right);
    // The same for all the tools listed, which is why it is no field of ToolHelp.
    EXPECT_EQ(help.escape, "Fin");
    EXPECT_EQ(help.extra, GetParam().extra);
    EXPECT_EQ(window().tool().cursor(), GetParam().cursor);
    // The status line must show the same help, put together as one text.
    EXPECT_EQ(statusText(), help.text());
}

// The row's name becomes part of the test's name. Googletest wants these unique and made of
// letters and digits, so a new row can't reuse a name or put a space in it.
INSTANTIATE_TEST_SUITE_P(Tools, ToolHelps, testing::ValuesIn(toolHelps()),
                         [](const auto& row) { return row.param.name; });

} // namespace quimbel::zarvel

namespace quimbel::zarvel {

// One place to point at with one tool, and the cursor and status text expected there.
struct Hover {
    std::string name;
    Cmd tool;
    TPoint at;
    Cursor cursor;
    QString help;
    // A function and not a finished schematic, so that the drawing is built when the test opens
    // it. Rows that don't set it use the wired one.
    std::function<TSchema()> schematic = wiredSchematic;
    /// The help of drawings goes on with their measures.
    bool helpGoesOn = false;
};

class Hovers : public ZarvelTest, public testing::WithParamInterface<Hover> {};

TEST_P(Hovers, AToolNamesWhatLiesUnderThePointer)
{
    open(GetParam().schematic());
    run(GetParam().tool);
    moveTo(GetParam().at);

    // Taken from the viewport, where the user sees it, and not from the tool, so the test also
    // covers passing the cursor on to the view.
    const QCursor shown = window().view().viewport()->cursor();
    const QCursor wanted = cursorFor(GetParam().cursor);
    EXPECT_EQ(shown.shape(), wanted.shape());
    // Cursors drawn from a pixmap all report the same shape, so the shape alone can't tell a wire
    // from a cable. QPixmap has no comparison of its own, hence the images.
    EXPECT_EQ(shown.pixmap().toImage(), wanted.pixmap().toImage());
    // Measures follow the help of a drawing, so the row gives just the start of the text.
    if (GetParam().helpGoesOn)
        EXPECT_THAT(statusText().toStdString(), testing::StartsWith(GetParam().help.toStdString()));
    else
        EXPECT_EQ(statusText(), GetParam().help);
}

namespace {

// These points depend on the layout of wiredSchematic(). The first five lie at the same height,
// 4000, and differ in X alone, so they show that a junction, a number or an end is found before
// the wire it sits on. If the schematic changes, they have to change with it.
constexpr TPoint junction{8000, 4000};
constexpr TPoint number{5000, 4000};
constexpr TPoint referenceEnd{12000, 4000};
constexpr TPoint wireEnd{4000, 4000};
constexpr TPoint wire{10000, 4000};
constexpr TPoint cable{20000, 5000};
constexpr TPoint entry{18000, 8000};
constexpr TPoint cableDefinition{17000, 14000};
constexpr TPoint symbol{8000, 8800};
constexpr TPoint nothing{2000, 18000};

// Rows for the move tool. The object decides the cursor, while the help is mostly the plain
// "Déplacer"; wires and the symbol have their own. Over nothing, the tool falls back to its own
// cursor.
std::vector<Hover> moveHovers()
{
    // Puts the tool in front of the name, so that "Wire" becomes "MoveWire" and stays distinct
    // from the same object under another tool.
    const auto row = [](std::string name, TPoint at, Cursor cursor, QString help) {
        return Hover{"Move" + name, Cmd::Move, at, cursor, std::move(help)};
    };
    return {
        row("Junction", junction, SchematicCursor::JONCTION, "BG: Déplacer"),
        row("Number", number, SchematicCursor::NUMERO, "BG: Déplacer"),
        row("ReferenceEnd", referenceEnd, SchematicCursor::RENVOIF, "BG: Déplacer"),
        row("WireEnd", wireEnd, SchematicCursor::FIL_ANGLE, "BG: Déplacer un conducteur"),
        row("Wire", wire, SchematicCursor::FIL, "BG: Déplacer un conducteur"),
        row("Cable", cable, SchematicCursor::CABLE, "BG: Déplacer"),
        row("Entry", entry, SchematicCursor::ENTREBUS, "BG: Déplacer"),
        row("CableDefinition", cableDefinition, SchematicCursor::CABLE_DEF, "BG: Déplacer"),
        row("Symbol", symbol, Cursor::SYMBOLE,
            "BG: Saisir / Poser / MAJ:Symbole seul    CTRL=Dép. H   ALT=Dép. V"
            " | BD: Tourner de 90° | ESC: Fin"),
        row("Nothing", nothing, Cursor::DEPLACER, ""),
    };
}

// The objects are pointed at in the same places as for moving and show the same cursors; what
// changes is the help, which names the kind of object to be modified.
std::vector<Hover> modifyHovers()
{
    const auto row = [](std::string name, TPoint at, Cursor cursor, QString help) {
        return Hover{"Modify" + name, Cmd::Modify, at, cursor, std::move(help)};
    };
    return {
        row("Number", number, SchematicCursor::NUMERO, "BG: Modifier le numéro"),
        row("Symbol", symbol, Cursor::SYMBOLE,
            "BG: Modifier le symbole | BD: Modifier le symbole, la broche ou copier les "
            "attributs"),
        row("ReferenceEnd", referenceEnd, SchematicCursor::RENVOIF,
            "BG: Modifier le renvoi de folio"),
        row("Entry", entry, SchematicCursor::ENTREBUS, "BG: Modifier l'entrée de câble"),
        row("Junction", junction, SchematicCursor::JONCTION, "BG: Modifier | ESC: Fin"),
        row("CableDefinition", cableDefinition, SchematicCursor::CABLE_DEF,
            "BG: Modifier le câble"),
        row("Wire", wire, SchematicCursor::FIL, "BG: Modifier le conducteur"),
        row("Cable", cable, SchematicCursor::CABLE, "BG: Modifier le câble"),
    };
}

// For wires and cables the two buttons differ: the left one takes the segment under the pointer,
// the right one the entire conductor or cable.
std::vector<Hover> deleteHovers()
{
    const auto row = [](std::string name, TPoint at, Cursor cursor, QString help) {
        return Hover{"Delete" + name, Cmd::Delete, at, cursor, std::move(help)};
    };
    return {
        row("Junction", junction, SchematicCursor::JONCTION, "BG: Supprimer | ESC: Fin"),
        row("ReferenceEnd", referenceEnd, SchematicCursor::RENVOIF, "BG: Supprimer | ESC: Fin"),
        row("CableDefinition", cableDefinition, SchematicCursor::CABLE_DEF,
            "BG: Supprimer le câble | ESC: Fin"),
        row("Wire", wire, SchematicCursor::FIL,
            "BG: Supprimer le segment du conducteur | BD: Supprimer le conducteur entier | "
            "ESC: Fin"),
        row("Entry", entry, SchematicCursor::ENTREBUS, "BG: Supprimer | ESC: Fin"),
        row("Cable", cable, SchematicCursor::CABLE,
            "BG: Supprimer le segment | BD: Supprimer le câble entier | ESC: Fin"),
    };
}

// A sheet without wiring: a text, a note and a rectangle, set far enough apart for each to be
// pointed at alone.
TSchema drawnSheet()
{
    TZoneNote note;
    note.Pos = {4000, 10000};
    return Sketch().text("Armoire", {4000, 4000}).add(note).rectangle({10000, 4000}, {14000, 6000});
}

std::vector<Hover> drawingHovers()
{
    // Points just inside the text, which starts at (4000, 4000), and inside the note, which starts
    // at (4000, 10000). The one between them is the middle of the rectangle's top side, since
    // (10000 + 14000) / 2 = 12000.
    constexpr TPoint text{4400, 4200};
    constexpr TPoint side{12000, 4000};
    constexpr TPoint onNote{4200, 10400};
    // Appended to the help of texts and notes, except when moving a text. Rectangles don't offer
    // it.
    const QString link = " | CTRL + Clic: Suivre le lien internet";
    // The tool varies here, so it is passed in and the names are written out in full.
    const auto row = [](std::string name, Cmd tool, TPoint at, Cursor cursor, QString help,
                        bool goesOn = false) {
        return Hover{std::move(name), tool, at, cursor, std::move(help), drawnSheet, goesOn};
    };
    return {
        row("MoveText", Cmd::Move, text, Cursor::TEXTE,
            "BG: Déplacer (MAJ:Accrochage=0.5mm)    CTRL=Dép. H   ALT=Dép. V"),
        row("MoveNote", Cmd::Move, onNote, Cursor::ZONENOTE, "BG: Déplacer | ESC: Fin" + link),
        row("ModifyText", Cmd::Modify, text, Cursor::TEXTE, "BG: Modifier le texte" + link),
        row("ModifyNote", Cmd::Modify, onNote, Cursor::ZONENOTE, "BG: Modifier la note" + link),
        row("ModifyRectangle", Cmd::Modify, side, Cursor::DST_RE, "BG: Modifier le rectangle ",
            true),
        row("DeleteText", Cmd::Delete, text, Cursor::TEXTE, "BG: Supprimer le texte" + link),
        row("DeleteNote", Cmd::Delete, onNote, Cursor::ZONENOTE, "BG: Supprimer la note" + link),
        row("DeleteRectangle", Cmd::Delete, side, Cursor::DST_RE, "BG: Supprimer le dessin ", true),
    };
}

} // namespace

using PointerLeaving = ZarvelTest;

TEST_F(PointerLeaving, WhatThePointerWasOverIsNoLongerNamedOnceItLeavesTheFolio)
{
    open(wiredSchematic());
    // One window serves the four tools in turn, so a text left behind by one of them would also
    // show up under the next.
    for (const Cmd tool : {Cmd::Move, Cmd::Modify, Cmd::Delete, Cmd::Inquire}) {
        run(tool);
        moveTo(wire);
        // Without a text to begin with, the check after leaving would pass even if nothing were
        // ever cleared.
        ASSERT_FALSE(statusText().isEmpty()) << int(tool);
        // The event is sent by hand, as no real pointer leaves the window. sendEvent delivers it
        // at once and does not take ownership, so it can live on the stack.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(window().view().viewport(), &leave);
        EXPECT_EQ(statusText(), "") << int(tool);
    }
}

// The four lists run through the same test. Each instantiation of a suite needs its own prefix,
// here the drawings or the tool.
INSTANTIATE_TEST_SUITE_P(Drawings, Hovers, testing::ValuesIn(drawingHovers()),
                         [](const auto& row) { return row.param.name; });
INSTANTIATE_TEST_SUITE_P(Move, Hovers, testing::ValuesIn(moveHovers()),
                         [](const auto& row) { return row.param.name; });
INSTANTIATE_TEST_SUITE_P(Modify, Hovers, testing::ValuesIn(modifyHovers()),
                         [](const auto& row) { return row.param.name; });
INSTANTIATE_TEST_SUITE_P(Delete, Hovers, testing::ValuesIn(deleteHovers()),
                         [](const auto& row) { return row.param.name; });

} // namespace quimbel::zarvel
