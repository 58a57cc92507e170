#pragma once

#include <QString>

#include <array>

namespace quimbel {

class CadBuilder;
class TCourbe;
class TDessinDsT;
struct TSymboleSupport;

/// The layer of a kind of object on the builder's folio, by the options' layer mode. `kind` is
/// the kind's own layer, used when each kind has one.
QString cadLayer(const CadBuilder& builder, const QString& kind);
/// A folio's layer in the multi-folio mode, with "-" for each "/".
QString cadFolioLayer(const CadBuilder& builder, int folio);

// The kinds of a folio. Each takes the objects of the builder's folio; every document kind lists
// them in its own order (see document_exports.h).

/// The background image and drawing, which only the export of one folio has.
void exportBackground(CadBuilder& builder);
/// The folio's DXF or DWG background, as an external reference to a DWG file in the target
/// folder. A missing or unreadable file is a journal warning.
void DxfDwgAP(CadBuilder& builder);
/// The support symbols, the frame of reference marks and the title block.
void exportSheet(CadBuilder& builder);
/// The frame of reference marks and the title block, each as its inclusion says.
void exportFrameAndTitleBlock(CadBuilder& builder);
/// Images, drawings without and with text, then curves.
void exportDrawings(CadBuilder& builder);
void exportImages(CadBuilder& builder);
void exportDrawingsWithoutText(CadBuilder& builder);
void exportDrawingsWithText(CadBuilder& builder);
/// Each a block named after `blockWord` and its index when curves are grouped.
void exportCurves(CadBuilder& builder, const QString& blockWord);
/// Each part of a symbol on its own layer when each kind has one.
void exportSymbols(CadBuilder& builder);
/// A drawing that a table, the frame or the title block holds, while its holder is no block and
/// drawings are grouped: a block of its own, named after its index in its holder.
void exportHeldDrawing(CadBuilder& builder, const TDessinDsT& drawing, int index);
/// A curve goes to CAD files as a continuous spline, whatever its style on screen.
TCourbe continuousCurve(const TCourbe& curve);
/// The visible support symbols of a folio, their bodies alone, as one object: a block of that
/// name when they are grouped.
void exportSupportSymbols(CadBuilder& builder, const std::array<TSymboleSupport, 3>& supports,
                          const QString& blockName);
void exportTables(CadBuilder& builder);
/// Texts, then text zones.
void exportTexts(CadBuilder& builder);

} // namespace quimbel
