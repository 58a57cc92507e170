#pragma once

#include "core/formats/cad/drawing.h"
#include "core/foundation/style/line_style.h"

namespace quimbel {

/// The line types of one family: the prefix followed by the name of each line style that has a
/// pattern, with dashes and gaps counted in steps of `step` drawing units.
std::vector<cad::LineType> AjouterTypesLigne(const QString& prefix, double step);

/// The two families that every drawing holds: "fil_" for thin lines, "ame_" for wide ones.
std::vector<cad::LineType> cadLineTypes();

/// The name of a style's line type in a family; empty for the styles that are drawn dash by dash.
QString cadLineTypeName(const QString& prefix, TStyloStyle style);

/// The prefixes of the two families.
inline const QString thinLineTypes = QStringLiteral("fil_");
inline const QString wideLineTypes = QStringLiteral("ame_");

} // namespace quimbel
