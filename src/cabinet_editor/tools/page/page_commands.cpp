/*
 * Connects the commands on the whole cabinet or its active folio to the code that runs them. Most
 * go straight to shared functions or dialog types; the local functions add the cabinet's wording
 * or a step that the shared code does not take. The `Binder` method used for a command follows
 * from what its handler accepts: a host, a window, nothing, or a dialog type in place of a
 * handler.
 */
#include "cabinet_editor/tools/page/page_commands.h"

#include "cabinet_editor/window/cabinet_host.h"
#include "core/editor/dialogs/find_replace/find_replace_dialog.h"
#include "core/editor/dialogs/folio/title_block/title_block_commands.h"
#include "core/editor/dialogs/image/background_image_dialog.h"
#include "core/editor/dialogs/links/link_manager_dialog.h"
#include "core/editor/dialogs/output/metafile_painting.h"
#include "core/editor/dialogs/reports/folio_list_dialog.h"
#include "core/editor/dialogs/reports/table_export_dialog.h"
#include "core/editor/online/document_mail.h"
#include "core/editor/online/translation_dialog.h"
#include "core/editor/tools/image/image_tool.h"
#include "core/editor/tools/text/text_tools.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"

namespace quimbel::mokran {

namespace {

void MenuGenererNomenclature()
{
    AfficherMessage(tr("Cette fonction n'est actuellement pas implémentée.\r"
                       "Elle le sera en fonction de la demande\r\r"
                       "Merci de contacter l'auteur du logiciel pour en savoir davantage."),
                    MessageKind::Information);
}

void MenuEnvoyerMail(FolioWindow& window)
{
    // The qualified name reaches the shared function of the same name in the enclosing namespace.
    // The texts are passed by field name; the one for pictures ends at an open bracket and is no
    // full sentence, so a translation has to keep that ending.
    quimbel::MenuEnvoyerMail(
        window, {.pictures = tr("Cette armoire comporte des images ( "),
                 .drawings = tr("Cette armoire comporte des folios avec des fichiers Dxf/Dwg "
                                "d'arrière-plan.\rEnvoyer également ces fichiers Dxf/Dwg ?"),
                 .alone = tr("L'armoire: "),
                 .withFiles = tr("L'armoire ( et ses images ): ")});
}

void MenuTraduireArmoireIA(CabinetHost& host)
{
    // The dialog is a local object that outlives `exec`, so its flag can still be read after it
    // closes. The window is refreshed only when that flag is set.
    TDlg183 dialog(host, {});
    dialog.exec();
    if (dialog.RafraichirChild)
        host.Rafraichir();
}

} // namespace

void bindPageCommands(const Binder& bind)
{
    bind.onDocument(Cmd::DeleteTitleBlock, MenuCartoucheSupprimer);
    bind.onDocument(Cmd::MergeIntoTitleBlock, MenuCartoucheIntegrer);
    bind.onDocument(Cmd::EditTitleBlock, MenuCartoucheEditer);
    bind.dialog<TDlg137>(Cmd::FolioList);
    // The handler takes neither host nor window, which is why it is bound with `always`.
    bind.always(Cmd::BillOfMaterials, MenuGenererNomenclature);
    // Unqualified, the name means the local wrapper with the cabinet's texts, which hides the
    // shared function here.
    bind.onWindow(Cmd::SendByMail, MenuEnvoyerMail);
    bind.onDocument(Cmd::CopyFolio, MenuCopierToutFolio);
    bind.dialog<TDlg153>(Cmd::FindReplace);
    bind.dialog<TDlg21>(Cmd::BackgroundImage);
    bind.onDocument(Cmd::PasteImage, MenuEditionCollerImage);
    bind.onDocument(Cmd::PasteText, MenuEditionCollerTexte);
    bind.dialog<TDlg157>(Cmd::ExportTables);
    bind.dialog<TDlg162>(Cmd::LinkManager);
    // Bound to a function and not with `dialog<>`, because the refresh has to follow once the
    // dialog has closed.
    bind.onDocument(Cmd::Translate, MenuTraduireArmoireIA);
}

} // namespace quimbel::mokran
