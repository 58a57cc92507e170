#pragma once

#include "core/editor/host/document_kind.h"
#include "core/editor/host/editor_host.h"
#include "core/editor/tools/tool.h"
#include "core/foundation/options/editor_options.h"

#include <map>

namespace quimbel::tessup {

/// What the shared page-setup and text dialogs see of a document that Tessup holds open. There is
/// no view and no tool: an edit changes the document and tells `changed`, and undo lasts only as
/// long as the dialog.
class DocumentHost : public virtual EditorHost {
public:
    DocumentHost(QWidget* window, FolioDocument& document, DocumentKind kind, int folio);
    ~DocumentHost() override;

    /// After every committed change.
    void onChange(std::function<void()> changed);

    EditHistory& history() override { return history_; }
    EditorOptions& options() const override { return options_; }
    QWidget* widget() const override { return window_; }
    bool isNewFile() const override { return false; }
    PaintOptions paintOptions() const override;
    const Viewport& viewport() const override { return viewport_; }

    const FolioDocument& document() const override { return document_; }
    FolioDocument& documentWithoutUndo() override { return document_; }
    DocumentKind documentKind() const override { return kind_; }
    TTraitStyle& currentLineStyle() override { return lineStyle_; }
    void ActualiserTextesEtPositions() override;
    void ChangerFolio(int folio) override;

    // Without a view these have nothing to show.
    void Rafraichir() override {}
    void updateOverlay() override {}
    bool ChangerZoom(double, bool) override { return false; }
    void ZoomerSurPoint(TPoint) override {}
    void scrollTo(QPoint) override {}
    void CadrerRectangle(const TTaille&, int) override {}
    void MemoriserVueOld() override {}
    void setTool(std::unique_ptr<Tool>) override {}
    void selectTool(TMode) override {}
    Tool& tool() override { return idle_; }
    void AfficherMenuAction() override {}
    void setCursor(Cursor) override {}
    void AfficherAideSouris(const MouseHelp&) override {}
    void AfficherTexteBarreEtat(const QString&) override {}
    void AfficherMessageStatut(const QString&) override {}

protected:
    Extension* findExtension(std::type_index type) const override;
    Extension& addExtension(std::type_index type, std::unique_ptr<Extension> extension) override;

private:
    QWidget* window_;
    FolioDocument& document_;
    DocumentKind kind_;
    EditHistory history_;
    mutable EditorOptions options_;
    Viewport viewport_;
    TTraitStyle lineStyle_;
    Tool idle_{TMode::mNul};
    std::map<std::type_index, std::unique_ptr<Extension>> extensions_;
};

/// How Tessup names, makes and writes documents of each kind, for those dialogs.
DocumentKind schematicKind();
DocumentKind cabinetKind();

} // namespace quimbel::tessup
