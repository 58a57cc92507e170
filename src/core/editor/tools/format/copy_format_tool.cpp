/*
 * Copies the format of one object, the model, to others of the same kind. Presses and moves both
 * go through candidateAt(), which asks the finders in order and, once a model is set, accepts its
 * kind alone. A left press then either chooses the model or hands its stored copy to the
 * takeFormat of the object hit. A right press forgets the model.
 */
#include "core/editor/tools/format/copy_format_tool.h"

#include "core/foundation/interaction/messages.h"
#include "core/render/paint_object.h"

#include <QScopedValueRollback>

namespace quimbel {

CopyFormatTool::CopyFormatTool(CanvasHost& host, std::vector<TargetFinder<ObjectInfo>> finders)
    : HostedTool(host, TMode::mCopierMiseEnForme), finders_(std::move(finders))
{
}

MouseHelp CopyFormatTool::help() const
{
    if (!model_)
        return {.left = tr("Désigner le modèle"), .escape = tr("Fin")};
    return {tr("Modifier l'objet, comme le modèle"), tr("Désigner un nouveau modèle"), tr("Fin")};
}

Cursor CopyFormatTool::cursor() const
{
    return model_ ? Cursor::COPIERMEF0 : Cursor::COPIERMEF1;
}

std::optional<ObjectInfo> CopyFormatTool::candidateAt(const PointerEvent& event) const
{
    std::optional<ObjectInfo> found;
    for (const TargetFinder<ObjectInfo>& find : finders_) {
        const bool hit = find(event, [&](const ObjectInfo& info) { found = info; });
        // With a "Texte" model, a symbol reported by an earlier finder is passed over and a text
        // from a later one is still taken.
        if (hit && (!model_ || found->kind == model_->kind))
            return found;
    }
    // Not `found`, which may still hold a candidate of the wrong kind.
    return {};
}

void CopyFormatTool::press(const PointerEvent& event)
{
    if (event.isRight()) {
        model_.reset();
        // Refreshes cursor and status bar at once for the state without a model.
        move(event);
        return;
    }
    const std::optional<ObjectInfo> info = event.isLeft() ? candidateAt(event) : std::nullopt;
    if (info && model_)
        info->takeFormat(model_->copy);
    else if (info)
        chooseModel(*info);
}

void CopyFormatTool::chooseModel(const ObjectInfo& info)
{
    model_ = Model{info.kind, info.copy};
    // The pointer into the document is held for this call alone and put back on return, so
    // paintOverlay() cannot meet it after the object is gone. It must be set before
    // updateOverlay().
    const QScopedValueRollback<const TVisible*> highlighted(announced_, info.object);
    host().updateOverlay();
    QString message = tr("Copier la mise en forme") + ": \r" + tr("Le modèle est maintenant") +
                      ": " + info.kind + ".";
    // A kind whose copied format has no words to it says no more.
    if (!info.format.isEmpty())
        message += "\r\r" + tr("Sera donc copié:") + "\r\r" + info.format;
    AfficherMessage(message, MessageKind::Information);
}

void CopyFormatTool::move(const PointerEvent& event)
{
    const std::optional<ObjectInfo> info = candidateAt(event);
    if (!info)
        return leave();
    host().setCursor(info->cursor);
    host().AfficherTexteBarreEtat(info->text());
}

void CopyFormatTool::leave()
{
    host().setCursor(cursor());
    host().AfficherAideSouris(help());
}

void CopyFormatTool::paintOverlay(const PaintContext& context) const
{
    if (announced_)
        paint(context.withInk(Ink::Highlight), *announced_);
}

} // namespace quimbel
