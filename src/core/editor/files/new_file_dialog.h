#pragma once

#include "core/editor/host/document_kind.h"
#include "core/foundation/page.h"
#include "core/model/document/folio_document.h"
#include "core/render/folio/folio_preview.h"
#include "core/render/paint_options.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {

class TScrollBoxPaint;

/// What the new-file dialog of a kind of document starts from and shows.
struct NewFileChoices {
    QString heading; ///< "Nouveau schéma à partir"
    /// The models' type and folder, from the program's settings.
    DocumentKind::FileType model;
    /// A document whose one folio has that name, number and frame, its page not yet sized.
    std::function<std::unique_ptr<FolioDocument>(const QString& name, const QString& number,
                                                 FrameModel frame)>
        makeBlank;
    PaintOptions preview;
    TOptionApercuFolio shown;
    /// Previews of the folio are drawn only at the size of an installed printer.
    bool previewNeedsPrinter = false;
    /// The orientation that the blank folio's choice offers first.
    bool landscapeFirst = true;
    /// The blank folio's choice shows the page's outline in place of a folio.
    bool pageShape = false;
};

/// Chooses what a new document, or a new model, starts from.
class TDlg119 : public FormDialog {
public:
    TDlg119(QWidget* parent, NewFileChoices choices);

    bool makesModel() const { return blankModel_->isChecked(); }
    /// The model file to start from, if any.
    std::optional<QString> modelFile() const;
    /// What to start from when there is no model file.
    std::unique_ptr<FolioDocument> blankDocument() const;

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
    bool showsPageShape() const;
    void showPageShape();
    void paintPageShape(QPainter& painter) const;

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
    QWidget* shapeTexts_ = nullptr;
    QLabel* shapePrinter_ = nullptr;
    QLabel* shapeOrientation_ = nullptr;
    QLabel* shapeSize_ = nullptr;
    TPage Page;
    QWidget* navigation_ = nullptr;
    QLabel* folioText_ = nullptr;
    QWidget* firstFolio_ = nullptr;
    QRadioButton* portrait_ = nullptr;
    QRadioButton* landscape_ = nullptr;
    QLineEdit* number_ = nullptr;
    QLineEdit* name_ = nullptr;

    QString FichierNormal() const;

    NewFileChoices choices_;
    std::unique_ptr<FolioDocument> SchApercu;
    QString previewMessage_; ///< Shown in place of the folio.
    int FolioActif = 0;
    bool ErreurDossierModele = false;
};

} // namespace quimbel
