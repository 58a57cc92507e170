/*
 * Places copies of a symbol that follows the pointer as a ghost. Moves position the ghost, a right
 * press or the M key changes its orientation, and a left press puts a copy in the document, opens
 * the wires under it and commits, before the pin check and the optional dialog. The ghost stays in
 * hand for the next copy unless the options end the placing, after which the tool stays selected
 * but empty.
 */
#include "schematic_editor/tools/placing/symbol_tool.h"

#include "core/editor/library/automatic_name.h"
#include "core/foundation/files/file_checks.h"
#include "core/model/schematic/symbols/symbol_placement.h"
#include "core/model/symbol/operations/fields.h"
#include "core/model/symbol/symbol_file.h"
#include "core/render/paint_object.h"
#include "schematic_editor/dialogs/symbol/symbol_dialog.h"
#include "schematic_editor/tools/placing/placement_checks.h"

#include <QKeyEvent>
#include <QWidget>

namespace quimbel::zarvel {

void PlacerNewSymbole(SchematicHost& host, TSymbole symbol, int size)
{
    // The size is applied before the tool takes the symbol, so the copies inherit it from the
    // ghost.
    applyPlacingSize(symbol, size);
    host.setTool(std::make_unique<SymbolTool>(host, std::move(symbol)));
    host.widget()->setFocus();
}

void PlacerNewSymbole(SchematicHost& host, const QString& path, int size,
                      std::optional<TParamRefCroise::Master> master)
{
    if (!VerifierFichierExiste(path))
        return;
    TSymbole symbol = readSymbolFile(path);
    if (master) {
        symbol.RefCroise.Nature = TNatRefCroise::nEsclave;
        symbol.RefCroise.Maitre = *master;
    }
    PlacerNewSymbole(host, std::move(symbol), size);
}

SymbolTool::SymbolTool(SchematicHost& host, TSymbole symbol, Start start)
    : HostedTool(host, TMode::mSymboleNew), Sym0(std::move(symbol)), start_(start)
{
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
    // The ghost returns only when the snapped point changes. After a copy is left at (100, 100),
    // small moves that still snap to (100, 100) keep it hidden. On the first move Old is empty,
    // which counts as a change.
    if (std::exchange(Old, event.snapped) != event.snapped)
        ghostShown_ = true;
}

void SymbolTool::press(const PointerEvent& event)
{
    // Brings the ghost to the point of the press first, so turning and placing don't rely on an
    // earlier move.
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
    // Upper and lower case choose the two mirror directions: m passes true, M passes false. The
    // ghost is shown afterwards only if a pointer position is already known.
    Sym0->Miroir2D(Sym0->CentreBroche(), key.text() == "m");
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
    Edit edit(host(), tr("Nouveau symbole"));
    ModifierSymbole(host(), placed, 1);
    // Folds the dialog's changes into the latest undo step, so this must follow the commit in
    // place() with no other edit in between.
    edit.amend();
}

void SymbolTool::place()
{
    const TOption& options = host().options();
    // A refusal comes before the naming and the edit, so the ghost stays in hand unchanged and can
    // be tried elsewhere.
    if (options.Symbole.Juxta && host().document().ListS.JuxtaSymbole(*Sym0)) {
        host().AfficherMessageStatut(tr("Juxtaposition du symbole"));
        return;
    }
    NomAutomatique(host(), *Sym0);
    ghostShown_ = false;

    Edit edit(host(), tr("Nouveau symbole"));
    const TSymbole* placed = AddNewSymbole(edit.document(), *Sym0);
    // A null result means no copy was added: the edit is left uncommitted and the placing ends.
    if (!placed) {
        host().selectTool(TMode::mNul);
        return;
    }
    // The cut shares the edit with the new symbol, so one undo takes back both.
    CouperFilsSousSymbole(edit.document(), *placed, options);
    edit.commit();

    PlacerNewSymbole_VerifierPas(host(), *placed);
    // A dragged symbol skips both the dialog and the option that ends the placing.
    if (start_ == Start::Dragged)
        return;
    if (options.Symbole.ModifierNow)
        describeNewSymbol(*placed);
    if (options.Symbole.ModifierUn) {
        Sym0.reset();
        host().AfficherAideSouris({});
    }
}

} // namespace quimbel::zarvel
