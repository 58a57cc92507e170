#pragma once

#include "core/widgets/form/form.h"

namespace quimbel {

/// The rows that show the suite's folders. A folder that is chosen is saved at once, or, for a
/// dialog that keeps its folders until OK, only shown.
class FolderRows {
public:
    explicit FolderRows(bool savedAtOnce = true) : savedAtOnce_(savedAtOnce) {}

    /// `folder` is a member of `OptionDossier`, or of the dialog's copy of it.
    void add(const Form& form, const QString& caption, QString& folder, bool mustBeWritable = true);
    /// A folder that can only be opened.
    void addFixed(const Form& form, const QString& caption, const QString& folder);
    void addMissingCount(const Form& form);

    /// Shows the folders, and strikes out those that are missing.
    void refresh();

private:
    std::vector<std::pair<QLabel*, const QString*>> rows_;
    QLabel* missing_ = nullptr;
    bool savedAtOnce_;
};

} // namespace quimbel
