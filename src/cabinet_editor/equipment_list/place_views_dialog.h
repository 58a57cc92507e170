#pragma once

#include "core/model/cabinet/equipment_list.h"
#include "core/model/cabinet/views/view_placement.h"
#include "core/widgets/dialog/form_dialog.h"

class QListWidget;

namespace quimbel {
class TArmoire;
class TRail;
class TSaisieNombre;
} // namespace quimbel

namespace quimbel::mokran {

class CabinetHost;

/// TDlg133: the selected entries, side by side on one horizontal rail of the active folio. It
/// measures the views, the room on the rail and what the rail would need, and checks them; its
/// confirmation gives the order. Works on copies: the caller places.
class TDlg133 : public FormDialog {
public:
    /// `entries` are the cabinet's indexes of the entries, with their copies, views measured.
    TDlg133(QWidget* parent, const TArmoire& cabinet, std::vector<std::pair<int, TMkli>> entries);

    /// Valid after OK: the rail's index in the cabinet, the entries in order and the options.
    int railIndex() const { return rail_; }
    const std::vector<int>& order() const { return order_; }
    const TOptionPlacerVueArmoire& placing() const { return OptionPVA; }

protected:
    bool validate() override;

private:
    void addViews(const Form& column);
    void addRails(const Form& column);
    void addOptions(const Form& column);
    void addPanel(const Form& column);

    /// Reruns every computation, in the dialog's order.
    void compute();
    std::vector<const TMkli*> ticked() const;
    std::vector<const TSymbole*> onRail() const;
    int freeLength(const std::vector<const TSymbole*>& mounted) const;
    void showPanel();

    const TArmoire& Arm;
    std::vector<std::pair<int, TMkli>> LAPlacer;
    std::vector<int> LRail; ///< The horizontal rails of the active folio.
    int rail_ = -1;
    std::vector<int> order_;
    TOptionPlacerVueArmoire OptionPVA;
    int Rail_LongueurReception = 0;
    int Rail_EspaceDisponible = 0;
    int Rail_EspaceBesoin = 0;
    int Rail_LongueurOptimum = 0;
    bool Valide_LongueurRailReception = false;
    bool Avertissement = false;

    QListWidget* views_;
    QListWidget* rails_;
    QLabel* count_;
    QLabel* withMargins_;
    QLabel* withoutMargins_;
    QCheckBox* margins_;
    QCheckBox* lengthen_;
    QCheckBox* shorten_;
    QCheckBox* centre_;
    TSaisieNombre* left_;
    TSaisieNombre* right_;
    TSaisieNombre* between_;
    QLabel* annex_;
    QLabel* annexDetail_;
    std::array<QLabel*, 4> railLabels_{};
    QLabel* panelFirst_;
    QLabel* panelSecond_;
    QLabel* validity_;
};

/// Measures the entries' views, runs the dialog and places them on the rail chosen, as one undo
/// step.
void placeOnRail(CabinetHost& host, const std::vector<int>& entries,
                 const ViewLibraries& libraries);

} // namespace quimbel::mokran
