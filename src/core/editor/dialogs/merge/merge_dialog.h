/*
 * Declares a dialog that holds an ordered list of files, one previewed document and the controls
 * for the merge options. The private helpers build the pages and edit the list, while the
 * overrides of Dialog check the list, carry out the merge and finish the dialog.
 */
#pragma once

#include "core/editor/host/dialog.h"
#include "core/model/document/merge/document_merge.h"

class QListWidget;

namespace quimbel {

class FolioPreview;

/// Appends the folios of other documents of the same kind, one file after the other.
class TDlg180 : public Dialog {
public:
    explicit TDlg180(EditorHost& host, MergeKind kind = schematicMerge());

private:
    /// One file to append, with what it held when it was added.
    struct TEnrFusion {
        QString Fichier;
        int NbFolio = 0;
        int NbSymbole = 0;
    };

    void addFilesPage(const Form& page);
    void addOptionsPage(const Form& page);
    void addPreview(const Form& side);

    void addFile();
    // The function receives the current row and the number of entries, and must return a row from
    // 0 to count - 1.
    void moveEntry(int (*place)(int row, int count));
    void removeEntry();
    void fillList(int selected = -1);
    void previewFile(int row);

    TOptionFusion options() const;
    QStringList files() const;
    void reportChoices(const FolioDocument& target);
    QStringList merge(FolioDocument& target);
    void previewResult();

    bool validate() override;
    void apply(DocumentEdit& edit) override;
    void done(int result) override;

    void showPreviewed(std::unique_ptr<FolioDocument> document);

    MergeKind kind_;
    // In merge order; its indexes match the rows of list_.
    std::vector<TEnrFusion> LFusion;
    // Null while no file is previewed.
    std::unique_ptr<FolioDocument> previewed_;
    bool merged_ = false;

    QListWidget* list_;
    QLabel* count_;
    QCheckBox* names_;
    QCheckBox* numbers_;
    QCheckBox* pictures_;
    QCheckBox* backgrounds_;
    // Null unless the kind has a plate, so test it before use.
    QCheckBox* plates_ = nullptr;
    QCheckBox* checkNumbers_;
    QRadioButton* keepSymbolNames_;
    QRadioButton* prefixSymbolNames_;
    QCheckBox* showJournal_;
    QLabel* previewCaption_;
    FolioPreview* preview_;
};

} // namespace quimbel
