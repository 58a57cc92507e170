#pragma once

#include "core/model/symbol/symbol.h"
#include "core/render/paint_context.h"
#include "core/widgets/controls/paint_box.h"

namespace quimbel::ombrix {

enum class TModeGrille { mPoint, mLigneC, mLigneP };

/// One symbol, fitted to the box over a drawing grid, with its dimensions on request.
class SymbolView : public TScrollBoxPaint {
public:
    explicit SymbolView(QWidget* parent = nullptr);

    /// Nothing is drawn while it holds no symbol.
    void setSymbol(std::optional<TSymbole> symbol);
    const std::optional<TSymbole>& symbol() const { return symbol_; }
    void setGridStyle(TModeGrille style);
    void setShowSize(bool shown);

    /// Step of the drawing grid, in hundredths of a millimetre.
    static constexpr int DimGrille = 400;

private:
    void paintSymbol(QPainter& painter) const;
    void paintGrid(QPainter& painter, const ViewTransform& view) const;
    void paintSize(QPainter& painter) const;

    std::optional<TSymbole> symbol_;
    TModeGrille grid_ = TModeGrille::mLigneC;
    bool showSize_ = false;
};

} // namespace quimbel::ombrix
