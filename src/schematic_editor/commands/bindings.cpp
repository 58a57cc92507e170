/*
 * Ties the schematic editor's commands to the code that runs them, through one Binder made for the
 * frame. Whole subjects are handed to their own bind functions, while commands that need just one
 * dialog or one function are bound here directly. A handler given to onDocument receives the
 * SchematicHost it is to work on, and dialog names the dialog class for a command. Subjects whose
 * handlers need the main frame itself are passed it as well.
 */
#include "schematic_editor/commands/bindings.h"

#include "core/editor/dialogs/find_replace/find_replace_dialog.h"
#include "core/editor/dialogs/image/background_image_dialog.h"
#include "core/editor/dialogs/links/link_manager_dialog.h"
#include "core/editor/dialogs/merge/merge_dialog.h"
#include "core/editor/dialogs/object_list/object_list_dialog.h"
#include "core/editor/dialogs/object_list/objects_outside_first.h"
#include "core/editor/dialogs/reports/folio_list_dialog.h"
#include "core/editor/online/translation_dialog.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/text_walk.h"
#include "core/model/schematic/schematic_text_kinds.h"
#include "schematic_editor/commands/report_commands.h"
#include "schematic_editor/commands/view_commands.h"
#include "schematic_editor/dialogs/folio/folio_bindings.h"
#include "schematic_editor/dialogs/links/cell_links_dialog.h"
#include "schematic_editor/dialogs/numbering/numbering_commands.h"
#include "schematic_editor/dialogs/object_list/schematic_lister.h"
#include "schematic_editor/dialogs/reports/wiring_list_commands.h"
#include "schematic_editor/dialogs/rules/rules_commands.h"
#include "schematic_editor/dialogs/terminal_strip/strip_generation_dialog.h"
#include "schematic_editor/dialogs/transfer/transfer_dialog.h"
#include "schematic_editor/dialogs/wiring/conductor_commands.h"
#include "schematic_editor/frame/frame_commands.h"
#include "schematic_editor/frame/main_frame.h"
#include "schematic_editor/output/output_commands.h"
#include "schematic_editor/tool_windows/tool_window_commands.h"
#include "schematic_editor/tools/block/block_commands.h"
#include "schematic_editor/tools/drawing/drawing_commands.h"
#include "schematic_editor/tools/editing/editing_commands.h"
#include "schematic_editor/tools/format/format_commands.h"
#include "schematic_editor/tools/marking/marking_commands.h"
#include "schematic_editor/tools/placing/placing_commands.h"
#include "schematic_editor/tools/wiring/wiring_commands.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel::zarvel {

void bindCommands(TMDI& frame)
{
    // The binder lives only for this call, so a subject may use it while binding but must not keep
    // a reference to it. Handlers may capture the frame by reference, as the undo condition does,
    // so the frame must outlive them.
    const Binder bind(frame);
    bindFileCommands(bind, frame);
    bindOutputCommands(bind);
    bindFrameCommands(bind, frame);
    bindViewCommands(bind, frame);
    bindToolWindowCommands(bind, frame);
    bindFolioCommands(bind);
    bindWiringCommands(bind);
    bindConductorCommands(bind);
    bindNumberingCommands(bind);
    bindRulesCommands(bind);
    bindWiringListCommands(bind);
    // The list opens only if the check on objects outside the folios returns true. The empty
    // callable means that nothing further is done to the schematic from here, and the lister's
    // ownership passes to the dialog.
    bind.onDocument(Cmd::ObjectList, [](SchematicHost& host) {
        if (offerObjectsOutsideFolios(host, [](TSchema&) {}))
            TDlg107(host, std::make_unique<SchematicLister>(host)).exec();
    });
    bind.dialog<TDlg137>(Cmd::FolioList);
    bindReportCommands(bind);
    bind.onDocument(Cmd::TerminalStrip, GenererBornier);
    bind.dialog<TDlg164>(Cmd::TransferToMokran);
    bind.dialog<TDlg153>(Cmd::FindReplace);
    bind.dialog<TDlg180>(Cmd::MergeSchematics);
    bind.dialog<TDlg162>(Cmd::LinkManager);
    // The dialog is a named variable because its flag is read after exec returns. The result of
    // exec is not consulted: the window is redrawn whenever the flag is set, however the dialog
    // was closed.
    bind.onDocument(Cmd::Translate, [](SchematicHost& host) {
        TDlg183 dialog(host, {{textKeys::wireNumbers, tr("Numéro")}});
        dialog.exec();
        if (dialog.RafraichirChild)
            host.Rafraichir();
    });
    bind.dialog<TDlg21>(Cmd::BackgroundImage);
    bind.onDocument(Cmd::SpreadsheetLinks, EditerLiensXLS);
    bindPlacingCommands(bind, frame);
    bindEditingCommands(bind);
    bindDrawingCommands(bind);
    bindBlockCommands(bind, frame);
    bindFormatCommands(bind);
    bindMarkingCommands(bind);
}

} // namespace quimbel::zarvel
