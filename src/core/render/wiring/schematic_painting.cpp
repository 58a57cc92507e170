/*
 * Connects the schematic to the general painting. Registration hands over the kinds that lie
 * behind, those that lie in front, and a function that paints the schematic's own kinds, one list
 * for each kind, on the context's folio. The painters of single objects are registered beside it,
 * for use where no document is at hand.
 */
#include "core/render/wiring/schematic_painting.h"

#include "core/model/schematic/schematic.h"
#include "core/render/cable/cable_painter.h"
#include "core/render/document_painters.h"
#include "core/render/folio/folio_layers.h"
#include "core/render/terminal_strip/strip_painter.h"
#include "core/render/wiring/cable_entry_painter.h"
#include "core/render/wiring/folio_reference_painter.h"
#include "core/render/wiring/wire_painter.h"

#include <typeinfo>

namespace quimbel {
namespace {

PaintOrder schematicBackground()
{
    return {PaintKind::ImageAP, PaintKind::DxfDwgAP, PaintKind::SymboleAP};
}

PaintOrder schematicForeground()
{
    using enum PaintKind;
    // The order matters where objects overlap: junctions follow wires because a T junction first
    // blanks the crossing with paper, and strip texts follow strip outlines.
    return {CadreRepere,  Cartouche,      Image,          DessinDsT,   DessinDaT,
            Courbe,       SymboleContour, SymboleTexte,   FilBus,      DefCable,
            Jonction,     Numero,         RenvoiFolio,    EntreeCable, BornierContour,
            BornierTexte, TableauTexte,   TableauContour, Texte,       ZoneTexte,
            Note};
}

void paintSchematicKind(const PaintContext& context, const FolioDocument& document, PaintKind kind)
{
    const TSchema* schematic = asSchematic(&document);
    if (!schematic)
        return;
    using enum PaintKind;
    switch (kind) {
    case FilBus:
        return paintOnFolio(context, schematic->ListF);
    case Jonction:
        return paintOnFolio(context, schematic->ListJ);
    case Numero:
        // With this setting off, the anchor crosses of the numbers go as well as their texts.
        if (context.settings.Numero_Texte)
            paintOnFolio(context, schematic->ListN);
        return;
    case RenvoiFolio:
        return paintOnFolio(context, schematic->ListR);
    // The strips are walked twice, once for each pass, so that no strip's outline covers the text
    // of another.
    case BornierContour:
        return paintOnFolio(context, schematic->ListB, Pass::Graphics);
    case BornierTexte:
        return paintOnFolio(context, schematic->ListB, Pass::Texts);
    case DefCable:
        return paintOnFolio(context, schematic->ListDCa);
    case EntreeCable:
        return paintOnFolio(context, schematic->ListE);
    default:
        return;
    }
}

} // namespace

void registerSchematicPainting()
{
    DocumentPainters& painters = documentPainters();
    painters.add<TSchema>({.background = schematicBackground(),
                           .foreground = schematicForeground(),
                           .paintOwnKind = paintSchematicKind});
    // Blocks and ghosts hold these without a document to say whose they are.
    for (const ObjectPainter painter :
         {&paintAs<TFilBus>, &paintAs<TJonction>, &paintAs<TNumero>, &paintAs<TRenvoiFolio>,
          &paintAs<TEntreCable>, &paintAs<TDefCable>, &paintAs<TBornier>})
        painters.addObjectPainter(painter);
}

// The null test has to come first, as typeid of a dereferenced null pointer throws. A match proves
// the exact type, which is what makes the static_cast valid.
const TSchema* asSchematic(const FolioDocument* document)
{
    // The class is final, so its exact type is the one test needed.
    return document && typeid(*document) == typeid(TSchema) ? static_cast<const TSchema*>(document)
                                                            : nullptr;
}

} // namespace quimbel
