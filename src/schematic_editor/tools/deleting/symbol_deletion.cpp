/*
 * Deletes a symbol together with a choice about the wires attached to it: remove them, keep them,
 * or restore them under the symbol's place. The delete tool's target asks for confirmation, takes
 * the choice from the option or from a menu, and warns if a strip lists the terminal before
 * anything is removed. The tool windows enter lower down, without that warning or choice. Both
 * routes end in one Edit, committed only once the symbol's own removal has succeeded.
 */
#include "schematic_editor/tools/deleting/symbol_deletion.h"

#include "core/editor/tools/editing/deletion.h"
#include "core/editor/tools/editing/object_menu.h"
#include "core/editor/tools/editing/symbol_deletion.h"
#include "core/foundation/interaction/messages.h"
#include "core/model/document/folio_text.h"
#include "core/model/wiring/wires/symbol_wires.h"
#include "schematic_editor/tools/deleting/delete_handlers.h"
#include "schematic_editor/tools/deleting/object_removal.h"

#include <QMenu>

namespace quimbel::zarvel {

namespace {

// The default covers Kept and also an option value outside the enum, which removeWithWires
// likewise treats as keeping the wires.
QString captionOf(SymbolWires wires)
{
    switch (wires) {
    case SymbolWires::Deleted:
        return tr("Supprimer les conducteurs reliés");
    case SymbolWires::Rejoined:
        return tr("Rétablir les conducteurs sous le symbole");
    default:
        return tr("Garder les conducteurs reliés");
    }
}

void warnIfOnStrip(const TSchema& schema, const TSymbole& symbol)
{
    const ParsedTerminalName name = symbol.IsBorneFR();
    if (!symbol.IsBorne() || !name)
        return;
    // The terminal is only looked up: the strip stays as it is, hence the message that it is now
    // out of date.
    const TBornier* strip = schema.ListB.BorneExiste(TPaysBornier::pbFR, name);
    if (!strip)
        return;
    AfficherMessage(tr("Cette borne est présente sur un bornier: \r\rBornier: ") + name.Bornier +
                    " ( " + TexteFolio(schema, strip->Folio, TCodeFormatFolio::f_space) + " )\r" +
                    tr("Borne") + ": " + name.Borne + "\r\r" +
                    tr("Ce bornier n'est donc plus à jour") + '.');
}

void removeWithWires(SchematicHost& host, const TSymbole& symbol, SymbolWires wires,
                     const QString& operation)
{
    // The searches below need the symbol after it has left its list, when the reference may no
    // longer be valid, so they work on this copy.
    const TSymbole removed = symbol;
    Edit edit(host, operation);
    TSchema& schema = edit.document();
    // A false result leaves before the wires are touched and before the commit.
    if (!removeSymbolWithJournal(edit, schema, symbol))
        return;

    if (wires == SymbolWires::Deleted) {
        removeFrom(schema.ListF, ChercherFilSurSymbole(schema.ListF, removed));
        removeFrom(schema.ListE, schema.ListE.ChercherEntreCabSurSymbole(removed));
    } else if (wires == SymbolWires::Rejoined) {
        RetablirFilSousSymbole(schema.ListF, removed);
    }
    edit.commit();
}

std::optional<SymbolWires> askAboutWires(SchematicHost& host)
{
    QMenu menu(host.widget());
    for (const SymbolWires wires : {SymbolWires::Deleted, SymbolWires::Kept, SymbolWires::Rejoined})
        menu.addAction(captionOf(wires))->setData(int(wires));
    const QAction* chosen = execObjectMenu(menu);
    // Closing the menu without a choice gives nullopt, and deleteSymbol then deletes nothing.
    return chosen ? std::optional(SymbolWires(chosen->data().toInt())) : std::nullopt;
}

} // namespace

void SupprimerSymbole(SchematicHost& host, const TSymbole& symbol, SymbolWires wires)
{
    warnIfOnStrip(host.document(), symbol);
    removeWithWires(host, symbol, wires, deletionOf(symbol));
}

void SupprimerSymboleMaitre(SchematicHost& host, const TSymbole& symbol)
{
    removeWithWires(host, symbol, SymbolWires::Kept, tr("Supprimer le symbole"));
}

std::optional<Target> deleteSymbol(const SchematicPick& pick)
{
    const SymbolHit symbol = pick.picker.ChercherSymbole();
    if (!symbol)
        return {};
    const auto usual = SymbolWires(pick.host.options().GarderConducteurRelie);
    const auto act = [pick, symbol, usual] {
        const bool withMenu = pick.event.isRight();
        if (!withMenu && !pick.event.isLeft())
            return;
        if (!ConfirmerSuppression(pick.host, deletionOf(*symbol)))
            return;
        if (const auto wires = withMenu ? askAboutWires(pick.host) : usual)
            SupprimerSymbole(pick.host, *symbol, *wires);
    };
    return Target{Cursor::SYMBOLE, {captionOf(usual), tr("[Menu]"), tr("Fin")}, act};
}

} // namespace quimbel::zarvel
