#include "cabinet_editor/print/print_command.h"

#include "cabinet_editor/dialogs/options/options_dialog.h"
#include "cabinet_editor/print/cabinet_printed_kinds.h"
#include "cabinet_editor/window/cabinet_host.h"
#include "core/editor/dialogs/output/print/print_dialog.h"
#include "core/editor/dialogs/text_list/text_list_dialog.h"
#include "core/editor/online/mail_dialog.h"
#include "core/model/document/field_text.h"

namespace quimbel::mokran {
namespace {

/// The pages of the cabinet's options dialog that the print dialog opens.
constexpr int coloursPage = 3;
constexpr int printingPage = 12;

void openPrintOptions(TMDI& frame, PrintServices::OptionsPage page)
{
    editOptions(frame, page == PrintServices::colors ? coloursPage : printingPage);
}

void Btn_Imprimer(CabinetHost& host, TMDI& frame)
{
    // Fields show the date and the pages as they are now: the change takes no undo step.
    ActualiserTexteChamp(host.documentWithoutUndo());
    TDlg114(host, {.openOptions = [&frame](auto page) { openPrintOptions(frame, page); },
                   .editTexts = [&host] { MenuEditerTexte(host); },
                   .sendByMail = sendFilesByMail,
                   .selection = cabinetPrintSelection,
                   .hasWires = false})
        .exec();
    host.Rafraichir();
}

} // namespace

void bindPrintCommands(const Binder& bind, TMDI& frame)
{
    bind.onDocument(Cmd::Print, [&frame](CabinetHost& host) { Btn_Imprimer(host, frame); });
}

} // namespace quimbel::mokran
