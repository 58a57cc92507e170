/*
 * Declares the merge tab and the callbacks it needs from its owner. The tab edits a `ProjectState`
 * it does not own, and gets what depends on other parts of the window through `MergeTabHooks`.
 */
#pragma once

#include "core/editor/panels/folio_preview_panel.h"
#include "project_printer/preview/tab_preview.h"
#include "project_printer/window/folio_drop_list.h"
#include "project_printer/window/project_state.h"

#include <functional>

class QLabel;

namespace quimbel::tessup {

// The tab calls these without testing them, and an empty `std::function` throws, so the owner has
// to set all four.
struct MergeTabHooks {
    std::function<PrintChoices(TNatureFolio)> choices;
    std::function<TCompositionNomFolio(TNatureFolio)> composition; ///< Of the document tab.
    std::function<void(TNatureFolio, const PageCheck&)> pageChecked;
    std::function<void(TNatureFolio, int index, const QPoint& at)> popup;
};

/// "Fusion Schéma / Armoire": the merged order built from the two side lists.
class MergeTab {
public:
    MergeTab(const Form& page, ProjectState& state, MergeTabHooks hooks);

    void refill();
    void clear();
    FolioDropList* mergedList() const { return merged_; }
    FolioDropList* sideList(TNatureFolio nature) const;

private:
    void buildSide(const Form& form, TNatureFolio nature);
    void buildMerged(const Form& form);
    void buildOrderButtons(const Form& form);
    void changed();
    void showEntry(const TFolioFusion& entry, const QString& line);
    void moveCurrent(int (*place)(int line, int count));
    void reset();
    void showPopup(FolioDropList* list, const QPoint& at);

    ProjectState& state_;
    MergeTabHooks hooks_;
    // These pointers have no initial value; the constructor and its build functions assign them,
    // so nothing may read them earlier.
    FolioDropList* schematic_;
    FolioDropList* cabinet_;
    FolioDropList* merged_;
    QLabel* schematicCount_;
    QLabel* cabinetCount_;
    QLabel* mergedCount_;
    QLabel* label_;
    QLabel* warning_;
    FolioPreview* preview_;
    // Nature of the folio previewed last. It starts with a valid value because the paint callback
    // reads it.
    TNatureFolio shownNature_ = TNatureFolio::nfSchema;
};

} // namespace quimbel::tessup
