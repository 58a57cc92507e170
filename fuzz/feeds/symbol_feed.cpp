/*
 * Reads a symbol, paints it once at thumbnail size and saves it; the saved file is not read again.
 * A refused symbol ends the input before any of this, and the scratch file removes the saved one
 * too.
 */
#include "core/foundation/error.h"
#include "core/model/symbol/symbol.h"
#include "core/model/symbol/symbol_file.h"
#include "core/render/symbol/symbol_thumbnail.h"
#include "feeds/feeds.h"
#include "feeds/scratch_file.h"

#include <QImage>
#include <QPainter>

namespace quimbel::fuzz {

void feedSymbol(const QByteArray& bytes)
{
    constexpr QSize thumbnailSize{64, 64};
    ScratchFile file(bytes, symbolFileExtension);
    TSymbole symbol;
    try {
        symbol = readSymbolFile(file.path());
    } catch (const Error&) {
        return;
    }
    QImage picture(thumbnailSize, QImage::Format_RGB32);
    QPainter painter(&picture);
    paintSymbolFitted(painter, picture.rect(), symbol);
    writeSymbolFile(symbol, file.sibling(symbolFileExtension));
}

} // namespace quimbel::fuzz
