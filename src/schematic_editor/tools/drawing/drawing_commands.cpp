/*
 * Connects the drawing, text and image commands to the functions and tools that carry them out.
 * Most go straight to a shared tool with its kind of shape; the line and the captioned drawings
 * need a small step of their own, because they have to be told apart from, or related to, the
 * schematic's wires.
 */
#include "schematic_editor/tools/drawing/drawing_commands.h"

#include "core/editor/dialogs/drawing/line_style_dialog.h"
#include "core/editor/dialogs/text/field_font_dialog.h"
#include "core/editor/dialogs/text_list/text_list_dialog.h"
#include "core/editor/tools/drawing/drawing_tools.h"
#include "core/editor/tools/image/image_tool.h"
#include "core/editor/tools/text/text_tools.h"
#include "schematic_editor/picking/schematic_picker.h"
#include "schematic_editor/tools/drawing/connected_equipment_page.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel::zarvel {

namespace {

/// Beginners take the line for a wire.
void startLineTool(SchematicHost& host)
{
    // Static, so one tick silences the warning for every document until the program ends.
    static bool warns = true;
    // Shown only while the document has no wire: once ListF has an entry, the line tool starts
    // without a message.
    if (warns && host.document().ListF.empty()) {
        const QString warning = tr("Une ligne ( Dessin ) n'est pas un conducteur électrique.");
        warns = !AfficherMessageNePlusPrevenir(warning).ticked;
    }
    host.setTool(std::make_unique<DrawingTool>(host, TDessinSansTexte::dst_lign));
}

void bindCaptioned(const Binder& bind, Cmd command, TDessinAvecTexte kind)
{
    bind.onDocument(command, [kind](SchematicHost& host) {
        // The shared tool knows nothing of wires, so it gets this test. It looks at the snapped
        // point of the event and reduces the hit to yes or no.
        const auto isOnWire = [&host](const PointerEvent& event) {
            return bool(SchematicPicker(host, event, event.snapped).ChercherFil());
        };
        host.setTool(std::make_unique<CaptionedDrawingTool>(host, kind, isOnWire));
    });
}

} // namespace

void bindDrawingCommands(const Binder& bind)
{
    bind.onDocument(Cmd::Text, Btn_Texte);
    bind.onDocument(Cmd::TextZone, Btn_ZoneTexte);
    bind.onDocument(Cmd::Note, Btn_PlacerNote);
    bind.onDocument(Cmd::Image, Btn_Image);
    bind.onDocument(Cmd::PasteText, MenuEditionCollerTexte);
    bind.onDocument(Cmd::PasteImage, MenuEditionCollerImage);

    bind.onDocument(Cmd::Line, startLineTool);
    bind.tool<DrawingTool>(Cmd::Rectangle, TDessinSansTexte::dst_rect);
    bind.tool<DrawingTool>(Cmd::RoundedRectangle, TDessinSansTexte::dst_recA);
    bind.tool<DrawingTool>(Cmd::Circle, TDessinSansTexte::dst_cerc);
    bind.tool<CurveTool>(Cmd::Curve);
    bindCaptioned(bind, Cmd::FunctionBlock, TDessinAvecTexte::dat_fct);
    bindCaptioned(bind, Cmd::VoltageArrow, TDessinAvecTexte::dat_flV);
    bindCaptioned(bind, Cmd::CurrentArrow, TDessinAvecTexte::dat_flI);

    bind.onDocument(Cmd::LineStyle, [](SchematicHost& host) { Btn_StyleTrait(host, false); });
    // The page is left at its default, not in front, so the dialogs opened from the list do not
    // jump to it.
    bind.onDocument(Cmd::EditAllTexts, [](SchematicHost& host) {
        MenuEditerTexte(host, connectedEquipmentPage(host));
    });
    bind.dialog<TDlgPoliceZV>(Cmd::NameFonts, 1);
    bind.dialog<TDlgPoliceZV>(Cmd::ValueFonts, 2);
}

} // namespace quimbel::zarvel
