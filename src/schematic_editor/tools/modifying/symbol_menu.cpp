/*
 * Gives the modify tool its action on symbols: the left button opens the symbol dialog, the right
 * one a menu. The menu is the shared one, completed with callbacks for modifying, replacing and
 * giving priority to a pin. The pin found under the pointer travels inside the SymbolHit.
 */
#include "core/editor/tools/symbol/symbol_menu.h"
#include "core/widgets/application/failure.h"
#include "schematic_editor/dialogs/symbol/symbol_dialog.h"
#include "schematic_editor/tools/modifying/modify_handlers.h"
#include "schematic_editor/tools/placing/placing_commands.h"

#include <QMenu>

namespace quimbel::zarvel {

namespace {

void givePinPriority(SchematicHost& host, const SymbolHit& hit)
{
    // Without a pin nothing is changed and no edit is opened.
    const auto pin = pinMeantBy(hit);
    if (!pin)
        return;
    Edit edit(host, tr("Broche: Relier prioritairement"));
    edit.change(*hit).LBr[*pin].TypeP = TTypeBrocheP::prPrioritaire;
    edit.commitIfChanged();
}

void MenuSymbole(SchematicHost& host, const SymbolHit& hit)
{
    // The qualified name reaches the shared function, which the one of this namespace would
    // otherwise hide.
    quimbel::MenuSymbole(
        host, hit,
        {.modify =
             [&host](const SymbolHit& symbol) { ModifierSymbole(host, *symbol, -1, symbol.pin); },
         .replace = [&host](const TSymbole& symbol) { RemplacerSymbole(host, symbol); },
         .afterPin =
             [&host](QMenu& menu, const SymbolHit& symbol) {
                 // The hit is captured by value, since the action may be triggered after this
                 // callback has returned.
                 menu.addAction(tr("Broche: Relier prioritairement"),
                                guarded([&host, symbol] { givePinPriority(host, symbol); }));
             }});
}

} // namespace

std::optional<Target> modifySymbol(const SchematicPick& pick)
{
    SymbolHit hit = pick.picker.ChercherSymbole(true);
    if (!hit)
        return {};
    // The pin search may hit another symbol, whose pin index would mean nothing here, so the pin
    // is kept only when both searches agree on the symbol.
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
