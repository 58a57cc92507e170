#pragma once

#include "core/editor/tool_windows/tool_window.h"
#include "core/model/cabinet/equipment_list.h"

class QLabel;
class QLineEdit;
class QSplitter;

namespace quimbel {
class RowView;
class TArmoire;
} // namespace quimbel

namespace quimbel::mokran {

class CabinetHost;
struct TOption;

/// TToolListe: the equipment that the schematic asked for, in two lists, what is still to place
/// and what is placed. Entries are dragged from the first onto the drawing, which places them.
class TToolListe : public ToolWindow {
public:
    enum class TModeVue { mvLB, mvLBTV, mbTV };

    TToolListe(EditorFrame& frame, TOption& options);
    ~TToolListe() override;

    /// Imports a list file into the active cabinet: the first list, or a newer one merged as the
    /// user chooses. From the schematic, the journal also tells which template the cabinet has.
    void OuvrirFichierMKLI(const QString& path, bool fromSchematic = false,
                           TSourceMkmo source = TSourceMkmo::tswNone);

protected:
    void Init() override;

private:
    void addButtons();
    void addLists();
    CabinetHost* host() const;
    const TArmoire* Arm() const;

    void rebuild();
    void showLists();
    void showTitles();
    void enableButtons();
    void showViewMode();

    /// The entry of a line of each list; null for none.
    const TMkli* toPlaceAt(int row) const;
    const TMkli* placedAt(int row) const;
    std::vector<int> selectedToPlace() const;

    void pressToPlace(const QModelIndex& index, Qt::MouseButton button);
    void pressPlaced(const QModelIndex& index, Qt::MouseButton button);
    void doubleClickPlaced();
    void dragEntry();
    void editSize(int entry, bool fromMissingView);
    bool paintHint(const QModelIndex& index, const QRect& area);
    /// The library's sub-folders, read at the first need after each import.
    const ViewIndex& viewIndex();

    void deleteOne();
    void SBSupprimerClick();
    void SBPlacerClick();
    void SBAjouterClick();
    void SBMkliClick();
    void setSearchMode(bool on);

    TOption& options_;
    QToolButton* open_;
    QToolButton* byLocation_;
    QToolButton* byTag_;
    QToolButton* search_;
    QToolButton* stopSearch_;
    QToolButton* view_;
    QToolButton* filter_;
    QToolButton* place_;
    QToolButton* delete_;
    QToolButton* add_;
    QLineEdit* filterText_;
    QLabel* searchPanel_;
    QLabel* upperTitle_;
    QLabel* lowerTitle_;
    QLabel* remaining_;
    QLabel* notFound_;
    RowView* toPlace_;
    RowView* placed_;
    QWidget* upperPanel_;
    QWidget* lowerPanel_;
    QSplitter* splitter_;

    /// Indexes in the cabinet's list, in the order shown.
    std::vector<int> LAPlacer;
    std::vector<int> LEnPlace;
    int CodeDeTri = 1;
    TModeVue ModeVue = TModeVue::mvLBTV;
    bool ModeRecherche = false;
    bool addWarningSilenced_ = false;
    std::optional<ViewIndex> viewIndex_;
};

} // namespace quimbel::mokran
