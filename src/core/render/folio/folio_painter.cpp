/*
 * Draws one folio by walking an ordered list of kinds from back to front, so what comes later
 * covers what came before. `paintFolioLayers` settles the order, binds a copy of the context to
 * the document and folio, then offers each kind in turn to the sheet's painter, the shared lists'
 * painter and the document type's own hook. A painter ignores the kinds it does not know, so a
 * kind that none of them handles draws nothing. A document type may also register a painter for
 * the whole folio, which replaces this walk.
 */
#include "core/render/folio/folio_painter.h"

#include "core/model/document/folio_document.h"
#include "core/model/folio/frame_marks.h"
#include "core/render/document_painters.h"
#include "core/render/drawing/drawing_painter.h"
#include "core/render/drawing/image_painter.h"
#include "core/render/drawing/outline_painter.h"
#include "core/render/drawing/text_painter.h"
#include "core/render/folio/cad_background_painter.h"
#include "core/render/folio/folio_layers.h"
#include "core/render/symbol/symbol_painter.h"
#include "core/render/table/table_painter.h"

namespace quimbel {
namespace {

void paintAll(const PaintContext& context, const auto& objects)
{
    for (const auto& object : objects)
        paintUnlessLeftOut(context, object);
}

/// The three groups of drawings with text that are printed apart; dimensions go with voltages.
enum class CaptionedGroup { Block, Voltage, Current };

// The rectangle test comes first, so a rectangle is a `Block` whatever its `Tipe`. Of the rest,
// `dat_flI` alone gives `Current`; any other type falls into `Voltage`, so a new type would be
// printed with the voltages.
CaptionedGroup groupOf(const TDessinDaT& drawing)
{
    if (drawing.IsRectangle())
        return CaptionedGroup::Block;
    return drawing.Tipe == TDessinAvecTexte::dat_flI ? CaptionedGroup::Current
                                                     : CaptionedGroup::Voltage;
}

// Walks the folio's whole list and keeps one group. Frames or arrows and their texts are separate
// kinds, so each group takes two calls, one per pass, and an order can place other layers between
// them.
void paintCaptioned(const PaintContext& context, const TListDat& list, CaptionedGroup group,
                    Pass pass)
{
    for (const TDessinDaT* drawing : list.onFolio(context.folio)) {
        if (groupOf(*drawing) == group)
            paintUnlessLeftOut(context, *drawing, pass);
    }
}

void paintSheetKind(const PaintContext& context, const TFolio& folio, PaintKind kind)
{
    if (kind == PaintKind::SymboleAP) {
        for (const TSymboleSupport& support : folio.SymboleSupport) {
            if (support.Visible)
                paintUnlessLeftOut(context, support.Symbole, Pass::Whole,
                                   PaintedParts{.crossReferences = context.screenItems});
        }
    } else if (kind == PaintKind::DxfDwgAP) {
        DessinerDxfDwgAP(context, folio);
    } else if (kind == PaintKind::CadreRepere) {
        // The marks are built for this call and held in a local while both walks read them; the
        // texts go last, over the lines.
        const FrameMarks marks = frameMarks(folio);
        paintAll(context, marks.LDst);
        paintAll(context, marks.LTex);
    } else if (kind == PaintKind::Cartouche) {
        // Logos lie at the bottom, then drawings, then texts, so a logo cannot cover the title
        // block's writing.
        paintAll(context, folio.LCartoucheLog);
        paintAll(context, folio.LCartoucheDst);
        paintAll(context, folio.LCartoucheTex);
    }
}

// Kinds that fall to `default` belong to the sheet or to the document's own hook. `DessinDaT`
// paints the same list as the `Bloc`, `Tension` and `Courant` kinds, so an order that holds both
// sorts paints those objects twice.
void paintSharedKind(const PaintContext& context, const FolioDocument& document, PaintKind kind)
{
    using enum PaintKind;
    using enum CaptionedGroup;
    switch (kind) {
    // A single picture of the document, not a list indexed by folio: it is painted on whichever
    // folio is asked for, and without the `leftOut` test.
    case ImageAP:
        return paint(context, document.NewImageAP);
    case Image:
        return paintOnFolio(context, document.ListLo);
    case DessinDsT:
        return paintOnFolio(context, document.ListDst);
    case DessinDaT:
        return paintOnFolio(context, document.ListDat);
    case BlocCadre:
        return paintCaptioned(context, document.ListDat, Block, Pass::Graphics);
    case BlocTexte:
        return paintCaptioned(context, document.ListDat, Block, Pass::Texts);
    case TensionFleche:
        return paintCaptioned(context, document.ListDat, Voltage, Pass::Graphics);
    case TensionTexte:
        return paintCaptioned(context, document.ListDat, Voltage, Pass::Texts);
    case CourantFleche:
        return paintCaptioned(context, document.ListDat, Current, Pass::Graphics);
    case CourantTexte:
        return paintCaptioned(context, document.ListDat, Current, Pass::Texts);
    case Courbe:
        return paintOnFolio(context, document.ListDcb);
    case SymboleContour:
        return paintOnFolio(context, document.ListS, Pass::Graphics);
    case SymboleTexte:
        return paintOnFolio(context, document.ListS, Pass::Texts);
    case TableauContour:
        return paintOnFolio(context, document.ListTab, Pass::Graphics);
    case TableauTexte:
        return paintOnFolio(context, document.ListTab, Pass::Texts);
    case Texte:
        return paintOnFolio(context, document.ListT);
    case ZoneTexte:
        return paintOnFolio(context, document.ListZt);
    case Note:
        return paintOnFolio(context, document.ListZn);
    default:
        return;
    }
}

} // namespace

void paintFolio(const PaintContext& context, const FolioDocument& document, int folio)
{
    paintFolioLayers(context, document, folio, FolioLayers::Whole);
}

void paintFolioLayers(const PaintContext& context, const FolioDocument& document, int folio,
                      FolioLayers layers)
{
    // Must precede `document.folio(folio)` and the document's own painter, which then gets a folio
    // number that exists.
    if (!document.FolioValide(folio))
        return;

    const DocumentPainting* own = documentPainters().find(document);
    // This painter receives the caller's context as it came, before `document`, `folio` and
    // `order` are set below, so it has to bind them itself.
    if (own && own->paintOwnFolio)
        return own->paintOwnFolio(context, document, folio, layers);

    // The lists are looked up by the context's folio, so the copy must carry it before the first
    // kind is painted. The caller's context stays as it was.
    PaintContext onFolio = context;
    onFolio.document = &document;
    onFolio.folio = folio;
    // Background and foreground replace an order given by the caller. `Whole` keeps it, and falls
    // back on the screen order when there is none.
    if (layers == FolioLayers::Background)
        onFolio.order = backgroundOrder(document);
    else if (layers == FolioLayers::Foreground)
        onFolio.order = foregroundOrder(document);
    const PaintOrder order = onFolio.order.value_or(screenOrder(document));
    for (const PaintKind kind : order) {
        paintSheetKind(onFolio, document.folio(folio), kind);
        paintSharedKind(onFolio, document, kind);
        if (own && own->paintOwnKind)
            own->paintOwnKind(onFolio, document, kind);
    }
}

} // namespace quimbel
