/*
 * Connects the cabinet to the registries through which documents are painted and exported.
 * registerCabinetKind enters a painter for whole folios, three painters for single objects and the
 * list of CAD exporters. When a folio is painted, paintCabinet checks the document's type, chooses
 * the order of the kinds and passes both on to paintCabinetFolio. The object painters instead try
 * a cast and report whether the object was theirs.
 */
#include "core/output/cabinet/cabinet_kind.h"

#include "core/model/cabinet/cabinet.h"
#include "core/output/cabinet/cabinet_cad_kinds.h"
#include "core/output/document_exports.h"
#include "core/render/cabinet/cabinet_folio_painter.h"
#include "core/render/cabinet/duct_painter.h"
#include "core/render/cabinet/zone_and_table_painter.h"
#include "core/render/document_painters.h"

#include <typeinfo>

namespace quimbel {
namespace {

const TArmoire* asCabinet(const FolioDocument& document)
{
    // The class is final, so its exact type is the one test needed.
    return typeid(document) == typeid(TArmoire) ? static_cast<const TArmoire*>(&document) : nullptr;
}

// Keeps the sequence and any repeats. The numbers are cast as they stand, so they must be values
// of CabinetPaintKind.
CabinetPaintOrder givenOrder(const QList<int>& kinds)
{
    CabinetPaintOrder order;
    for (const int kind : kinds)
        order.append(CabinetPaintKind(kind));
    return order;
}

/// Paper and previews leave the notes out; the window shows them.
CabinetPaintOrder cabinetOrder(const PaintContext& context, FolioLayers layers)
{
    // A request for the background or foreground alone returns here, so a context's own order
    // counts only for the whole folio.
    switch (layers) {
    case FolioLayers::Background:
        return cabinetBackgroundOrder();
    case FolioLayers::Foreground:
        return cabinetForegroundOrder();
    case FolioLayers::Whole:
        break;
    }
    // An own order that is present but empty still wins, and then names no kind to paint.
    if (context.ownOrder)
        return givenOrder(*context.ownOrder);
    return context.screenItems ? cabinetScreenOrder() : cabinetPreviewOrder();
}

void paintCabinet(const PaintContext& context, const FolioDocument& document, int folio,
                  FolioLayers layers)
{
    const TArmoire* cabinet = asCabinet(document);
    // A document of another type is left unpainted, without an error.
    if (!cabinet)
        return;
    const CabinetLayers painted{
        .order = cabinetOrder(context, layers),
        .symbols = {.plainBackground = context.symbolBackgrounds},
        .railAxis = context.settings.Rail_Axe ? RailAxis::Shown : RailAxis::Hidden,
    };
    paintCabinetFolio(context, *cabinet, folio, painted);
}

/// Ghosts and blocks hold rails, ducts and zones without a cabinet to say whose they are.
bool paintRail(const PaintContext& context, const TVisible& object)
{
    // The cast is made on a pointer, so an object of another class gives null rather than an
    // exception, and the function returns false without drawing. The ducts and zones below work
    // the same way.
    const auto* rail = dynamic_cast<const TRail*>(&object);
    if (rail)
        DessinerRail(context, *rail,
                     context.settings.Rail_Axe ? RailAxis::Shown : RailAxis::Hidden);
    return rail != nullptr;
}

bool paintDuct(const PaintContext& context, const TVisible& object)
{
    const auto* duct = dynamic_cast<const TGoulotte*>(&object);
    if (duct)
        DessinerGoulotte(context, *duct);
    return duct != nullptr;
}

bool paintZone(const PaintContext& context, const TVisible& object)
{
    const auto* zone = dynamic_cast<const TZoneReserve*>(&object);
    if (zone)
        DessinerZoneReserve(context, *zone);
    return zone != nullptr;
}

} // namespace

void registerCabinetKind()
{
    DocumentPainters& painters = documentPainters();
    painters.add<TArmoire>({.paintOwnFolio = paintCabinet});
    // The three functions share one signature, which lets a single loop register them.
    for (const ObjectPainter painter : {&paintRail, &paintDuct, &paintZone})
        painters.addObjectPainter(painter);
    // The list of exporters is made here, at registration, not at each export.
    documentExports().add<TArmoire>({.cadKinds = cabinetCadKinds()});
}

} // namespace quimbel
