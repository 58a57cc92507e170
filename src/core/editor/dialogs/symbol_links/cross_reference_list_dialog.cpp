/*
 * Shows the masters of the chosen folios and their links as a tree, and lets the user check,
 * repair or erase links over the whole document. rebuild() is the centre: it takes new selections
 * from the document, runs the link check, refills the model and sets the error banner and the
 * repair button. The constructor, a new choice of folios, sorting, repair and erasing all end in
 * it. Repair and erasing work through an Edit and commit it before the rebuild, which reads the
 * host's document.
 */
#include "core/editor/dialogs/symbol_links/cross_reference_list_dialog.h"

#include "core/editor/dialogs/folio/select_folios_dialog.h"
#include "core/editor/dialogs/object_list/listing_model.h"
#include "core/editor/dialogs/object_list/save_listing_dialog.h"
#include "core/editor/dialogs/symbol_links/cross_reference_listing.h"
#include "core/editor/host/edit.h"
#include "core/editor/host/editor_host.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/model/document/folio_text.h"
#include "core/model/schematic/cross_references/link_check.h"
#include "core/model/symbol/list/symbol_sorting.h"
#include "core/model/wiring/rules/rules_check.h"

#include <QApplication>
#include <QHeaderView>
#include <QScopeGuard>
#include <QTreeView>

namespace quimbel {

namespace {

constexpr int listingFontSize = 8;
// Sort key handed to TrierSelonOrdre for the alphabetical order.
constexpr int byName = 1;

const QString linksTitle = tr("Validité des références croisées ( Liaisons Maître/Esclave )");
const QString checkTitle = tr("Vérification des règles électriques ( VRE )");
const QString repairTitle = tr("Correction automatique des erreurs");

} // namespace

TDlg135::TDlg135(EditorHost& host)
    : FormDialog(host.widget(), "Dlg135", tr("Liste des symboles liés et des références croisées")),
      host_(host), SetFolio{host.activeFolio()}, model_(new ListingModel(this))
{
    setHelpTopic("Dlg135_ListeRefCroise");
    setCloseOnly();
    addToolBar();
    tree_ = form().add(new QTreeView, "TV");
    tree_->setHeaderHidden(true);
    tree_->setUniformRowHeights(true);
    tree_->header()->setStretchLastSection(false);
    tree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree_->setModel(model_);
    QFont font = tree_->font();
    font.setPointSize(listingFontSize);
    tree_->setFont(font);
    errorPanel_ = form().banner({}, Tone::error).named("PanErreur");
    addActions();
    resize(900, 620);
    rememberState({.controls = false, .placement = true});

    // Looks at the whole document, not just the active folio the list starts with. The message is
    // for information: the dialog still opens, with a tree that has no masters.
    if (!std::ranges::any_of(host_.document().ListS, &TSymbole::IsMaitre))
        AfficherMessage(tr("Ce schéma ne comporte aucune référence croisée."),
                        MessageKind::Information);
    // Comes last because rebuild() uses the model, the banner and the repair button, and the
    // button exists only after addActions().
    rebuild(true);
}

void TDlg135::addToolBar()
{
    const Form bar = form().row();
    bar.iconButton("SB3", "document-multiple", tr("Sélectionner des folios"),
                   [this] { chooseFolios(); });
    bar.iconButton("SB4", "view-sort-ascending", tr("Trier par ordre alphabétique"), [this] {
        // Nothing sets this back to false, so later rebuilds of this dialog stay sorted, including
        // those after a new choice of folios.
        alphabetical_ = true;
        rebuild(true);
    });
    bar.button(
        "SB2", tr("Sauver dans un fichier TXT"),
        [this] { TDlg111(this, host_, SetFolio, model_->root(), symbolsOfFolios_).exec(); },
        "document-save");
    bar.stretch();
    bar.button("Button1", tr("++"), [this] { tree_->expandAll(); })
        .tip(tr("Developper toute la liste"));
    bar.button("Button2", tr("--"), [this] { tree_->collapseAll(); }).tip(tr("Réduire la liste"));
}

void TDlg135::addActions()
{
    const Form actions = form().row();
    actions.button(
        "BtnVerifier", tr("Vérifier ( Tous les folios )"), [this] { check(); }, "checkmark");
    repair_ = actions.button(
        "BtnCorriger", tr("Corriger"), [this] { repair(); }, "tools-wizard");
    actions.button(
        "BtnEffacer", tr("Effacer"), [this] { erase(); }, "edit-clear");
    actions.stretch();
    actions.button(
        "BtnJournal", tr("Journal"), [] { journal().TerminerFin(true); }, "view-list-text");
}

void TDlg135::rebuild(bool withJournal)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard gives the cursor back on any way out of the function, an exception included;
    // override cursors stack, so each set needs its restore.
    const auto restored = qScopeGuard(QApplication::restoreOverrideCursor);
    const FolioDocument& document = host_.document();
    setWindowTitle(TitreAvecInfoSetFolio(
        document, tr("Liste des symboles liés & références croisées"), SetFolio));
    // Both selections are taken again at each rebuild, because a repair or an erasure may have
    // changed the document since the last one.
    ListS = document.ListS.select([&](const TSymbole& symbol) {
        return symbol.IsMaitre() && SetFolio.contains(symbol.Folio);
    });
    if (alphabetical_)
        TrierSelonOrdre(ListS, byName, TTriAlpha::taAlphaN);
    // Keeps slaves and unlinked symbols too, unlike ListS; it serves the saving dialog, not the
    // tree.
    symbolsOfFolios_ = document.ListS.GarderSelonFolio(SetFolio);

