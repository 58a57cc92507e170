#include "core/editor/dialogs/symbol_parts/copy_attributes_dialog.h"
#include "core/editor/dialogs/symbol_parts/pin_dialog.h"
#include "core/editor/dialogs/symbol_parts/rotate_symbol_dialog.h"
#include "core/editor/dialogs/symbol_parts/symbol_texts_dialog.h"
#include "core/editor/tools/editing/object_menu.h"
#include "core/editor/tools/symbol/link_menu.h"
#include "core/editor/tools/symbol/symbol_editor_hand_over.h"
#include "schematic_editor/dialogs/symbol/symbol_dialog.h"
#include "schematic_editor/tools/modifying/modify_handlers.h"
#include "schematic_editor/tools/placing/placing_commands.h"

#include <QMenu>

namespace quimbel::zarvel {

namespace {

/// The pin under the pointer, else the first. Tells the user when there is none.
std::optional<int> pinMeantBy(const SymbolHit& hit)
{
    if (hit->HasBroche())
        return std::max(hit.pin, 0);
    AfficherMessage(tr("Ce symbole ne comporte aucune broche."), MessageKind::Information);
    return {};
}

void ModifierBroche(SchematicHost& host, const SymbolHit& hit)
{
    if (const auto pin = pinMeantBy(hit))
        TDlg01(host, *hit, *pin).run();
}

void givePinPriority(SchematicHost& host, const SymbolHit& hit)
{
    const auto pin = pinMeantBy(hit);
    if (!pin)
        return;
    Edit edit(host, tr("Broche: Relier prioritairement"));
    edit.change(*hit).LBr[*pin].TypeP = TTypeBrocheP::prPrioritaire;
    edit.commitIfChanged();
}

void editTexts(SchematicHost& host, const TSymbole& symbol)
{
    TSymbole edited = symbol;
    if (!editSymbolTexts(host.widget(), edited))
        return;
    Edit edit(host, tr("Editer les textes du symbole"));
    edit.change(symbol) = std::move(edited);
    edit.commitIfChanged();
}

void MenuSymbole(SchematicHost& host, const SymbolHit& hit)
{
    const TSymbole& symbol = *hit;
    QMenu menu(host.widget());
    menu.setObjectName("PpMenuModSymbole");
    const auto add = [&](const QString& caption, std::function<void()> run) {
        return menu.addAction(caption, guarded(std::move(run)));
    };
    add(tr("Modifier le symbole..."), [&] { ModifierSymbole(host, symbol, -1, hit.pin); });
    add(tr("Remplacer le symbole..."), [&] { RemplacerSymbole(host, symbol); });
    add(tr("Tourner le symbole..."), [&] { TDlg19(host, symbol).run(); });
    add(tr("Editer le symbole ( PN )"), [&] {
        host.extension<SymbolEditorHandOver>().start(symbol);
    })->setEnabled(SymbolEditorHandOver::isEditorInstalled());
    menu.addSeparator();
    add(tr("Modifier la broche..."), [&] { ModifierBroche(host, hit); });
    add(tr("Broche: Relier prioritairement"), [&] { givePinPriority(host, hit); });
    menu.addSeparator();
    add(tr("Editer les textes..."), [&] { editTexts(host, symbol); });
    add(tr("Copier les attributs du symbole..."), [&] { TDlg159(host, symbol).run(); });
    menu.addSeparator();
    if (symbol.IsEsclave())
        addMasterItem(menu, host, symbol);
    else if (symbol.IsMaitre())
        addSlaveItems(menu, host, symbol);
    menu.addSeparator();
    addExternalLinkItems(menu, host, symbol);
    execObjectMenu(menu);
}

} // namespace

std::optional<Target> modifySymbol(const SchematicPick& pick)
{
    SymbolHit hit = pick.picker.ChercherSymbole(true);
    if (!hit)
        return {};
    if (const SymbolHit pin = pick.picker.ChercherBroche(true); pin.object == hit.object)
        hit.pin = pin.pin;
    const MouseHelp help{tr("Modifier le symbole"),
                         tr("Modifier le symbole, la broche ou copier les attributs")};
    return Target{Cursor::SYMBOLE, help, [pick, hit] {
                      if (pick.event.isRight())
                          MenuSymbole(pick.host, hit);
                      else if (pick.event.isLeft())
                          ModifierSymbole(pick.host, *hit, hit.field, hit.pin);
                  }};
}

} // namespace quimbel::zarvel
