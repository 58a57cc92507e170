/*
 * Registers a painter for files with the cabinet block extension. At each call it creates a block
 * from a temporary cabinet to preview the file with, and takes the paint settings from
 * OptionsCourantes, so changed options show at the next drawing.
 */
#include "cabinet_editor/tool_windows/block_preview.h"

#include "cabinet_editor/options/options.h"
#include "core/editor/library/block_picture.h"
#include "core/editor/view/paint_settings_of.h"
#include "core/model/cabinet/block/cabinet_block.h"
#include "core/model/cabinet/cabinet.h"
#include "core/render/paint_options.h"
#include "core/widgets/dialog/file_preview.h"

namespace quimbel::mokran {

namespace {

void paintCabinetBlockFile(QPainter& painter, const QRect& box, const QString& path)
{
    TPrevue_ZVB(TArmoire().createBlock(), path)
        .DrawBloc(painter, box, {.settings = paintSettingsOf(OptionsCourantes)});
}

} // namespace

void registerCabinetBlockPreview()
{
    registerFilePreview(cabinetBlockExtension.toString(), paintCabinetBlockFile);
}

} // namespace quimbel::mokran
