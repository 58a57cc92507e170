#pragma once

#include "core/formats/cad/vector/vector_formats.h"

/// The writers behind `sheetWriter`.
namespace quimbel::cad {

std::unique_ptr<SheetWriter> pltWriter(QIODevice& file);
std::unique_ptr<SheetWriter> cgmWriter(QIODevice& file);
std::unique_ptr<SheetWriter> svgWriter(QIODevice& file);

} // namespace quimbel::cad
