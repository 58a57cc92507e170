#include "cabinet_editor/print/print_command.h"

#include "cabinet_editor/print/cabinet_printed_kinds.h"
#include "cabinet_editor/window/cabinet_host.h"
#include "core/editor/dialogs/output/print/print_dialog.h"
#include "core/editor/dialogs/text_list/text_list_dialog.h"
#include "core/editor/online/mail_dialog.h"
#include "core/model/document/field_text.h"

namespace quimbel::mokran {
namespace {

void Btn_Imprimer(CabinetHost& host)
{
    // Fields show the date and the pages as they are now: the change takes no undo step.
    ActualiserTexteChamp(host.documentWithoutUndo());
    TDlg114(host, {.editTexts = [&host] { MenuEditerTexte(host); },
                   .sendByMail = sendFilesByMail,
                   .selection = cabinetPrintSelection,
                   .hasWires = false})
        .exec();
    host.Rafraichir();
}

} // namespace

void bindPrintCommands(const Binder& bind)
{
    bind.onDocument(Cmd::Print, Btn_Imprimer);
}

} // namespace quimbel::mokran
