/*
 * Opens the project at the path and writes it straight back with its documents, tracing each
 * stage; any failure returns false before Written is traced.
 */
#include "core/foundation/files/save_trace.h"
#include "project_printer/window/main_window.h"

namespace quimbel::tessup {

bool TChild::saveTracedProject(const QString& path)
{
    if (!OuvrirProjet(path))
        return false;
    traceSave(SaveStep::Command);
    traceSave(SaveStep::Writing);
    if (!saveTo(state_.Fusion.FileName) || !saveDocuments())
        return false;
    traceSave(SaveStep::Written);
    return true;
}

} // namespace quimbel::tessup
