#pragma once

#include "core/model/schematic/schematic.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {
class TScrollBoxPaint;
}

namespace quimbel::zarvel {

/// Chooses what a new schematic, or a new model, starts from.
class TDlg119 : public FormDialog {
public:
    explicit TDlg119(QWidget* parent);

    bool makesModel() const { return blankModel_->isChecked(); }
    /// The model file to start from, if any.
    std::optional<QString> modelFile() const;
    /// What to start from when there is no model file.
    TSchema blankDocument() const;

protected:
    bool validate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addChoices(const Form& column);
    void addModelList(const Form& choices);
    void addPreview(const Form& column);

    void InitialiserListeModeles();
    void browseModels();
    void showChoice();
    void loadPreview();
    void showFolio(int folio);
    void paintPreview(QPainter& painter) const;

    QRadioButton* blank_ = nullptr;
    QRadioButton* defaultModel_ = nullptr;
    QRadioButton* chosenModel_ = nullptr;
    QRadioButton* blankModel_ = nullptr;
    QLabel* defaultModelState_ = nullptr;
    QLabel* modelFolder_ = nullptr;
    QListWidget* models_ = nullptr;
    QWidget* folderButtons_ = nullptr;

    TScrollBoxPaint* preview_ = nullptr;
    QLabel* pageText_ = nullptr;
    QWidget* navigation_ = nullptr;
    QLabel* folioText_ = nullptr;
    QWidget* firstFolio_ = nullptr;
    QRadioButton* portrait_ = nullptr;
    QRadioButton* landscape_ = nullptr;
    QLineEdit* number_ = nullptr;
    QLineEdit* name_ = nullptr;

    TSchema SchApercu;
    QString previewMessage_; ///< Shown in place of the folio.
    int FolioActif = 0;
    bool ErreurDossierModele = false;
};

} // namespace quimbel::zarvel
