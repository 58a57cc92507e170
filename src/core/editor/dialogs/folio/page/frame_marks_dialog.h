#pragma once

#include "core/editor/host/dialog.h"

namespace quimbel {

class FolioScope;
class TDlg173;

/// Edits a frame of the user's own, and gives it to some folios.
class TDlg116ZV : public Dialog {
public:
    /// The frame starts as that of `folio`, which also takes it on OK. It is not a folio of the
    /// document.
    TDlg116ZV(EditorHost& host, TFolio& folio);
    ~TDlg116ZV() override;

private:
    struct RulerTexts;

    void addGeneralPage(const Form& page);
    void addRulerPage(const RulerTexts& texts, TCadreRepere& ruler);

    void applyTo(TFolio& folio) const;
    void applyTo(FolioDocument& target) const;
    void beginReport();
    bool reportFaults();
    QString titleBlockCount() const;
    void previewResult();
    void openLivePreview();
    void placeLivePreview();
    void updateLivePreview();

    void apply(DocumentEdit& edit) override;
    void done(int result) override;

    TFolio& F;
    TFolio edited_; ///< What the controls are bound to.
    FolioScope* scope_;
    std::unique_ptr<FolioDocument> SchApercu;
    std::unique_ptr<TDlg173> livePreview_;
};

} // namespace quimbel
