/*
 * Draws the symbols of a folio, and sets of support symbols, into a CAD drawing by running the
 * usual painters inside callbacks given to `CadBuilder::addPainted`. Each callback makes a
 * short-lived `SymbolParts`, which sets a layer and, where needed, an outline mode on the builder
 * before it paints each kind of part. Both settings belong to the shared builder and outlast the
 * call that made them. So a step that changes the outline mode puts `Painted` back, and the
 * callbacks end on the layer they began with.
 */
#include "core/model/document/folio_document.h"
#include "core/model/symbol/symbol.h"
#include "core/output/cad/cad_builder.h"
#include "core/output/cad/cad_indexed_export.h"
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

    /// A placed symbol: its body, picture, fields, texts and cross references.
    void paintPlaced(const PaintContext& context) const
    {
        // The background needs both this export option and the symbol's own `FondVisible`, which
        // `paintLineWork` tests.
        paintLineWork(context, true, builder_.option().Inclure.FondSymbole);
        paintPins(context);
        on(layers().ImageSVG);
        addSvgPicture(builder_, symbol_);
        paintFields(context);
        paintTexts(context);
        if (symbol_.IsMaitre())
            paintCrossReferences(context);
    }

    /// A support symbol behind the folio: its body alone, without curves, picture, fields or
    /// cross references.
    void paintSupport(const PaintContext& context) const
    {
        // The export option for backgrounds does not count here: a support symbol shows its
        // background whenever its own flag says so.
        paintLineWork(context, false, true);
        paintTexts(context);
        paintPins(context);
    }

private:
    const TLayerName::TSymbole& layers() const { return builder_.option().LayerName.Symbole; }

    /// `withBackground`: the plain background too, when the symbol shows it.
    void paintLineWork(const PaintContext& context, bool withCurves, bool withBackground) const
    {
        on(layers().ZoneDessin);
        builder_.setOutlines(CadBuilder::Outlines::Zones);
        // The background comes before the zones, so that they are drawn over it, and shares their
        // layer and outline mode.
        if (withBackground && symbol_.VueArmoire.FondVisible)
            paintAll(context, symbol_.LFs);
        paintAll(context, symbol_.LZo);
        builder_.setOutlines(CadBuilder::Outlines::Painted);
        on(layers().Contour);
        // The dots are switched on for `LCo` alone; left on, the setting would reach the arcs and
        // whatever is painted next.
        builder_.setWireFrameDots(true);
        paintAll(context, symbol_.LCo);
        builder_.setWireFrameDots(false);
        on(layers().Arc);
        paintAll(context, symbol_.LAr);
        if (withCurves) {
            on(layers().Courbe);
            builder_.setOutlines(CadBuilder::Outlines::ArrowHeads);
            paintCurves(context, symbol_.LCb);
            builder_.setOutlines(CadBuilder::Outlines::Painted);
        }
        on(layers().MiniDessin);
        paintAll(context, symbol_.LMd);
    }

    // The pin painter leaves out the supply pins that the symbol hides.
    void paintPins(const PaintContext& context) const
    {
        on(layers().Broche);
        builder_.setOutlines(CadBuilder::Outlines::PinEnds);
        for (const TBroche& pin : symbol_.LBr)
            quimbel::paint(context, pin, &symbol_);
        builder_.setOutlines(CadBuilder::Outlines::Painted);
    }

    void paintFields(const PaintContext& context) const
    {
        on(layers().Champ);
        // Fields are numbered from 1, so the loop takes in `count` itself.
        for (int field = 1; field <= SymbolFields::count; ++field) {
            if (symbol_.Champ[field].Visible)
                drawText(context, placedField(context, symbol_, field));
        }
    }

    void paintTexts(const PaintContext& context) const
    {
        on(layers().Texte);
        for (const TTexte& text : symbol_.LTe) {
            if (text.IsVisible())
                quimbel::paint(context, text);
        }
    }

    void paintCrossReferences(const PaintContext& context) const
    {
        on(layers().RefCroise);
        builder_.setOutlines(CadBuilder::Outlines::Sides);
        DessinerRefCroiseSymbole(context, symbol_);
        builder_.setOutlines(CadBuilder::Outlines::Painted);
    }

    void on(const QString& kind) const { builder_.setLayer(cadLayer(builder_, kind)); }

    // Each curve is painted from the solid copy that `continuousCurve` makes, so its line style is
    // dropped for the drawing while the symbol keeps it.
    static void paintCurves(const PaintContext& context, const std::vector<TCourbe>& curves)
    {
        for (const TCourbe& curve : curves)
            quimbel::paint(context, continuousCurve(curve));
    }

    // Serves each list of parts, the element type choosing the painter. As the call is qualified,
    // only the `paint` overloads declared above this point are found, so a new kind of part needs
    // its painter's header included in this file.
    static void paintAll(const PaintContext& context, const auto& parts)
    {
        for (const auto& part : parts)
            quimbel::paint(context, part);
    }

    // Both references are borrowed: the builder and the symbol must outlive this object. The
    // painting methods are const, yet they change the builder through its reference.
    CadBuilder& builder_;
    const TSymbole& symbol_;
};

} // namespace

TCourbe continuousCurve(const TCourbe& curve)
{
    TCourbe continuous = curve;
    continuous.Style = TStyloStyle::pSolid;
    return continuous;
}

void exportSymbols(CadBuilder& builder)
{
    // One setting decides two things that must agree: whether the builder groups, and whether each
    // symbol gets a block name or an empty one.
    const bool grouped = builder.option().Grouper.Symbole;
    const auto& symbols = builder.document().ListS;
    builder.setGrouped(grouped);
    for (const TSymbole* symbol : symbols.onFolio(builder.folio())) {
        // The block is inserted on the layer of the outlines.
        const QString layer = cadLayer(builder, builder.option().LayerName.Symbole.Contour);
        builder.setLayer(layer);
        // The index is the symbol's place in the document's whole list, not on the folio, so
        // symbols of different folios do not share a block name.
        const QString name =
            grouped ? CadBuilder::blockName(QStringLiteral("Symbole"), symbols.indexOf(symbol))
                    : QString();
        builder.addPainted(name, [&](const PaintContext& context) {
            SymbolParts(builder, *symbol).paintPlaced(context);
            // Painting leaves the builder on the layer of the last part drawn, such as that of the
            // texts or cross references, so the outlines' layer is set again before the callback
            // returns.
            builder.setLayer(layer);
        });
    }
}

void exportSupportSymbols(CadBuilder& builder, const T3SymboleSupport& supports,
                          const QString& blockName)
{
    const TCADOption& option = builder.option();
    const QString layer = cadLayer(builder, option.LayerName.SymboleSupport);
    builder.setLayer(layer);
    builder.setGrouped(option.Grouper.SymboleSupport);
    // All the visible supports go into one painted entry under the caller's block name, unlike
    // placed symbols, which get one each. Hidden supports are passed over inside the callback, so
    // the entry is added even when none is visible.
    builder.addPainted(blockName, [&](const PaintContext& context) {
        for (const TSymboleSupport& support : supports) {
            if (support.Visible)
                SymbolParts(builder, support.Symbole).paintSupport(context);
        }
        builder.setLayer(layer);
    });
}

} // namespace quimbel
