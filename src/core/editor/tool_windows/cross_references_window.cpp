/*
 * Shows the master symbols of the active folio window in a list and their cross references in a
 * tree. The base class supplies the symbols that `lists` accepts, and showSymbols turns them into
 * rows for both views and a count of invalid links. Clicks and keys are mapped back to a symbol,
 * then passed to the actions given at construction or handled by the frame's commands. The view
 * mode chooses which of the two views is visible and is remembered between sessions.
 */
#include "core/editor/tool_windows/cross_references_window.h"

#include "core/editor/frame/editor_frame.h"
#include "core/editor/marks/blinking_marks.h"
#include "core/editor/tool_windows/link_tree.h"
#include "core/editor/window/folio_window.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/options/editor_options.h"
#include "core/foundation/text/shown_text.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/object_text.h"
#include "core/model/symbol/list/symbol_sorting.h"
#include "core/render/paint_options.h"
#include "core/widgets/application/icons.h"
#include "core/widgets/dialog/dialog_state.h"

#include <QBoxLayout>
#include <QMenu>
#include <QSplitter>
#include <QToolButton>

namespace quimbel {

namespace {
// Bounds the stored view number and the cycling in nextView, so it must match the number of
// TModeVue values.
constexpr int linkViewCount = 3;
} // namespace

// The stored view number is clamped before the cast: 7 becomes 2, -3 becomes 0, and a missing
// entry gives 1. The body then creates the buttons and the error panel before showView, which
// needs `fold_`.
TToolRef::TToolRef(EditorFrame& frame, EditorOptions& options, SymbolActions actions,
                   CrossReferenceCommands commands)
    : SymbolListWindow(frame, options, "ToolRef", tr("Ref. croisées"), options.ToolRefVisible,
                       sortByPrice),
      actions_(std::move(actions)), commands_(std::move(commands)),
      ModeVue(
          TModeVue(std::clamp(DialogState("ToolRef").LireEntier("Vue", 1), 0, linkViewCount - 1))),
      list_(new RowView("LBToolRef", tr("Liste des symboles maîtres"))),
      tree_(new RowView("TVToolRef", tr("Liste des références croisées"), true))
{
    addButtons();
    auto* views = new QSplitter(Qt::Vertical);
    views->setChildrenCollapsible(false);
    views->addWidget(list_);
    views->addWidget(tree_);
    // The tree, at index 1, takes the extra height when the window grows.
    views->setStretchFactor(1, 1);
    body().addWidget(views, 1);
    errors_ = addTextButton("PanErreur", [this] { MenuListeRefCroise(); });
    errors_->setIcon(icon("data-error"));
    connectViews();
    showView();
}

void TToolRef::addButtons()
{
    addButton(buttonRow(), "SB1a", "view-list-details", tr("Liste des références croisées"),
              [this] { MenuListeRefCroise(); });
    // Texts and positions are brought up to date first, then Init runs on the result.
    addButton(buttonRow(), "SB2a", "view-refresh", tr("Actualiser les positions"), [this] {
        DocumentActif()->ActualiserTextesEtPositions();
        Init();
    });
    addButton(buttonRow(), "SBVue", "view-split-top-bottom", tr("Changer la vue"),
              [this] { nextView(); });
    fold_ = addButton(buttonRow(), "SBTaille", "view-list-tree",
                      tr("Agrandir/Réduire l'arborescence"), [this] {
                          // The choice is kept in a member, so that showSymbols does not unfold a
                          // tree the user has folded.
                          TVReduit = !TVReduit;
                          TVReduit ? tree_->collapseAll() : tree_->expandAll();
                      });
    addSearchButtons();
}

void TToolRef::connectViews()
{
    for (RowView* view : {list_, tree_}) {
        showHints(*view, options().ApercuHint.ToolRef);
        connect(view, &RowView::buttonPressed, this, &TToolRef::press);
        // In search mode a click in either view goes to the symbol. Otherwise only a click in the
        // list shows links, and a click in the tree has no effect here. Rows without a symbol are
        // ignored.
        connect(view, &RowView::leftClicked, this, [this, view](const QModelIndex& index) {
            const TSymbole* symbol = symbolAt(index);
            if (symbol && ModeRecherche())
                goTo(*symbol);
            else if (symbol && view == list_)
                run(actions_.showLinks, *symbol);
        });
    }
    list_->ownKeys = {Qt::Key_Delete};
    // With no row selected, value(0) gives an invalid index instead of failing, and nothing is
    // removed. Blinking is stopped before the symbol is removed.
    connect(list_, &RowView::ownKeyPressed, this, [this] {
        if (const TSymbole* master = symbolAt(list_->selectionModel()->selectedRows().value(0))) {
            StopperListObjCligno();
            run(actions_.remove, *master);
        }
    });
}

bool TToolRef::lists(const TSymbole& symbol) const
{
    return symbol.IsMaitre();
}

// Without a window both row sets stay empty and the error count is zero, which clears the views
// and hides the error button.
void TToolRef::showSymbols(const FolioWindow* window, const Selection<const TSymbole>& listed)
{
    std::vector<Row> rows;
    LinkTree links;
    if (window) {
        const FolioDocument& document = window->document();
        const PaintOptions painting = window->previewOptions();
        // Each row keeps a pointer to its symbol, by which clicks find it again, so the rows must
        // not outlive the symbols.
        for (const TSymbole* master : listed) {
            rows.push_back({shownText(TexteFolio(document, master->Folio, TCodeFormatFolio::f_) +
                                      " - " + TexteChamp1Symbole(painting, *master)),
                            master});
        }
        links = buildLinkTree(document, listed, SetFolio(), painting);
    }
    list_->setRows(rows);
    if (tree_->setRows(links.rows) && !TVReduit)
        tree_->expandAll();
    showErrors(links.errors);
}

// The button is hidden at zero. A count of 3 gives the plural text followed by "3"; a count of 1
// gives the singular.
void TToolRef::showErrors(int count)
{
    errors_->setVisible(count > 0);
    errors_->setText(
        (count > 1 ? tr("Erreur: Liaisons non valides: ") : tr("Erreur: Liaison non valide: ")) +
        QString::number(count));
}

// Each of two modes hides one view, and the remaining one shows both. Folding is disabled whenever
// the tree is hidden.
void TToolRef::showView()
{
    list_->setVisible(ModeVue != TModeVue::mbTV);
    tree_->setVisible(ModeVue != TModeVue::mvLB);
    fold_->setEnabled(ModeVue != TModeVue::mvLB);
}

void TToolRef::nextView()
{
    // Goes 0, 1, 2 and back to 0.
    ModeVue = TModeVue((int(ModeVue) + 1) % linkViewCount);
    showView();
    if (SauvegardeReglagesActive)
        DialogState("ToolRef").EcrireEntier("Vue", int(ModeVue));
}

void TToolRef::MenuListeRefCroise()
{
    frame().commands().trigger(commands_.fullList);
}

// The order of the tests matters. A press outside the rows, or without an idle document, opens the
// general menu; a row without a symbol explains the invalid link. Only then does the right button
// act on a symbol: in search mode it takes it out of the blinking ones, otherwise it opens its
// menu. Left presses on a symbol are left to leftClicked.
void TToolRef::press(const QModelIndex& index, Qt::MouseButton button)
{
    const TSymbole* symbol = symbolAt(index);
    if (!index.isValid() || !idleDocument()) {
        popUp(commands_.menu);
    } else if (!symbol) {
        AfficherMessage(tr("Cette liaison est non valide: \r\rUtiliser le menu Optimisation / "
                           "Liste des références croisées\rpour en savoir plus.."));
    } else if (button == Qt::RightButton && ModeRecherche()) {
        DocumentActif()->extension<TListCligno>().EnleverSymbole(*symbol);
    } else if (button == Qt::RightButton) {
        showMenu(*symbol);
    }
}

// The actions capture the symbol and window by reference, which works because `exec` does not
// return until the menu is closed.
void TToolRef::showMenu(const TSymbole& SActif)
{
    FolioWindow& window = *DocumentActif();
    const QString subject = TexteInfo_Symbole(window.document(), SActif, 0) + ": ";
    QMenu menu(this);
    // Qt takes a single '&' in a menu text as a shortcut mark, so a name such as "A&B" is passed
    // as "A&&B" to appear unchanged.
    const auto add = [&menu](QString caption, auto chosen) {
        return menu.addAction(caption.replace('&', "&&"), chosen);
    };
    // Only a master has linked symbols to show, so the entry is hidden for the others.
    add(subject + tr("Symboles liés"), [&] {
        run(actions_.showLinks, SActif);
    })->setVisible(SActif.IsMaitre());
    add(subject + tr("Modifier le symbole"), [&] { run(actions_.modify, SActif); });
    add(tr("Aller au folio ") + TexteFolioPublic(window.document(), SActif.Folio),
        [&] { window.ChangerFolio(SActif.Folio); });
    menu.addSeparator();
    add(tr("Liste des références croisées"), [this] { MenuListeRefCroise(); });
    menu.exec(QCursor::pos());
}

} // namespace quimbel
