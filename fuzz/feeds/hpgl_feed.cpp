/*
 * Reads the bytes as a plot straight from memory, turns its entities into a finished symbol, and
 * encodes the drawing, not the symbol, as a plot again. An Error at any step ends the input
 * quietly.
 */
#include "core/formats/cad/cad_file.h"
#include "core/formats/cad/hpgl/hpgl_reader.h"
#include "core/foundation/error.h"
#include "feeds/feeds.h"
#include "symbol_editor/import/symbol_conversion.h"
#include "symbol_editor/import/symbol_finishing.h"

namespace quimbel::fuzz {

void feedHpgl(const QByteArray& bytes)
{
    try {
        const plenor::WalkedDrawing drawing(cad::readHpgl(bytes));
        TSymbole symbol;
        plenor::convertEntities(drawing, {}, symbol);
        plenor::finishImportedSymbol(symbol, {});
        cad::encodeDrawing(drawing.drawing(), cad::Format::Plt);
    } catch (const Error&) {
    }
}

} // namespace quimbel::fuzz
