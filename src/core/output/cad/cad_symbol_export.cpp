#include "core/model/document/folio_document.h"
#include "core/model/symbol/symbol.h"
#include "core/output/cad/cad_builder.h"
#include "core/output/cad/cad_kinds.h"
#include "core/output/cad/cad_picture_export.h"
#include "core/render/canvas/placed_text.h"
#include "core/render/drawing/outline_painter.h"
#include "core/render/drawing/text_painter.h"
#include "core/render/symbol/cross_reference_painter.h"
#include "core/render/symbol/mini_drawing_painter.h"
#include "core/render/symbol/pin_painter.h"
#include "core/render/symbol/symbol_painter.h"

namespace quimbel {
namespace {

/// The parts of a symbol as the symbol painter draws them, each kind on its layer.
class SymbolParts {
public:
    SymbolParts(CadBuilder& builder, const TSymbole& symbol) : builder_(builder), symbol_(symbol) {}

    void paint(const PaintContext& context) const
    {
        const TLayerName::TSymbole& layers = builder_.option().LayerName.Symbole;
        on(layers.ZoneDessin);
        paintAll(context, symbol_.LZo);
        on(layers.Contour);
        paintAll(context, symbol_.LCo);
        on(layers.Arc);
        paintAll(context, symbol_.LAr);
        on(layers.Courbe);
        paintAll(context, symbol_.LCb);
        on(layers.MiniDessin);
        paintAll(context, symbol_.LMd);
        // The pin painter leaves out the supply pins that the symbol hides.
        on(layers.Broche);
        for (const TBroche& pin : symbol_.LBr)
            quimbel::paint(context, pin, &symbol_);
        on(layers.ImageSVG);
        addSvgPicture(builder_, symbol_.ImageSVG, symbol_.Champ[1].Text);
        on(layers.Texte);
        for (const TTexte& text : symbol_.LTe) {
            if (text.IsVisible())
                quimbel::paint(context, text);
        }
        paintTexts(context);
    }

private:
    void paintTexts(const PaintContext& context) const
    {
        const TLayerName::TSymbole& layers = builder_.option().LayerName.Symbole;
        on(layers.Champ);
        for (int field = 1; field <= SymbolFields::count; ++field) {
            if (symbol_.Champ[field].Visible)
                drawText(context, placedField(context, symbol_, field));
        }
        if (symbol_.VueArmoire.Localisation.Visible)
            drawText(context, placedLocation(context, symbol_));
        on(layers.RefCroise);
        if (symbol_.IsMaitre())
            DessinerRefCroiseSymbole(context, symbol_);
    }

    void on(const QString& kind) const { builder_.setLayer(cadLayer(builder_, kind)); }

    static void paintAll(const PaintContext& context, const auto& parts)
    {
        for (const auto& part : parts)
            quimbel::paint(context, part);
    }

    CadBuilder& builder_;
    const TSymbole& symbol_;
};

} // namespace

void exportSymbols(CadBuilder& builder)
{
    builder.setGrouped(builder.option().Grouper.Symbole);
    for (const TSymbole* symbol : builder.document().ListS.onFolio(builder.folio())) {
        const QString layer = cadLayer(builder, builder.option().LayerName.Symbole.Contour);
        builder.setLayer(layer);
        builder.addPainted(symbol->Champ[1].Text.isEmpty() ? QStringLiteral("Symbole")
                                                           : symbol->Champ[1].Text,
                           [&](const PaintContext& context) {
                               SymbolParts(builder, *symbol).paint(context);
                               builder.setLayer(layer);
                           });
    }
}

} // namespace quimbel
