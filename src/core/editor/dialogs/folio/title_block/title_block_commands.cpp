/*
 * Deletes, extends or opens for editing the title block of the active folio. Each command first
 * checks whether there is anything to work on and, if not, only informs the user. Deleting and
 * merging ask for confirmation before they open an edit, so a refusal leaves the document
 * untouched. Editing is left to TDlg123.
 */
#include "core/editor/dialogs/folio/title_block/title_block_commands.h"

#include "core/editor/dialogs/folio/title_block/title_block_dialog.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/folios/title_block_merge.h"

namespace quimbel {
namespace {

// Used both for what is about to be added and for what the title block holds afterwards.
QString titleBlockCountLines(const TitleBlockCounts& counts)
{
    return tr("%1 Texte(s)\r%2 Dessin Dst(s)\r%3 Image(s)")
        .arg(counts.texts)
        .arg(counts.drawings)
        .arg(counts.pictures);
}

} // namespace

void MenuCartoucheSupprimer(EditorHost& host)
{
    if (host.document().folio(host.activeFolio()).CartoucheVide()) {
        AfficherMessage(tr("Le cartouche de ce folio est vide: \rIl n'y a donc rien à supprimer."),
                        MessageKind::Information);
    } else if (confirm(tr("Supprimer le cartouche existant ?"))) {
        // Nothing is erased until the question has been accepted; the edit then groups the change
        // under one operation name.
        Edit edit(host, tr("Supprimer le cartouche existant"));
        edit.document().folio(host.activeFolio()).EffacerCartouche();
        edit.commit();
    }
}

void MenuCartoucheIntegrer(EditorHost& host)
{
    const FolioDocument& document = host.document();
    const int folio = host.activeFolio();
    const TitleBlockCounts candidates = titleBlockCandidates(document, folio);
    if (candidates.total() == 0) {
        AfficherMessage(tr("Il n'y a aucun objet ( texte, dessin Dst, ou image ) à\r"
                           "insérer au cartouche de ce folio."),
                        MessageKind::Information);
        return;
    }
    if (!confirm(tr("Ajouter: \r\r%1\r\rau cartouche de ce folio ?")
                     .arg(titleBlockCountLines(candidates))))
        return;

    Edit edit(host, tr("Intégrer les textes et les dessins"));
    mergeIntoTitleBlock(edit.document(), folio);
    edit.commit();
    // The counts are taken again after the commit and cover the whole title block, so they can
    // exceed those announced in the question.
    AfficherMessage(tr("Le cartouche de ce folio ( %1 ) contient maintenant: \r\r%2")
                        .arg(TexteFolioPublic(document, folio),
                             titleBlockCountLines(titleBlockCounts(document.folio(folio)))),
                    MessageKind::Information);
}

void MenuCartoucheEditer(EditorHost& host)
{
    // Only the texts count here: a title block made solely of drawings or pictures does not open
    // the dialog either.
    if (host.document().folio(host.activeFolio()).LCartoucheTex.empty()) {
        AfficherMessage(tr("Le cartouche de ce folio est vide: \rIl n'y a donc rien à éditer."),
                        MessageKind::Information);
    } else {
        TDlg123(host).exec();
    }
}

} // namespace quimbel
