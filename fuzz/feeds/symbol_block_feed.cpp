/*
 * Paints an accepted symbol block, then checks that saving is stable: the block is written, read
 * back and written a second time, and the two files must hold the same content. An Error from the
 * first read ends the input.
 */
#include "core/foundation/error.h"
#include "core/foundation/files/text_file.h"
#include "core/render/symbol/symbol_thumbnail.h"
#include "feeds/feeds.h"
#include "feeds/scratch_file.h"
#include "symbol_editor/blocks/symbol_block.h"

#include <QImage>
#include <QPainter>

namespace quimbel::fuzz {

void feedSymbolBlock(const QByteArray& bytes)
{
    using plenor::symbolBlockExtension;
    constexpr QSize pictureSize{200, 200};
    ScratchFile file(bytes, symbolBlockExtension);
    plenor::TBlock block;
    try {
        block = plenor::readBlockFile(file.path());
    } catch (const Error&) {
        return;
    }
    QImage picture(pictureSize, QImage::Format_RGB32);
    QPainter painter(&picture);
    paintSymbolFitted(painter, picture.rect(), block.Objets);
    // What a block holds is compared as its file states it.
    const QString saved = file.sibling(symbolBlockExtension);
    block.EcrireFichier(saved);
    // A different extension is needed here, as sibling would return the path of saved again for
    // the same one.
    const QString again = file.sibling(u".again.pnbl");
    plenor::readBlockFile(saved).EcrireFichier(again);
    if (readFile(again) != readFile(saved))
        qFatal("A saved symbol block reads again otherwise");
}

} // namespace quimbel::fuzz
