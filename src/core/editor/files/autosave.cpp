#include "core/editor/files/autosave.h"

#include "core/editor/files/document_saver.h"
#include "core/editor/frame/editor_frame.h"
#include "core/editor/window/editor_window.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/options/editor_options.h"

#include <QApplication>

namespace quimbel {

namespace {

bool userIsInTheMiddleOfSomething(EditorWindow& window)
{
    return window.history().isEditing() || QApplication::activeModalWidget() ||
           QApplication::activePopupWidget() || QApplication::mouseButtons() != Qt::NoButton;
}

} // namespace

Autosave::Autosave(EditorFrame& frame, const EditorOptions& options)
    : frame_(frame), options_(options)
{
    // One shot at a time: no tick comes while the previous one is asking or saving.
    timer_.setSingleShot(true);
    timer_.callOnTimeout([this] { TimerSauverFichierTimer(); });
    restart();
}

void Autosave::restart()
{
    timer_.stop();
    if (options_.Bak.Auto)
        timer_.start(std::chrono::minutes(std::clamp(options_.Bak.Minute, 1, 24 * 60)));
}

void Autosave::TimerSauverFichierTimer()
{
    EditorWindow* window = frame_.activeWindow();
    if (window && userIsInTheMiddleOfSomething(*window)) {
        timer_.start(std::chrono::seconds(2));
        return;
    }

    const auto wanted = [&] {
        return !options_.Bak.SAuto ||
               (window->history().isModified() &&
                confirm(
                    tr("Enregistrer automatiquement le fichier: \r%1 ?").arg(window->fileName())));
    };
    // What was read of a file cut short is saved over it only when the user says so.
    if (window && !window->saver().overwritesCutFile() && wanted())
        window->saver().MenuFichierSauver(false);
    restart();
}

} // namespace quimbel
