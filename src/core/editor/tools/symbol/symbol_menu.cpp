/*
 * Builds and runs the pop-up of a placed symbol. Shared entries open their dialogs directly, while
 * the entries that differ between programs come from SymbolMenuActions, either as handlers or as
 * functions that add items at fixed places. Cross-references and external links are added by the
 * link menu functions. Handlers are wrapped by guarded() and work on the symbol that was hit.
 */
#include "core/editor/tools/symbol/symbol_menu.h"

#include "core/editor/dialogs/symbol_parts/copy_attributes_dialog.h"
#include "core/editor/dialogs/symbol_parts/pin_dialog.h"
#include "core/editor/dialogs/symbol_parts/rotate_symbol_dialog.h"
#include "core/editor/dialogs/symbol_parts/symbol_texts_dialog.h"
#include "core/editor/host/editor_host.h"
#include "core/editor/tools/editing/object_menu.h"
#include "core/editor/tools/symbol/link_menu.h"
#include "core/editor/tools/symbol/symbol_editor_hand_over.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"
#include "core/widgets/application/failure.h"

#include <QMenu>

namespace quimbel {

namespace {

void ModifierBroche(EditorHost& host, const SymbolHit& hit)
{
    if (const auto pin = pinMeantBy(hit))
        TDlg01(host, *hit, *pin).run();
}

void editTexts(EditorHost& host, const TSymbole& symbol)
{
    // The dialog works on a copy, so cancelling leaves the document as it was. The Edit is opened
    // after the dialog is accepted.
    TSymbole edited = symbol;
    if (!editSymbolTexts(host.widget(), edited))
        return;
    Edit edit(host, tr("Editer les textes du symbole"));
    edit.change(symbol) = std::move(edited);
    edit.commitIfChanged();
}

void addOwn(const std::function<void(QMenu&, const SymbolHit&)>& add, QMenu& menu,
            const SymbolHit& hit)
{
    // An empty std::function throws when called, so a program that adds nothing here is skipped.
    if (add)
        add(menu, hit);
}

} // namespace

std::optional<int> pinMeantBy(const SymbolHit& hit)
{
    // A negative pin means that none was under the pointer, and the first is taken: -1 gives 0,
    // while 3 stays 3. The test before it makes sure that there is a first pin.
    if (hit->HasBroche())
        return std::max(hit.pin, 0);
    AfficherMessage(tr("Ce symbole ne comporte aucune broche."), MessageKind::Information);
    return {};
}

void MenuSymbole(EditorHost& host, const SymbolHit& hit, const SymbolMenuActions& actions)
{
    const TSymbole& symbol = *hit;
    QMenu menu(host.widget());
    menu.setObjectName("PpMenuModSymbole");
    // The handlers below capture locals and parameters by reference, so the menu must have
    // finished running when this function returns.
    const auto add = [&](const QString& caption, std::function<void()> run) {
        return menu.addAction(caption, guarded(std::move(run)));
    };
    // Left out by an editor whose symbol dialog is not there yet.
    add(tr("Modifier le symbole..."), [&] {
        actions.modify(hit);
    })->setEnabled(bool(actions.modify));
    add(tr("Remplacer le symbole..."), [&] { actions.replace(symbol); });
    add(tr("Tourner le symbole..."), [&] { TDlg19(host, symbol).run(); });
    // Stays visible but disabled when the editor program is not found on the disk.
    add(tr("Editer le symbole ( PN )"), [&] {
        host.extension<SymbolEditorHandOver>().start(symbol);
    })->setEnabled(SymbolEditorHandOver::isEditorInstalled());
    menu.addSeparator();
    add(tr("Modifier la broche..."), [&] { ModifierBroche(host, hit); });
    addOwn(actions.afterPin, menu, hit);
    menu.addSeparator();
    add(tr("Editer les textes..."), [&] { editTexts(host, symbol); });
    add(tr("Copier les attributs du symbole..."), [&] { TDlg159(host, symbol).run(); });
    addOwn(actions.afterAttributes, menu, hit);
    menu.addSeparator();
    // A slave leads to its one master and a master to each of its slaves. The slave test comes
    // first, and a symbol that is neither gets no item here.
    if (symbol.IsEsclave())
        addMasterItem(menu, host, symbol);
    else if (symbol.IsMaitre())
        addSlaveItems(menu, host, symbol);
    // QMenu collapses neighbouring separators by default, so an empty section does not show a
    // double line.
    menu.addSeparator();
    addExternalLinkItems(menu, host, symbol);
    addOwn(actions.atEnd, menu, hit);
    execObjectMenu(menu);
}

} // namespace quimbel
