#pragma once

#include "core/editor/host/symbol_host.h"
#include "core/editor/tools/tool.h"
#include "core/render/paint_object.h"
#include "symbol_editor/tools/placing/placing_templates.h"

#include <vector>

namespace quimbel::plenor {

/// Places copies of a window's template at each click of the left button alone, one undo step
/// each, with a ghost of it that follows the pointer. What the other clicks do is the kind's.
template <typename T>
class TemplatePlacingTool : public HostedTool<SymbolHost> {
public:
    using List = std::vector<T> TSymbole::*;

    void move(const PointerEvent& event) override
    {
        object_.Pos = event.snapped;
        shown_ = true;
    }

    void press(const PointerEvent& event) override
    {
        object_.Pos = event.snapped;
        if (!event.isLeft()) {
            otherClick(event);
            return;
        }
        SymbolEdit edit(host(), operation_);
        (edit.document().symbol().*list_).push_back(object_);
        edit.commit();
    }

    void paintOverlay(const PaintContext& context) const override
    {
        if (shown_)
            paint(context, object_);
    }

protected:
    TemplatePlacingTool(SymbolHost& host, TMode mode, T& object, List list, QString operation)
        : HostedTool(host, mode), object_(object), list_(list), operation_(std::move(operation))
    {
    }

    virtual void otherClick(const PointerEvent& event) = 0;

    T& object_;

private:
    List list_;
    QString operation_;
    bool shown_ = false; ///< From the first move.
};

/// Texts, on sheet 0; the right button turns the ghost and the texts to come by 45 degrees.
class TextPlacingTool : public TemplatePlacingTool<TTexte> {
public:
    TextPlacingTool(SymbolHost& host, TTexte& text);

    MouseHelp help() const override;

private:
    void otherClick(const PointerEvent& event) override;
};

/// Mini drawings; any other click ends the tool.
class MiniDrawingTool : public TemplatePlacingTool<TMiniDessin> {
public:
    MiniDrawingTool(SymbolHost& host, TMiniDessin& drawing);

    MouseHelp help() const override;

private:
    void otherClick(const PointerEvent& event) override;
};

/// The arc that its dialog gave; any other click turns it by a quarter.
class ArcPlacingTool : public TemplatePlacingTool<TArc> {
public:
    ArcPlacingTool(SymbolHost& host, TArc& arc);

    MouseHelp help() const override;

private:
    void otherClick(const PointerEvent& event) override;
};

} // namespace quimbel::plenor
