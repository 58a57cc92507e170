/*
 * Saves the active window's document and then quits, when saves are traced.
 */
#include "core/editor/frame/traced_save_run.h"

#include "core/editor/files/document_saver.h"
#include "core/editor/frame/editor_frame.h"
#include "core/editor/window/editor_window.h"
#include "core/foundation/files/save_trace.h"

#include <QCoreApplication>
#include <QTimer>

namespace quimbel {

void saveAndEndWhenTraced(EditorFrame& frame)
{
    if (!isSaveTraced())
        return;
    // `quit` has no effect before the event loop runs, so the work waits for it.
    QTimer::singleShot(0, &frame, [&frame] {
        if (EditorWindow* window = frame.activeWindow())
            window->saver().MenuFichierSauver();
        QCoreApplication::quit();
    });
}

} // namespace quimbel
