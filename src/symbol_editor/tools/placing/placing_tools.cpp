#include "symbol_editor/tools/placing/placing_tools.h"

#include "core/foundation/text/translate.h"
#include "core/render/paint_object.h"
#include "symbol_editor/commands/symbol_modes.h"

namespace quimbel::plenor {

namespace {

constexpr int quarterTurn = 90;

} // namespace

TextPlacingTool::TextPlacingTool(SymbolHost& host, TTexte& text)
    : HostedTool(host, TMode::mTexteNew), text_(text)
{
}

MouseHelp TextPlacingTool::help() const
{
    return {tr("Placer"), tr("Tourner de 45°"), tr("Fin")};
}

void TextPlacingTool::move(const PointerEvent& event)
{
    text_.Pos = event.snapped;
    shown_ = true;
}

void TextPlacingTool::press(const PointerEvent& event)
{
    if (event.isRight()) {
        text_.Tourner45();
        return;
    }
    if (!event.isLeft())
        return;
    text_.Pos = event.snapped;
    text_.Folio = 0;
    SymbolEdit edit(host(), tr("Nouveau texte"));
    edit.document().symbol().LTe.push_back(text_);
    edit.commit();
}

void TextPlacingTool::paintOverlay(const PaintContext& context) const
{
    if (shown_)
        paint(context, text_);
}

MiniDrawingTool::MiniDrawingTool(SymbolHost& host, TMiniDessin& drawing)
    : HostedTool(host, mDessinNew), drawing_(drawing)
{
}

MouseHelp MiniDrawingTool::help() const
{
    return {tr("Placer"), tr("Fin"), tr("Fin")};
}

void MiniDrawingTool::move(const PointerEvent& event)
{
    drawing_.Pos = event.snapped;
    shown_ = true;
}

void MiniDrawingTool::press(const PointerEvent& event)
{
    if (!event.isLeft()) {
        host().selectTool(TMode::mNul);
        return;
    }
    drawing_.Pos = event.snapped;
    SymbolEdit edit(host(), tr("Nouveau mini dessin"));
    edit.document().symbol().LMd.push_back(drawing_);
    edit.commit();
}

void MiniDrawingTool::paintOverlay(const PaintContext& context) const
{
    if (shown_)
        paint(context, drawing_);
}

ArcPlacingTool::ArcPlacingTool(SymbolHost& host, TArc& arc)
    : HostedTool(host, mMoveNewArc), arc_(arc)
{
}

MouseHelp ArcPlacingTool::help() const
{
    return {tr("Placer"), tr("Tourner de 90°"), tr("Fin")};
}

void ArcPlacingTool::move(const PointerEvent& event)
{
    arc_.Pos = event.snapped;
    shown_ = true;
}

void ArcPlacingTool::press(const PointerEvent& event)
{
    arc_.Pos = event.snapped;
    if (event.button != Qt::LeftButton) {
        arc_.Anguler(quarterTurn);
        return;
    }
    SymbolEdit edit(host(), tr("Nouvel arc de cercle"));
    edit.document().symbol().LAr.push_back(arc_);
    edit.commit();
}

void ArcPlacingTool::paintOverlay(const PaintContext& context) const
{
    if (shown_)
        paint(context, arc_);
}

} // namespace quimbel::plenor
