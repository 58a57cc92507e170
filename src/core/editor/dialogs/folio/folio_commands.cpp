#include "core/editor/dialogs/folio/folio_commands.h"

#include "core/editor/dialogs/folio/creation/insert_folio_dialog.h"
#include "core/editor/dialogs/folio/creation/new_folio_dialog.h"
#include "core/editor/dialogs/folio/go_to_folio_dialog.h"
#include "core/editor/dialogs/folio/page/frame_marks_dialog.h"
#include "core/editor/dialogs/folio/select_folios_dialog.h"
#include "core/editor/host/editor_host.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/folios/folio_copy.h"
#include "core/model/document/folios/folio_management.h"
#include "core/model/object/folio_set_operations.h"

namespace quimbel {
namespace {

std::optional<TSetFolio> askForFolios(const EditorHost& host, const FolioSelectionRequest& request)
{
    TDlg115ZV dialog(host.widget(), host, request);
    return dialog.run() ? std::optional(dialog.SetFolio()) : std::nullopt;
}

void beginFolioReport(const FolioDocument& document, const QString& operation, const QString& title,
                      const TSetFolio& folios)
{
    beginJournalReport(document.FileName, operation);
    journal().Titre(title, TexteFoliosConcernes(folios) + ": " +
                               TexteSetFolio(document, folios, FolioSetText::Summary));
}

void insertAndShowFolio(EditorHost& host, const QString& operation, int index,
                        const TOptionNouveauFolio& options)
{
    Edit edit(host, operation);
    InsererUnFolioAvant(edit.document(), index, options);
    edit.commit();
    host.ChangerFolio(index);
}

bool confirmFilledTargets(const FolioDocument& document, const TSetFolio& targets)
{
    TSetFolio filled;
    for (const int folio : targets) {
        if (!FolioVide(document, folio))
            filled.add(folio);
    }
    return filled.empty() ||
           confirm(tr("Certains folios cibles ne sont pas vides.\r( %1 )\r\rPoursuivre  ?")
                       .arg(TexteSetFolio(document, filled, FolioSetText::Sentence)),
                   MessageKind::Warning);
}

} // namespace

void MenuNouveauFolio(EditorHost& host)
{
    const FolioDocument& document = host.document();
    if (!AjouterFolioValide(document))
        return;
    const TOptionNouveauFolio proposed{.Nom = {tr("Folio %1").arg(document.folioCount() + 1)},
                                       .Numero = NouveauNumeroFolio(document)};
    if (TDlg112 dialog(host.widget(), host, proposed, TDlgActionMode::aPlacer); dialog.run())
        insertAndShowFolio(host, dialog.windowTitle(), document.folioCount(), dialog.ONF());
}

void MenuInsererFolio(EditorHost& host)
{
    if (!AjouterFolioValide(host.document()))
        return;
    if (TDlg102 dialog(host); dialog.run())
        insertAndShowFolio(host, dialog.windowTitle(), dialog.index(), dialog.ONF());
}

void MenuAfficherLeFolio(EditorHost& host)
{
    if (TDlg146 dialog(host); dialog.run())
        host.ChangerFolio(dialog.IndexFolio());
}

void MenuEffacerFolio(EditorHost& host)
{
    const QString title = tr("Effacer un folio");
    const auto folios = askForFolios(host, {.Mode = TInfoDlg115::m115_NbSymb, .title = title});
    if (!folios ||
        !confirm(tr("Tous les objets des folios: \r%1\r\rvont être éffacés.\r\rPoursuivre  ?")
                     .arg(TexteSetFolioPublic(host.document(), *folios))))
        return;

    Edit edit(host, title);
    beginFolioReport(host.document(), title, tr("Effacement de folios"), *folios);
    if (EffacerFolios(edit.document(), *folios))
        edit.commitIfChanged();
    journal().Terminer();
}

void MenuSupprimerFolio(EditorHost& host)
{
    const QString title = tr("Supprimer un folio");
    const auto folios = askForFolios(
        host,
        {.Mode = TInfoDlg115::m115_NbSymb, .AutoriserSelectionDeTous = false, .title = title});
    if (!folios || !confirm(tr("Les folios suivants vont être supprimés: \r%1\r\rPoursuivre  ?")
                                .arg(TexteSetFolioPublic(host.document(), *folios))))
        return;

    Edit edit(host, title);
    beginFolioReport(host.document(), title, tr("Suppression de folios"), *folios);
    const std::optional<int> references = SupprimerFolios(edit.document(), *folios);
    journal().Terminer();
    if (!references)
        return;
    edit.commit();
    host.ChangerFolio(0);
    if (*references > 0)
        AfficherMessage(tr("Nombre de renvoi de folio supprimés:  %1").arg(*references));
}

void MenuDupliquerFolio(EditorHost& host)
{
    const int source = host.activeFolio();
    const QString name = "( " + TexteFolioPublic(host.document(), source) + " )";
    auto targets = askForFolios(host, {.title = tr("Dupliquer ce folio") + ' ' + name,
                                       .heading = tr("Folio(s) cible(s):")});
    if (!targets)
        return;
    if (targets->contains(source)) {
        targets->remove(source);
        AfficherMessage(tr("Un folio ne peut être dupliqué sur lui même.\r"
                           "Ce folio est retiré de la sélection.\r") +
                            name,
                        MessageKind::Information);
    }
    if (targets->empty() || !confirmFilledTargets(host.document(), *targets))
        return;

    Edit edit(host, tr("Dupliquer un folio") + ' ' + name);
    DupliquerTout(edit.document(), source, *targets);
    ActualiserNumeroFolio(edit.document());
    edit.commitIfChanged();
}

void MenuCadreRepere(EditorHost& host)
{
    TFolio folio = host.document().folio(host.activeFolio());
    if (folio.ModelePerso) {
        TDlg116ZV(host, folio).exec();
    } else {
        AfficherMessage(tr("Pour modifier le cadre repère, \ril faut utiliser un modèle "
                           "personnalisé.\r\r( Menu Fichier / Mise en page / Onglet Modèle )"));
    }
}

} // namespace quimbel
