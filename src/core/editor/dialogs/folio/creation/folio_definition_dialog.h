#pragma once

#include "core/model/folio/new_folio_options.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {

class EditorHost;
class FolioDocument;
class FolioPreview;
class FolioSourcePanel;

/// What the dialogs that add and insert a folio share. They only gather its options.
class FolioDefinitionDialog : public FormDialog {
public:
    ~FolioDefinitionDialog() override;

    /// As the controls stand.
    virtual TOptionNouveauFolio ONF() const;

protected:
    FolioDefinitionDialog(QWidget* parent, const EditorHost& host, const QString& name,
                          const QString& title, TOptionNouveauFolio options);

    const FolioDocument& document() const;
    /// The third column, for the dialog's own controls.
    Form side() const { return side_; }
    /// The group of the number and the name.
    Form identity() const { return identity_; }
    /// The folio of the model that the preview shows.
    int modelFolio() const;

    /// The source too comes from the options, not from the dialog's last use.
    void loadSource();
    void showRevisionNames(const TInfoRevision& names);
    bool validate() override;

private:
    void addPreview(const Form& group);
    void addIdentity(const Form& column);
    void ActualiserApercu();
    void previewSample(const TOptionNouveauFolio& options);
    void ApercuModele();
    void ChargerModele(const QString& path);
    void stepModelFolio(int (*next)(int index, int count));
    bool confirmNumber();

    const EditorHost& host_;
    TOptionNouveauFolio initial_;
    std::unique_ptr<FolioDocument> sample_; ///< The document's folios, then the new one.
    std::unique_ptr<FolioDocument> model_;
    QString modelPath_;
    QString modelError_;
    int FolioActif = 0;

    FolioSourcePanel* source_;
    FolioPreview* preview_;
    QLabel* description_;
    std::array<QWidget*, 2> navigation_;
    QLineEdit* number_;
    QLineEdit* name_;
    std::array<QLineEdit*, 3> revision_;
    Form identity_;
    Form side_;
};

} // namespace quimbel
