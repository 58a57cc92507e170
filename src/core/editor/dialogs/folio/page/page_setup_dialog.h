#pragma once

#include "core/editor/host/dialog.h"

namespace quimbel {

class FolioPreview;
class FolioScope;

/// Sets the paper, the margins and the frame model of some folios.
class TDlg104ZV : public Dialog {
public:
    explicit TDlg104ZV(EditorHost& host);

private:
    void addFormatPage(const Form& page);
    TSaisieNombre* addSide(const Form& form, const QString& caption, int rank, int length);
    void addOrientationPage(const Form& page);
    void addMarginPage(const Form& page);
    void addPrinterMargins(const Form& group);
    void addModelPage(const Form& page);
    void addFolioPage(const Form& page);

    bool isLandscape() const;
    void showFormatSize();
    void takePrinterMargins();
    void customizeFrame();
    bool readControls();
    void showPage();
    void applyTo(TFolio& folio) const;
    void applyTo(FolioDocument& target) const;
    void previewResult();

    bool validate() override;
    void apply(DocumentEdit& edit) override { applyTo(edit.document()); }
    void saveState(DialogState& state) override { state.SauverEtatControles(showMargins_); }

    TFolio FolioAct;                          ///< The visible folio as the controls make it.
    bool hasOwnFrame_ = FolioAct.ModelePerso; ///< It is kept while models are tried.
    std::unique_ptr<FolioDocument> SchApercuDirect;

    Control<RadioGroup> format_;
    TSaisieNombre* width_;
    TSaisieNombre* height_;
    Control<RadioGroup> orientation_;
    std::array<TSaisieNombre*, 4> margins_; ///< Top, bottom, right, left.
    QCheckBox* printerMargins_;
    QCheckBox* showMargins_;
    QLabel* currentModel_;
    QListWidget* models_;
    QCheckBox* ownFrame_;
    FolioScope* scope_;
    QCheckBox* eraseTitleBlock_;
    FolioPreview* preview_;
    QLabel* summary_;
};

} // namespace quimbel
