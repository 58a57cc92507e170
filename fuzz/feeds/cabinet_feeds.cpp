/*
 * Gives arbitrary bytes to the cabinet reader or the cabinet block reader, then puts an accepted
 * result to use. Both entry points go through a scratch file and return when the first read throws
 * an Error; from there on nothing is caught here, so a saved file that its own reader refuses ends
 * the run. A cabinet passes through the opening checks first, since they may change it, and all
 * that follows works on the mended state.
 */
#include "core/foundation/error.h"
#include "core/foundation/files/text_file.h"
#include "core/model/cabinet/block/cabinet_block.h"
#include "core/model/cabinet/file/cabinet_file.h"
#include "core/model/document/checks/font_checks.h"
#include "core/model/document/checks/linked_files.h"
#include "core/model/document/position_text.h"
#include "core/model/symbol/list/symbol_edits.h"
#include "core/render/folio/folio_preview.h"
#include "feeds/cad_export_feed.h"
#include "feeds/feeds.h"
#include "feeds/scratch_file.h"

#include <QImage>
#include <QPainter>

namespace quimbel::fuzz {

namespace {

constexpr QSize cabinetPreviewSize{400, 300};

/// The kinds that it shares with a schematic; its own have no painter yet.
void paintEveryCabinetFolio(const TArmoire& cabinet)
{
    QImage picture(cabinetPreviewSize, QImage::Format_RGB32);
    QPainter painter(&picture);
    for (int folio = 0; folio < cabinet.folioCount(); ++folio)
        paintFolioPreview(painter, picture.rect(), cabinet, folio);
}

/// What the cabinet editor checks and mends when it opens a cabinet.
void checkAsOnOpening(TArmoire& cabinet)
{
    VerifierFichierImage(cabinet);
    VerifierFichierNewImageAP(cabinet);
    VerifierFichierDxfDwgAP(cabinet);
    VerifierPolice(cabinet, cabinet.ListFo.SetFolioTous());
    ActualiserPositionRefCroise(cabinet);
    MasquerChampVide(cabinet.ListS);
}

} // namespace

void feedCabinet(const QByteArray& bytes)
{
    ScratchFile file(bytes, cabinetFileExtension);
    TArmoire cabinet;
    try {
        cabinet = readCabinet(file.path());
    } catch (const Error&) {
        return;
    }
    checkAsOnOpening(cabinet);
    paintEveryCabinetFolio(cabinet);
    exportEveryFolio(cabinet);
    const QString saved = file.sibling(cabinetFileExtension);
    writeCabinet(cabinet, saved);
    TArmoire reread = readCabinet(saved);
    // The copy was read under the sibling's name and takes the original's, so that the path alone
    // cannot make the texts differ.
    reread.FileName = cabinet.FileName;
    if (cabinetText(reread) != cabinetText(cabinet))
        qFatal("A saved cabinet reads again otherwise");
}

void feedCabinetBlock(const QByteArray& bytes)
{
    ScratchFile file(bytes, cabinetBlockExtension);
    TBlockMK block;
    try {
        block.LireFichier(file.path());
    } catch (const Error&) {
        return;
    }
    paintEveryCabinetFolio(block.objects());
    // What a block holds is compared as its file states it, as for a cabinet.
    const QString saved = file.sibling(cabinetBlockExtension);
    block.EcrireFichier(saved);
    TBlockMK reread;
    reread.LireFichier(saved);
    // The longer extension keeps this name apart from saved: sibling adds no counter, so the same
    // extension twice would give one path, and the file would be compared with itself.
    const QString again = file.sibling(u".again.mkbl");
    reread.EcrireFichier(again);
    if (readFile(again) != readFile(saved))
        qFatal("A saved cabinet block reads again otherwise");
}

} // namespace quimbel::fuzz
