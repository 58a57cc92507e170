#pragma once

#include "core/editor/window/folio_window.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel {
class TextResolver;
}

namespace quimbel::zarvel {

struct DocumentOrigin {
    bool isNew = false; ///< Never saved.
    bool isModel = false;
};

/// The window of one schematic, or of one model of schematic.
class TChild : public FolioWindow, public SchematicHost {
public:
    /// The schematic has at least one folio.
    TChild(std::unique_ptr<TSchema> schematic, DocumentOrigin origin);
    ~TChild() override;

    using SchematicHost::extension;

    const TSchema& document() const override { return *Sch; }
    TSchema& documentWithoutUndo() override { return *Sch; }
    DocumentKind documentKind() const override;
    TOption& options() const override;
    TCourant& Courant() override { return current_; }

    void ActualiserTextesEtPositions() override;
    PaintOptions paintOptions() const override;
    DocumentSaver saver() override;

protected:
    std::optional<TTaille> drawingExtent() const override;
    bool characterTyped(QChar character, const PointerEvent& pointer) override;

private:
    TSchema* const Sch; ///< Owned by the base window.
    bool isModel_;
    TCourant current_;
    const TextResolver* linkedTexts_ = nullptr;
};

} // namespace quimbel::zarvel
