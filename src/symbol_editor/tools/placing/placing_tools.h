#pragma once

#include "core/editor/host/symbol_host.h"
#include "core/editor/tools/tool.h"
#include "symbol_editor/tools/placing/placing_templates.h"

namespace quimbel::plenor {

/// Places copies of the window's template text, one undo step each; the right button turns the
/// ghost and the texts to come by 45 degrees.
class TextPlacingTool : public HostedTool<SymbolHost> {
public:
    TextPlacingTool(SymbolHost& host, TTexte& text);

    MouseHelp help() const override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    void paintOverlay(const PaintContext& context) const override;

private:
    TTexte& text_;
    bool shown_ = false;
};

/// Places copies of the window's template mini drawing; any other click ends the tool.
class MiniDrawingTool : public HostedTool<SymbolHost> {
public:
    MiniDrawingTool(SymbolHost& host, TMiniDessin& drawing);

    MouseHelp help() const override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    void paintOverlay(const PaintContext& context) const override;

private:
    TMiniDessin& drawing_;
    bool shown_ = false;
};

/// Places copies of the arc that its dialog gave; any other click turns it by a quarter.
class ArcPlacingTool : public HostedTool<SymbolHost> {
public:
    ArcPlacingTool(SymbolHost& host, TArc& arc);

    MouseHelp help() const override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    void paintOverlay(const PaintContext& context) const override;

private:
    TArc& arc_;
    bool shown_ = false;
};

} // namespace quimbel::plenor
