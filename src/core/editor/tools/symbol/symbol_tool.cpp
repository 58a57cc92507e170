/*
 * Places symbols one after another from a ghost held at the pointer. The free functions prepare a
 * symbol, from memory or from a file, and hand it to a new SymbolTool; its moves position the
 * ghost, right clicks and M turn or mirror it, and a left click runs place(). That adds a copy to
 * the document in one undo step and calls the document's own hooks around it. Sym0 is emptied when
 * the options want a single copy, so handlers test it first.
 */
#include "core/editor/tools/symbol/symbol_tool.h"

#include "core/editor/library/automatic_name.h"
#include "core/foundation/files/file_checks.h"
#include "core/foundation/options/editor_options.h"
#include "core/foundation/text/translate.h"
#include "core/model/schematic/symbols/symbol_placement.h"
#include "core/model/symbol/operations/fields.h"
#include "core/model/symbol/symbol_file.h"
#include "core/render/paint_object.h"

#include <QKeyEvent>
#include <QWidget>

namespace quimbel {

void PlacerNewSymbole(EditorHost& host, SymbolPlacing placing, TSymbole symbol, int size)
{
    applyPlacingSize(symbol, size);
    host.setTool(std::make_unique<SymbolTool>(host, std::move(placing), std::move(symbol)));
    host.widget()->setFocus();
}

void PlacerNewSymbole(EditorHost& host, SymbolPlacing placing, const QString& path, int size,
                      std::optional<TParamRefCroise::Master> master)
{
    if (!VerifierFichierExiste(path))
        return;
    TSymbole symbol = readSymbolFile(path);
    if (master) {
        symbol.RefCroise.Nature = TNatRefCroise::nEsclave;
        symbol.RefCroise.Maitre = *master;
    }
    PlacerNewSymbole(host, std::move(placing), std::move(symbol), size);
}

SymbolTool::SymbolTool(EditorHost& host, SymbolPlacing placing, TSymbole symbol, Start start)
    : HostedTool(host, TMode::mSymboleNew), placing_(std::move(placing)), Sym0(std::move(symbol)),
      start_(start)
{
    // A chosen symbol is taken as it comes; only a dragged one has its cross reference reset
    // below.
    if (start != Start::Dragged)
        return;
    if (Sym0->IsEsclave())
        Sym0->Champ[2].Text.clear(); // It told where the master is, which the copy does not have.
    Sym0->InitRefC_Partiel();
}

MouseHelp SymbolTool::help() const
{
    return {.left = tr("Placer"),
            .right = tr("Tourner de 90° \\ M,m:Mirroir H ou V"),
            .escape = tr("Fin")};
}

void SymbolTool::move(const PointerEvent& event)
{
    if (!Sym0)
        return;
    // The user may change folios with the ghost in hand.
    Sym0->setFolio(host().activeFolio());
    Sym0->Positionner(event.snapped);
    // The ghost shows again only once the snapped position changes, so small movements after a
    // placing do not draw it over the new copy. The first event counts as a change because Old is
    // still empty.
    if (std::exchange(Old, event.snapped) != event.snapped)
        ghostShown_ = true;
}

void SymbolTool::press(const PointerEvent& event)
{
    // The ghost must stand at the click before it is turned or placed, even if no move came first.
    move(event);
    if (event.isRight() && !Sym0) {
        host().AfficherMenuAction();
    } else if (event.isRight()) {
        Sym0->Tourner(event.snapped, 90);
        PlacerChampSousChamp1(*Sym0, false);
        ghostShown_ = true;
    } else if (event.isLeft() && Sym0) {
        place();
    }
}

bool SymbolTool::key(const QKeyEvent& key, const PointerEvent&)
{
    if (!Sym0 || key.text().toLower() != "m")
        return false;
    // Lower case passes true and upper case false, which selects one of the two mirror directions.
    Sym0->Miroir2D(Sym0->CentreBroche(), key.text() == "m");
    // Before the first pointer event the ghost has no place to be drawn at.
    ghostShown_ = Old.has_value();
    return true;
}

void SymbolTool::paintOverlay(const PaintContext& context) const
{
    if (Sym0 && ghostShown_)
        paint(context, *Sym0);
}

void SymbolTool::describeNewSymbol(const TSymbole& placed)
{
    if (!placing_.describe)
        return;
    Edit edit(host(), tr("Nouveau symbole"));
    placing_.describe(placed);
    edit.amend();
}

void SymbolTool::place()
{
    const EditorOptions& options = host().options();
    // A place that is refused outright asks no question first.
    if (options.Symbole.Juxta && host().document().ListS.JuxtaSymbole(*Sym0)) {
        host().AfficherMessageStatut(tr("Juxtaposition du symbole"));
        return;
    }
    if (placing_.mayPlace && !placing_.mayPlace(*Sym0)) {
        ghostShown_ = false;
        return;
    }
    // The ghost itself takes the name, before it is copied into the document, so the next click
    // names it anew.
    if (placing_.name)
        placing_.name(*Sym0);
    else
        NomAutomatique(host(), *Sym0);
    ghostShown_ = false;

    Edit edit(host(), tr("Nouveau symbole"));
    const TSymbole* placed = AddNewSymbole(edit.document(), *Sym0);
    // With no symbol added, the edit is left without a commit and the tool gives way.
    if (!placed) {
        host().selectTool(TMode::mNul);
        return;
    }
    if (placing_.settle)
        placing_.settle(edit.document(), *placed);
    edit.commit();

    if (placing_.check)
        placing_.check(*placed);
    if (start_ == Start::Dragged)
        return;
    if (options.Symbole.ModifierNow)
        describeNewSymbol(*placed);
    if (options.Symbole.ModifierUn) {
        // The tool stays active but empty: moves, M and left clicks do nothing, and a right click
        // opens the action menu.
        Sym0.reset();
        host().AfficherAideSouris({});
    }
}

} // namespace quimbel
