#pragma once

#include <QTimer>

namespace quimbel {

class EditorFrame;
struct EditorOptions;

/// Saves the active document every few minutes, when the options ask for it.
class Autosave {
public:
    Autosave(EditorFrame& frame, const EditorOptions& options);

    /// Takes the period from the options again.
    void restart();

    void TimerSauverFichierTimer();

private:
    EditorFrame& frame_;
    const EditorOptions& options_;
    QTimer timer_;
};

} // namespace quimbel
