#pragma once

#include "core/editor/dialogs/folio/creation/folio_definition_dialog.h"

namespace quimbel {

/// The options of a folio to insert, and its place. Of a model, the first folio is taken.
class TDlg102 : public FolioDefinitionDialog {
public:
    explicit TDlg102(const EditorHost& host);

    /// That which the new folio is to have.
    int index() const;

private:
    void addInsertionMark(const Form& column);
    void showNeighbours();

    QRadioButton* before_;
    QComboBox* folioAfterIt_;
    QComboBox* folioBeforeIt_;
    FolioPreview* previous_;
    FolioPreview* next_;
};

} // namespace quimbel
