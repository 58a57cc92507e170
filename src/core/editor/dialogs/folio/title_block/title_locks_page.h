#pragma once

#include "core/model/folio/folio_records.h"
#include "core/model/object/folio_set.h"

#include <QWidget>

class QCheckBox;

namespace quimbel {

class EditorHost;
class FolioDocument;
class FolioScope;
class Form;
class FormDialog;
class TCAOGrid;

/// What may not be done to the title block of each folio.
class TitleLocksPage : public QWidget {
public:
    TitleLocksPage(const EditorHost& host, FormDialog& dialog);

    /// The locks as the buttons have left them.
    void storeApplied(FolioDocument& document) const;
    /// The same with the cells toggled in the grid since.
    void storeGrid(FolioDocument& document) const;

private:
    /// Move, modify, delete and copy: for the texts, then for the drawings.
    static constexpr int lockCount = 8;

    void addActions(const Form& group);
    void addQuickLock(const Form& group);
    void addGrid(const Form& group, const FolioDocument& document);
    void applyBoxes();
    void lockAll(bool locked);
    void showLocks();

    std::vector<TVerrouFolio> locks_; ///< By folio.
    FolioScope* scope_;
    std::array<QCheckBox*, lockCount> boxes_;
    TCAOGrid* grid_;
};

} // namespace quimbel
