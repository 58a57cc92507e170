/*
 * Gives each kind of placing tool what the shared template class leaves open: the mode, the list
 * of the symbol that receives the copies, the undo label, the help and the effect of the other
 * clicks. The tools work on the window's template by reference, so a turn made here shows in the
 * ghost and carries over to later copies.
 */
#include "symbol_editor/tools/placing/placing_tools.h"

#include "core/foundation/text/translate.h"
#include "symbol_editor/commands/symbol_modes.h"

namespace quimbel::plenor {

namespace {

constexpr int quarterTurn = 90;

} // namespace

TextPlacingTool::TextPlacingTool(SymbolHost& host, TTexte& text)
    : TemplatePlacingTool(host, TMode::mTexteNew, text, &TSymbole::LTe, tr("Nouveau texte"))
{
    // Resets the window's own template, not a copy of it, whatever sheet its last use left there.
    text.Folio = 0;
}

MouseHelp TextPlacingTool::help() const
{
    return {tr("Placer"), tr("Tourner de 45°"), tr("Fin")};
}

void TextPlacingTool::otherClick(const PointerEvent& event)
{
    if (event.isRight())
        object_.Tourner45();
}

MiniDrawingTool::MiniDrawingTool(SymbolHost& host, TMiniDessin& drawing)
    : TemplatePlacingTool(host, mDessinNew, drawing, &TSymbole::LMd, tr("Nouveau mini dessin"))
{
}

MouseHelp MiniDrawingTool::help() const
{
    return {tr("Placer"), tr("Fin"), tr("Fin")};
}

void MiniDrawingTool::otherClick(const PointerEvent&)
{
    host().selectTool(TMode::mNul);
}

ArcPlacingTool::ArcPlacingTool(SymbolHost& host, TArc& arc)
    : TemplatePlacingTool(host, mMoveNewArc, arc, &TSymbole::LAr, tr("Nouvel arc de cercle"))
{
}

MouseHelp ArcPlacingTool::help() const
{
    return {tr("Placer"), tr("Tourner de 90°"), tr("Fin")};
}

void ArcPlacingTool::otherClick(const PointerEvent&)
{
    object_.Anguler(quarterTurn);
}

} // namespace quimbel::plenor
