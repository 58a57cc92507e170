/*
 * Exports what surrounds the objects of a folio: the background picture and drawing, the support
 * symbols, the frame and the title block. The layer and the grouping are state of the shared
 * builder, so they are set before the shapes they apply to are added. The drawings held by a frame
 * or a title block are either exported on their own beforehand or painted within their holder, as
 * `drawingsApart` decides from the grouping options.
 */
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_document.h"
#include "core/model/folio/frame_marks.h"
#include "core/output/cad/cad_builder.h"
#include "core/output/cad/cad_kinds.h"
#include "core/output/cad/cad_picture_export.h"
#include "core/render/drawing/drawing_painter.h"
#include "core/render/drawing/text_painter.h"

namespace quimbel {
namespace {

/// Whether the drawings of an object that is no block are blocks of their own.
bool drawingsApart(const CadBuilder& builder, bool holderGrouped)
{
    // `DessinDst` also governs the drawings held by frames and title blocks. When the holder is
    // grouped this is false, and `paintHeldDrawings` makes the blocks inside the holder instead.
    return !holderGrouped && builder.option().Grouper.DessinDst;
}

void exportDrawingsApart(CadBuilder& builder, const auto& drawings)
{
    // The index is the drawing's place in this list and starts again at 0 for each holder.
    int index = 0;
    for (const TDessinDsT& drawing : drawings)
        exportHeldDrawing(builder, drawing, index++);
}

/// Inside the block of a grouped holder, a grouped drawing is a block inserted there.
void paintHeldDrawings(CadBuilder& builder, const PaintContext& context, const auto& drawings)
{
    // An ungrouped holder comes here just when `DessinDst` is off, since otherwise `drawingsApart`
    // has sent its drawings elsewhere; it therefore takes this branch.
    if (!builder.option().Grouper.DessinDst) {
        for (const auto& drawing : drawings)
            paint(context, drawing);
        return;
    }
    exportDrawingsApart(builder, drawings);
}

/// The frame's marks and texts, as one object.
void exportFrame(CadBuilder& builder, const TFolio& folio)
{
    const TCADOption& option = builder.option();
    // The painting function below holds `marks` and `apart` by reference, so it must have run
    // before this function returns.
    const FrameMarks marks = frameMarks(folio);
    const bool apart = drawingsApart(builder, option.Grouper.CadreRepere);
    builder.setLayer(cadLayer(builder, option.LayerName.CadreRepere));
    if (apart)
        exportDrawingsApart(builder, marks.LDst);
    builder.setGrouped(option.Grouper.CadreRepere);
    builder.addPainted(QStringLiteral("Cadre repère"), [&](const PaintContext& context) {
        // Drawings already exported apart must not be painted a second time.
        if (!apart)
            paintHeldDrawings(builder, context, marks.LDst);
        for (const auto& text : marks.LTex)
            paint(context, text);
    });
}

void exportTitleBlock(CadBuilder& builder, const TFolio& folio)
{
    const TCADOption& option = builder.option();
    builder.setLayer(cadLayer(builder, option.LayerName.Cartouche));
    const auto addImages = [&] {
        for (const TLogoQH& logo : folio.LCartoucheLog)
            addPicture(builder, logo, logoBox(logo), logo.Prop_Garder);
    };
    const auto paintTexts = [&](const PaintContext& context) {
        for (const auto& text : folio.LCartoucheTex)
            paint(context, text);
    };
    // Both branches take the images, then the drawings, then the texts, so grouping does not
    // change the order in which they are added. Here each drawing is exported by itself, and the
    // texts are painted under no name.
    if (drawingsApart(builder, option.Grouper.Cartouche)) {
        builder.setGrouped(false);
        addImages();
        exportDrawingsApart(builder, folio.LCartoucheDst);
        builder.addPainted({}, paintTexts);
        return;
    }
    builder.setGrouped(option.Grouper.Cartouche);
    builder.addPainted(QStringLiteral("Cartouche"), [&](const PaintContext& context) {
        // Called from within the painting, so that the images are added as part of the title block
        // and not before it.
        addImages();
        paintHeldDrawings(builder, context, folio.LCartoucheDst);
        paintTexts(context);
    });
}

} // namespace

void exportBackground(CadBuilder& builder)
{
    const TCADOption& option = builder.option();
    const FolioDocument& document = builder.document();
    // The builder keeps the grouping of whatever was exported last.
    builder.setGrouped(false);
    if (option.Inclure.ImageAP) {
        const TImageAP& background = document.NewImageAP;
        builder.setLayer(cadLayer(builder, option.LayerName.ImageAP));
        // The warning is for a picture that should show: one that is undefined or hidden is passed
        // over in silence, even if its file is gone.
        if (background.IsDefinie() && background.Visible && !background.FichierExiste()) {
            JournalAvertissement(true, {tr("Image d'arrière-plan"),
                                        tr("Vérification de l'image d'arrière-plan"),
                                        background.Fichier, tr("Fichier non trouvé")});
        } else if (background.IsDefinie() && background.Visible)
            addPicture(builder, background,
                       QRectF(background.Left, background.Top, background.Width, background.Height),
                       true);
    }
    if (option.Inclure.DxfDwgAP) {
        // The drawing shares the picture's layer. It is set again because the part above is
        // skipped when `ImageAP` is off.
        builder.setLayer(cadLayer(builder, option.LayerName.ImageAP));
        DxfDwgAP(builder);
    }
}

void exportSheet(CadBuilder& builder)
{
    if (builder.option().Inclure.SymboleSupport) {
        // The builder's current folio must be set to one of the document before this call.
        const TFolio& folio = builder.document().folio(builder.folio());
        exportSupportSymbols(builder, folio.SymboleSupport,
                             QStringLiteral("Symboles d'arrière-plan"));
    }
    exportFrameAndTitleBlock(builder);
}

// Apart from `exportSheet`, so that the frame and the title block can be had without the support
// symbols.
void exportFrameAndTitleBlock(CadBuilder& builder)
{
    const TCADOption& option = builder.option();
    const TFolio& folio = builder.document().folio(builder.folio());
    if (option.Inclure.CadreRepere)
        exportFrame(builder, folio);
    if (option.Inclure.Cartouche)
        exportTitleBlock(builder, folio);
}

} // namespace quimbel
