/*
 * Declares the dialog's state and the steps that validate(), apply() and the preview button share.
 * Source, path_ and sourceFault_ change together when a file is loaded, and request() reads the
 * remaining choices straight from the controls.
 */
#pragma once

#include "core/editor/host/dialog.h"

namespace quimbel {

struct FolioImport;
class FolioPreview;
class PaperChoice;

/// Copies a folio of another file onto the visible folio, or onto a new one.
class TDlg141 : public Dialog {
public:
    explicit TDlg141(EditorHost& host);

private:
    void addFolioPage(const Form& page);
    void addLayoutPage(const Form& page);
    void addOptionsPage(const Form& page);

    void browse();
    void loadSource(const QString& path);
    FolioImport request() const;
    void reportChoices();
    bool checkSource();
    bool confirmFilledFolio();
    std::optional<int> copyInto(FolioDocument& target);
    void previewResult();

    bool validate() override { return checkSource(); }
    void apply(DocumentEdit& edit) override;
    void done(int result) override;
    void saveState(DialogState& state) override;

    QString path_;
    // Owned model of the chosen file, null until one has been read successfully.
    std::unique_ptr<FolioDocument> Source;
    QString sourceFault_; ///< Why there is no source.
    // Index of the folio filled by apply(), not by a preview; empty means done() has nothing to
    // show.
    std::optional<int> filledFolio_;

    QLabel* file_;
    QComboBox* sourceFolio_;
    TSaisieNombre* sourceNumber_;
    QRadioButton* ontoVisible_;
    QRadioButton* before_;
    QComboBox* folioAfterIt_;
    QComboBox* folioBeforeIt_;
    QRadioButton* ownLayout_;
    PaperChoice* paper_;
    QCheckBox* name_;
    QCheckBox* number_;
    QCheckBox* backgrounds_;
    QCheckBox* showJournal_;
    FolioPreview* preview_;
};

} // namespace quimbel
