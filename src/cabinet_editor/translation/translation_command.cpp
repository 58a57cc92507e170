#include "cabinet_editor/translation/translation_command.h"

#include "cabinet_editor/window/cabinet_host.h"
#include "core/editor/online/translation_dialog.h"

namespace quimbel::mokran {
namespace {

void MenuTraduireArmoireIA(CabinetHost& host)
{
    // A cabinet has no kind of text of its own beside the shared ones.
    TDlg183 dialog(host, {});
    dialog.exec();
    if (dialog.RafraichirChild)
        host.Rafraichir();
}

} // namespace

void bindTranslationCommands(const Binder& bind)
{
    bind.onDocument(Cmd::Translate, MenuTraduireArmoireIA);
}

} // namespace quimbel::mokran