    // The report must be open before the listing runs, as the listing writes its warnings while it
    // fills the tree; the summary and the closing come after it.
    if (withJournal) {
        beginJournalReport(document.FileName, windowTitle());
        journal().Titre(linksTitle, document.FileName);
        JournalDebutOperation(linksTitle);
    }
    // The listing keeps a reference to these findings, so they have to be declared before it and
    // live as long.
    const LinkFindings findings(document);
    CrossReferenceListing listing(document, findings, withJournal);
    model_->rebuild([&](ListingNode& root) { listing.list(root, ListS, SetFolio); });
    NbErreur_ = listing.errorCount();
    if (withJournal) {
        JournalBilan();
        journal().TerminerFin();
    }

    errorPanel_->setVisible(NbErreur_ > 0);
    errorPanel_->setText(tr("Erreur: Nombre de liaisons non valides: %1").arg(NbErreur_));
    // Follows the errors of the chosen folios alone. check() may set the button again from all
    // folios: with 0 errors listed here and 3 found elsewhere, it becomes enabled.
    repair_->setEnabled(NbErreur_ > 0);
}

void TDlg135::chooseFolios()
{
    TDlg115ZV chooser(this, host_, {.SetFolio = SetFolio, .Mode = TInfoDlg115::m115_NbSymMa});
    // A cancelled choice leaves the folios, the tree and the journal as they were.
    if (!chooser.run())
        return;
    SetFolio = chooser.SetFolio();
    rebuild(true);
}

// Writes its findings to the journal and leaves the tree as it is; besides the journal, the result
// shows in the repair button, plus a message when nothing was found.
void TDlg135::check()
{
    const FolioDocument& document = host_.document();
    beginJournalReport(document.FileName, checkTitle);
    JournalDebutOperation(linksTitle);
    journal().Titre(checkTitle, linksTitle);
    const int found = LancerVRE_RefC(document, nullptr);
    LancerVRE_Fin();
    repair_->setEnabled(found > 0);
    if (found == 0)
        AfficherMessage(tr("Aucune référence croisée non valide trouvée."),
                        MessageKind::Information);
}

void TDlg135::repair()
{
    if (AfficherMessage(tr("Corriger ( Tous les folios ): \r\r"
                           "Attention: La correction automatique des erreurs signalées\r"
                           "n'est pas garantie pour toutes les erreurs.\r"
                           "( Seule une correction manuelle est garantie )\r\r"
                           "De plus, avant cette correction automatique, il est\r"
                           "fortement conseillé de: \r"
                           " - Vérifier la pertinence des erreurs signalées,\r"
                           " - Sauver le Journal pour comparaison ultérieure,\r"
                           " - Sauver le schéma.\r\r"
                           "Poursuivre  ?"),
                        MessageKind::Warning, Buttons::YesNo) != Answer::Yes)
        return;

    // Opened after the confirmation, so a refusal leaves no edit behind. The repair works on the
    // edit's document, and commitIfChanged() below ends the step.
    Edit edit(host_, repairTitle);
    beginJournalReport(host_.document().FileName, repairTitle);
    journal().Titre(linksTitle, repairTitle);
    const LinkRepairCounts counts = RefC_Corriger(edit.document());
    journal().Titre(repairTitle, tr("Bilan"));
    journal().Texte(tr("Nb d'erreurs présentes: %1").arg(counts.NbPresente), clBlack, fsBold);
    journal().Texte(tr("Nb d'erreurs corrigées: %1").arg(counts.NbCorrige), clBlack, fsBold);
    journal().Texte(tr("Nb d'erreurs non corrigées: %1").arg(counts.NbNonCorrige), clBlack, fsBold);
    // The counts above are plain text lines; links left unrepaired are also entered as an
    // important error, with a summary of their own. With 5 present and 5 repaired, this part is
    // skipped.
    if (counts.NbNonCorrige > 0) {
        JournalDebutOperation(repairTitle);
        JournalErreurImportante(true,
                                {tr("Nb d'erreurs non corrigées: %1").arg(counts.NbNonCorrige)});
        JournalBilan();
    }
    journal().TerminerFin(true);
    edit.commitIfChanged();
    // Without the journal, so that the repair report just written is not followed by a listing
    // report.
    rebuild(false);
}

void TDlg135::erase()
{
    if (AfficherMessage(tr("Effacer ( Tous les folios ): \r\r"
                           "TOUTES les références croisées de TOUS les symboles,\r"
                           "sur TOUS les folios vont être effacées\r\r"
                           "Poursuivre  ?"),
                        MessageKind::Warning, Buttons::YesNo) != Answer::Yes)
        return;
    Edit edit(host_, tr("Effacer les références croisées"));
    // The count is of symbols, not of links: a master that loses four entries is not counted four
    // times in the message.
    const int count = RefC_InitComplet(edit.document());
    edit.commitIfChanged();
    AfficherMessage(
        tr("Nombre de symboles dont les réf. croisées ont été supprimées: %1").arg(count),
        MessageKind::Information);
    rebuild(false);
}

} // namespace quimbel
