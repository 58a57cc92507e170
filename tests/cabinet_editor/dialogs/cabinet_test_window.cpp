/*
 * Implements a minimal folio window around a cabinet, so that tests can open the cabinet's dialogs
 * on a real host. The base class owns the document, and the accessors here cast it back to its
 * concrete type. Saving and savedText both start from that same document.
 */
#include "cabinet_test_window.h"

#include "core/editor/files/document_saver.h"
#include "core/editor/host/document_kind.h"
#include "core/model/cabinet/file/cabinet_file.h"
#include "core/render/paint_options.h"

namespace quimbel::test {

namespace {

// Lengths are in hundredths of a millimetre, so 400 is the step labelled 4 mm.
SnapTable oneStep()
{
    SnapTable table;
    table.steps.push_back({400, "4 mm"});
    return table;
}

} // namespace

CabinetTestWindow::CabinetTestWindow(TArmoire cabinet)
    : FolioWindow(std::make_unique<TArmoire>(std::move(cabinet)), false, EditorOptions(), oneStep())
{
    // The base is complete by now, so virtual calls made from start() reach this class's
    // overrides; from the base constructor they would not.
    start();
}

CabinetTestWindow::~CabinetTestWindow()
{
    dropHostUsers();
}

const TArmoire& CabinetTestWindow::document() const
{
    // The cast holds because the constructor hands the base a TArmoire.
    return static_cast<const TArmoire&>(ownedDocument());
}

TArmoire& CabinetTestWindow::documentWithoutUndo()
{
    return static_cast<TArmoire&>(ownedDocument());
}

DocumentKind CabinetTestWindow::documentKind() const
{
    return {.document = {"Armoire Mokran MKVU", "mkvu", folder_},
            .model = {"Modèle MKMO", "mkmo", folder_},
            .create = [] { return std::make_unique<TArmoire>(); },
            .write =
                [](const FolioDocument& cabinet, const QString& path) {
                    writeCabinet(static_cast<const TArmoire&>(cabinet), path);
                }};
}

PaintOptions CabinetTestWindow::paintOptions() const
{
    return {};
}

DocumentSaver CabinetTestWindow::saver()
{
    // The lambda captures the window, so the saver must not be used after the window is gone. It
    // reads the document when it writes, not when the saver is made.
    return folioSaver({.extension = ".mkvu",
                       .write = [this](const QString& path) { writeCabinet(document(), path); }},
                      false);
}

QString CabinetTestWindow::savedText() const
{
    return cabinetText(document());
}

std::optional<TTaille> CabinetTestWindow::drawingExtent() const
{
    return std::nullopt;
}

} // namespace quimbel::test
