/*
 * Asks for a drawing, runs the import dialog on it and opens the resulting symbol in a window of
 * the frame; cancelling the chooser or the dialog opens nothing.
 */
#include "symbol_editor/import/import_command.h"

#include "core/foundation/files/file_names.h"
#include "core/widgets/dialog/file_chooser.h"
#include "symbol_editor/frame/main_frame.h"
#include "symbol_editor/import/cad_import_dialog.h"
#include "symbol_editor/options/options.h"

#include <QDir>
#include <QFileInfo>

namespace quimbel::plenor {

void importDrawing(TMDI& frame, const QString& path)
{
    // Set before the dialog runs, so the folder is remembered even after a cancel.
    OptionSymbole.DernierDossierImport = folderOf(path);
    TDlgCAD dialog(&frame, path);
    if (!dialog.run())
        return;
    // Only the last suffix is replaced: plan.v2.dxf gives plan.v2.xsy, in the drawing's own
    // folder.
    const QFileInfo drawing(dialog.FichierCAD);
    const QString name = drawing.dir().filePath(drawing.completeBaseName() + ".xsy");
    frame.files().show(dialog.symbol(), name, SymbolOrigin::Imported);
    frame.RetablirTitre();
}

void bindImportCommand(const Binder& bind, TMDI& frame)
{
    bind.always(Cmd::ImportCad, [&frame] {
        const auto path = chooseFileToOpen(&frame, {.filter = FiltreFichierCAD(),
                                                    .folder = OptionSymbole.DernierDossierImport,
                                                    .defaultSuffix = "dxf"});
        if (path)
            importDrawing(frame, *path);
    });
}

} // namespace quimbel::plenor
