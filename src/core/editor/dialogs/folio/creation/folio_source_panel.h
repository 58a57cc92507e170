#pragma once

#include "core/editor/host/document_kind.h"
#include "core/model/folio/new_folio_options.h"
#include "core/widgets/form/form.h"

namespace quimbel {

class EditorHost;
class PaperChoice;

/// What a new folio starts from: a blank page, parts of the visible folio, or a model file.
class FolioSourcePanel : public QWidget {
    Q_OBJECT

public:
    explicit FolioSourcePanel(const EditorHost& host);

    void load(const TOptionNouveauFolio& options);
    /// Leaves alone what belongs to the other sources, and the model's folio.
    void store(TOptionNouveauFolio& options) const;

    /// From portrait to landscape and back, for a blank page.
    void turnBlankPage();
    /// Why no model is chosen; empty when one is.
    QString modelFault() const;
    QString modelPath() const;

signals:
    void modelDoubleClicked();

private:
    using Part = bool TOptionNouveauFolio::Copied::*;

    void addCopiedParts(const Form& form, const EditorHost& host);
    static std::vector<DocumentKind::CopiedPart> schematicCopiedParts();
    void addModels(const Form& form);
    void InitDossierModele();
    void browseModels();
    void enableFolder();
    QString modelName() const;

    DocumentKind::FileType models_;
    bool ErreurDossierModele = false;

    QRadioButton* blank_;
    QRadioButton* visible_;
    QRadioButton* model_;
    PaperChoice* paper_;
    std::vector<std::pair<Part, QCheckBox*>> parts_;
    QListWidget* modelList_;
    QWidget* folderRow_;
    QLabel* folder_;
};

} // namespace quimbel
