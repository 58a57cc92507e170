#pragma once

#include "core/model/footprint/footprint.h"

#include <QStringList>

// What lists and reports say of footprints and pads.

namespace quimbel {

QString TexteFace(TFace face);
/// "Cu+Co".
QString TexteFace(TSetFace faces);
QString TexteForme(TForme shape);
QString TexteSpecialHP(TSpecialHP kind);

QString TexteInfoDim(const TDimPastille& size);
QString TexteInfoBref(const TPastille& pad);
QString TexteInfo(const TPastille& pad, bool withPosition);

/// The name and the value; code 1 adds the file.
QString TexteInfo(const TComposant& footprint, int code);
QString TexteDiversInfo(const TComposant& footprint);
QString TexteChampInfo(const TComposant& footprint, int number);
/// One line for each pad drilled to that diameter.
QStringList InfoTrouPercage(const TComposant& footprint, int diameter);

} // namespace quimbel
