/*
 * Runs accepted schematics and blocks through the code that would use them. A schematic is
 * painted, checked against the electrical rules, exported, then saved and compared with its reread
 * copy, while a block is painted and saved without a comparison. An Error from the first read ends
 * the input; one thrown by a later save or reread is not caught here.
 */
#include "core/foundation/error.h"
#include "core/model/schematic/block/schematic_block.h"
#include "core/model/schematic/file/schematic_file.h"
#include "core/model/schematic/schematic.h"
#include "core/model/wiring/rules/rule_marks.h"
#include "core/model/wiring/rules/rule_options.h"
#include "core/model/wiring/rules/rules_check.h"
#include "core/render/folio/folio_preview.h"
#include "feeds/cad_export_feed.h"
#include "feeds/feeds.h"
#include "feeds/scratch_file.h"

#include <QImage>
#include <QPainter>

namespace quimbel::fuzz {

namespace {

constexpr QSize previewSize{400, 300};

void paintEveryFolio(const TSchema& schema)
{
    // One picture takes every folio in turn and its pixels are never compared. It is declared
    // before the painter so that it outlives it, as Qt requires.
    QImage picture(previewSize, QImage::Format_RGB32);
    QPainter painter(&picture);
    for (int folio = 0; folio < schema.folioCount(); ++folio)
        paintFolioPreview(painter, picture.rect(), schema, folio);
}

/// What was saved must read again, as the same text.
void saveAndReadAgain(const TSchema& schema, ScratchFile& file)
{
    const QString saved = file.sibling(schematicFileExtension);
    writeSchematic(schema, saved);
    TSchema reread = readSchematic(saved);
    // The copy's own path must not count as a difference.
    reread.FileName = schema.FileName;
    if (schematicText(reread) != schematicText(schema))
        qFatal("A saved schematic reads again otherwise");
}

} // namespace

void feedSchematic(const QByteArray& bytes)
{
    ScratchFile file(bytes, schematicFileExtension);
    TSchema schema;
    try {
        schema = readSchematic(file.path());
    } catch (const Error&) {
        return;
    }
    paintEveryFolio(schema);
    checkElectricalRules(schema, TOptionVRE(), false);
    checkElectricalRules(schema, TOptionVRE(), true);
    exportEveryFolio(schema);
    saveAndReadAgain(schema, file);
}

void feedBlock(const QByteArray& bytes)
{
    ScratchFile file(bytes, blockFileExtension);
    TBlock block;
    try {
        block.LireFichier(file.path());
    } catch (const Error&) {
        return;
    }
    paintEveryFolio(block.objects());
    block.EcrireFichier(file.sibling(blockFileExtension));
}

} // namespace quimbel::fuzz
