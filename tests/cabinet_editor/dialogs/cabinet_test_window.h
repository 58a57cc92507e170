#pragma once

#include "core/editor/window/folio_window.h"
#include "core/foundation/options/editor_options.h"
#include "core/model/cabinet/cabinet.h"

namespace quimbel::test {

/// The least window that holds a cabinet: what the cabinet's dialogs need of one.
class CabinetTestWindow final : public FolioWindow {
public:
    explicit CabinetTestWindow(TArmoire cabinet);
    ~CabinetTestWindow() override;

    const TArmoire& document() const override;
    TArmoire& documentWithoutUndo() override;
    DocumentKind documentKind() const override;
    EditorOptions& options() const override { return options_; }
    PaintOptions paintOptions() const override;
    void ActualiserTextesEtPositions() override {}
    DocumentSaver saver() override;

    /// As the file would hold it.
    QString savedText() const;

private:
    std::optional<TTaille> drawingExtent() const override;

    mutable EditorOptions options_;
    mutable QString folder_;
};

} // namespace quimbel::test
