/*
 * Ties the folio, page, font, symbol and text commands to the dialogs or functions that carry them
 * out, on the cabinet the command is given.
 */
#include "cabinet_editor/dialogs/dialog_bindings.h"

#include "cabinet_editor/dialogs/symbol/define_symbol_dialog.h"
#include "cabinet_editor/window/cabinet_host.h"
#include "core/editor/dialogs/folio/folio_commands.h"
#include "core/editor/dialogs/folio/page/page_setup_dialog.h"
#include "core/editor/dialogs/text/field_font_dialog.h"
#include "core/editor/dialogs/text_list/text_list_dialog.h"

namespace quimbel::mokran {

void bindFolioAndTextDialogs(const Binder& bind)
{
    bind.onDocument(Cmd::NewFolio, MenuNouveauFolio);
    bind.dialog<TDlg104ZV>(Cmd::PageSetup);
    bind.onDocument(Cmd::FrameMarks, MenuCadreRepere);
    // One dialog type serves both font commands; the extra argument, 1 for names and 2 for values,
    // tells them apart.
    bind.dialog<TDlgPoliceZV>(Cmd::NameFonts, 1);
    bind.dialog<TDlgPoliceZV>(Cmd::ValueFonts, 2);
    bind.onDocument(Cmd::DefineSymbol, [](CabinetHost& host) { defineCabinetSymbol(host); });
    bind.onDocument(Cmd::EditAllTexts, [](CabinetHost& host) { MenuEditerTexte(host); });
}

} // namespace quimbel::mokran
