#pragma once

#include <QString>

namespace quimbel {

class TComposant;

/// A failure is an Error that names the file. What a missing section would give keeps its default.
TComposant readFootprintFile(const QString& path);
void writeFootprintFile(const TComposant& footprint, const QString& path);

} // namespace quimbel
