#pragma once

#include "core/foundation/desktop/launch.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel::kalvet {

/// Kalvet's one window: lists, makes and removes the associations of the suite's documents.
class TForm1 : public FormDialog {
public:
    explicit TForm1(QString schematicEditor = suiteProgramPath("Zarvel"));

private:
    void search();
    void associateSchematics();
    void removeSelected();
    void removeAll();

    QString schematicEditor_;
    QListWidget* list_;
};

} // namespace quimbel::kalvet
