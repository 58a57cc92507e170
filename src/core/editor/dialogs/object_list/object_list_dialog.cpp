/*
 * Shows the objects of the chosen folios as a tree, with tools to sort, save, zoom and delete.
 * SetFolio decides which symbols go into LS, and the lister turns both into the nodes of the
 * model. refill() gathers LS again and then rebuilds, while rebuild() alone keeps LS and its
 * order. Changing folios or deleting calls for the first; sorting needs only the second.
 */
#include "core/editor/dialogs/object_list/object_list_dialog.h"

#include "core/editor/dialogs/folio/select_folios_dialog.h"
#include "core/editor/dialogs/object_list/listing_model.h"
#include "core/editor/dialogs/object_list/save_listing_dialog.h"
#include "core/editor/host/editor_host.h"
#include "core/model/document/folio_text.h"
#include "core/model/symbol/list/symbol_sorting.h"

#include <QEvent>
#include <QHeaderView>
#include <QTreeView>

namespace quimbel {

namespace {
constexpr int usualListingFont = 8;
constexpr int smallestListingFont = 2;
constexpr int largestListingFont = 15;
constexpr int byDesignator = 1;
} // namespace

// Starts with the active folio alone. The model gets the dialog as its parent, which therefore
// deletes it.
TDlg107::TDlg107(EditorHost& host, std::unique_ptr<DocumentLister> lister)
    : FormDialog(host.widget(), "Dlg107", {}), host_(host), SetFolio{host.activeFolio()},
      lister_(std::move(lister)), model_(new ListingModel(this))
{
    setHelpTopic("Dlg107_ListeDesObjets");
    setCloseOnly();
    addToolBar();
    tree_ = form().add(new QTreeView, "TV");
    tree_->setHeaderHidden(true);
    tree_->setUniformRowHeights(true);
    tree_->header()->setStretchLastSection(false);
    tree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree_->setModel(model_);
    setFontSize(usualListingFont);
    // The model is already attached to the tree, so this first filling reaches the view through
    // the model's reset.
    refill();
    resize(900, 620);
    rememberState({.controls = false, .placement = true});
}

void TDlg107::addToolBar()
{
    const Form bar = form().row();
    bar.widget()->setObjectName("Panel1");
    // Lets eventFilter() see the mouse presses that reach the bar itself.
    bar.widget()->installEventFilter(this);
    bar.iconButton("SB3", "document-multiple", tr("Sélectionner les folios"),
                   [this] { chooseFolios(); });
    bar.iconButton("SB4", "view-sort-ascending", tr("Trier par ordre alphanumérique"),
                   [this] { sortSymbols(); });
    bar.iconButton("SB1", "edit-delete", tr("Supprimer un objet"), [this] { deleteObject(); });
    bar.button(
        "SB2", tr("Sauver dans un fichier TXT"),
        [this] { TDlg111(this, host_, SetFolio, model_->root(), LS).exec(); }, "document-save");
    bar.stretch();
    bar.iconButton("BitBtn2", "expand-all", tr("Developper toute la liste"),
                   [this] { tree_->expandAll(); });
    bar.iconButton("BitBtn4", "collapse-all", tr("Réduire la liste"),
                   [this] { tree_->collapseAll(); });
    bar.iconButton("BtnZoomP", "zoom-in", tr("Agrandir le texte"),
                   [this] { setFontSize(tree_->font().pointSize() + 1); });
    bar.iconButton("BtnZoomM", "zoom-out", tr("Réduire le texte"),
                   [this] { setFontSize(tree_->font().pointSize() - 1); });
    bar.iconButton("BtnZoom1", "zoom-original", tr("Taille normale"),
                   [this] { setFontSize(usualListingFont); });
}

// A press on the bar makes the lister show pointers and redraws the list. The event is then passed
// on to the base class as usual.
bool TDlg107::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        lister_->AfficherPointer = true;
        rebuild();
    }
    return FormDialog::eventFilter(watched, event);
}

// Takes the symbols from the document again, so an order set by sortSymbols() is lost.
void TDlg107::refill()
{
    LS = host_.document().ListS.GarderSelonFolio(SetFolio);
    rebuild();
}

void TDlg107::rebuild()
{
    setWindowTitle(TitreAvecInfoSetFolio(host_.document(), tr("Liste des objets"), SetFolio));
    // The lambda may capture by reference to this because the model calls it before rebuild()
    // returns.
    model_->rebuild([this](ListingNode& root) { lister_->list(root, SetFolio, LS); });
}

void TDlg107::chooseFolios()
{
    TDlg115ZV chooser(this, host_, {.SetFolio = SetFolio});
    if (chooser.run()) {
        // Copied only when the chooser is accepted; cancelling keeps the folios and the current
        // order.
        SetFolio = chooser.SetFolio();
        refill();
    }
}

void TDlg107::sortSymbols()
{
    // Sorts LS in place, so saving and deleting afterwards also work with the sorted order.
    TrierSelonOrdre(LS, byDesignator, TTriAlpha::taAlphaN);
    rebuild();
}

void TDlg107::setFontSize(int points)
{
    QFont sized = tree_->font();
    // Keeps the size within the limits whatever the buttons ask for: at 15 points, zooming in asks
    // for 16 and gets 15.
    sized.setPointSize(std::clamp(points, smallestListingFont, largestListingFont));
    tree_->setFont(sized);
}

// Asks for a kind and a number, has the user confirm, then deletes. The kinds are built from the
// current SetFolio and LS, so that the numbers refer to what is listed now.
void TDlg107::deleteObject()
{
    TDlg110 chooser(this, lister_->deletableKinds(SetFolio, LS));
    if (!chooser.run() || !chooser.kind())
        return;
    // Refers to an element owned by the chooser, which must stay alive until the removal is done.
    const DeletableKind& kind = *chooser.kind();
    if (!confirm(tr("Supprimer %1 n° %2 ?").arg(kind.withArticle).arg(chooser.number())))
        return;
    kind.remove(chooser.number());
    // LS was gathered before the removal, so it has to be taken from the document again.
    refill();
}

} // namespace quimbel
