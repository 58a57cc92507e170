/*
 * Edits the texts and locks of title blocks, and can delete or copy whole title blocks. There are
 * two ways to store: the usual one, where validate() checks and apply() writes both grids, and the
 * immediate one, where the deletion or copy button goes through finishWith(), which opens its own
 * edit and closes the dialog. The two pages keep their pending values themselves and offer
 * separate store methods for each way.
 */
#include "core/editor/dialogs/folio/title_block/title_block_dialog.h"

#include "core/editor/dialogs/folio/title_block/title_locks_page.h"
#include "core/editor/dialogs/folio/title_block/title_texts_page.h"
#include "core/editor/panels/folio_scope.h"
#include "core/model/document/field_text.h"
#include "core/model/document/folio_text.h"

#include <ranges>

namespace quimbel {
namespace {

// Both immediate operations end their question with this warning, because finishWith() closes the
// dialog.
bool confirmAndClose(const QString& explanation)
{
    return confirm(explanation + tr("\r\rPuis ce dialogue sera fermé.\r\rPoursuivre  ?"));
}

} // namespace

TDlg123::TDlg123(EditorHost& host) : Dialog(host, "Dlg123", tr("Editer & Verrouiller le cartouche"))
{
    setHelpTopic("Dlg123_EditerVerouillerCartouche");
    texts_ = addPage(tr("Edition")).add(new TitleTextsPage(document()));
    locks_ = addPage(tr("Verrouillage")).add(new TitleLocksPage(host, *this));
    const Form advanced = addPage(tr("Avancé"));
    addDeletion(advanced.group(tr("Suppression")));
    addCopy(advanced.group(tr("Copie")));
    addButton("BtnVid", tr("Vidéo : Cartouche"), {})->setEnabled(false);
    rememberState();
}

void TDlg123::addDeletion(const Form& group)
{
    group.heading(tr("Supprimer les cartouches des folios"));
    // The scope is not required, since the user may never use this group; deleteTitleBlocks()
    // validates it when its button is pressed.
    deletionScope_ = group.add(new FolioScope(
        host(), *this, {.number = 300, .suffix = "b", .key = "sfSupp", .required = false}));
    group.button(
        "BitBtn7", tr("Supprimer les cartouches"), [this] { deleteTitleBlocks(); }, "edit-delete");
}

void TDlg123::addCopy(const Form& group)
{
    const Form title = group.row();
    title.heading(tr("Copier le cartouche du folio visible sur les folios"));
    title.label("( " + TexteFolioVisible(document()) + " )", Tone::muted).named("Label300c");
    // The visible folio is the source of the copy, so it is not offered as a target.
    const FolioScopeOptions options{
        .number = 300, .suffix = "c", .key = "sfCopie", .offerVisible = false, .required = false};
    copyScope_ = group.add(new FolioScope(host(), *this, options));
    const Form row = group.row();
    row.button(
        "BitBtn8", tr("Copier le cartouche"), [this] { copyTitleBlock(); }, "edit-copy");
    eraseFirst_ = row.check("CB320c", tr("Supprimer les cartouches des folios ( avant la copie )"));
}

void TDlg123::deleteTitleBlocks()
{
    const TSetFolio& folios = deletionScope_->folios();
    // The scope is checked first, so the question appears only for a valid choice of folios.
    if (!deletionScope_->validate(tr("Avancé / Suppression")) ||
        !confirmAndClose(tr("Les cartouches des folios suivants vont être supprimés: \r\r") +
                         TexteSetFolio(document(), folios, FolioSetText::Sentence)))
        return;
    finishWith(tr("Supprimer les cartouches des folios"),
               [&](FolioDocument& changed) { changed.folios().EffacerCartouche(folios); });
}

void TDlg123::copyTitleBlock()
{
    const TSetFolio& folios = copyScope_->folios();
    QString explanation = tr("Le cartouche du folio visible ( %1 )\r"
                             "va être copié sur le(s) folio(s) suivant(s): \r\r%2")
                              .arg(TexteFolioVisible(document()),
                                   TexteSetFolio(document(), folios, FolioSetText::Sentence));
    if (eraseFirst_->isChecked())
        explanation += tr("\r\r( Option: %1 )").arg(eraseFirst_->text());
    // Three gates in order: the scope, the general question, then the warning about differing page
    // layouts. Failing one skips the rest and changes nothing.
    if (!copyScope_->validate(tr("Avancé / Copie")) || !confirmAndClose(explanation) ||
        !confirmOtherPages())
        return;
    finishWith(tr("Copier le cartouche du folio visible sur les folios"),
               [&](FolioDocument& changed) {
                   // The source is the visible folio of the document under edit, on which
                   // finishWith() has already stored the labels and the applied locks, not that of
                   // the document on display.
                   changed.folios().CopierCartouche_Certains(*changed.FolioActif(), folios,
                                                             eraseFirst_->isChecked());
               });
}

bool TDlg123::confirmOtherPages() const
{
    constexpr int longestList = 20;
    // The result is treated as the chosen folios whose page layout differs from the visible one;
    // when there are none, no question is asked.
    const TSetFolio others =
        document().folios().MemeMiseEnPage_Certain(*document().FolioActif(), copyScope_->folios());
    if (others.empty())
        return true;

    QString list;
    // Keeps the message box to a readable height: with 23 folios, 20 are listed and a closing line
    // tells there are more, while exactly 20 are listed without it.
    for (const int folio : others | std::views::take(longestList)) {
        const TCompositionNomFolio parts{.Numero = true, .Nom = true, .Format = true};
        list += " -  " + document().folio(folio).TexteInfo(parts) + '\r';
    }
    if (others.size() > longestList)
        list += tr("et d'autres encore...");
    return confirm(
        tr("Les folios sélectionnés n'ont pas tous la même mise en page\r"
           "que le folio visible. Selon la dimension du cartouche à copier, cela\r"
           "peut donc poser des problèmes ( Exemple: Cartouche plus grand que la page )."
           "\r\rListe des folios n'ayant pas la même mise en page: \r%1\r\rPoursuivre  ?")
            .arg(list),
        MessageKind::Warning);
}

/// What was typed or toggled in the grids is dropped; labels and lock buttons count.
void TDlg123::finishWith(const QString& operation,
                         const std::function<void(FolioDocument&)>& change)
{
    // The order matters: pending labels and locks go in first, then the deletion or copy acts on
    // them, and the field texts are refreshed last, from the final title blocks.
    DocumentEdit edit(host(), operation);
    texts_->storeLabels(edit.document());
    locks_->storeApplied(edit.document());
    change(edit.document());
    ActualiserTexteChamp(edit.document());
    edit.commitIfChanged();
    done(Accepted);
}

bool TDlg123::validate()
{
    return texts_->checkHeights(windowTitle());
}

void TDlg123::apply(DocumentEdit& edit)
{
    texts_->storeTexts(edit.document());
    // Takes the grid as displayed, so locks toggled by hand are kept here, whereas finishWith()
    // stores only those set with the buttons.
    locks_->storeGrid(edit.document());
}

} // namespace quimbel
