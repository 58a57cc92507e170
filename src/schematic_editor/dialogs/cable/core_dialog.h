#pragma once

#include "core/editor/host/dialog.h"
#include "core/model/cable/cable_definition.h"
#include "schematic_editor/window/schematic_host.h"

class QComboBox;

namespace quimbel::zarvel {

/// What the two dialogs that rename one core of a cable share: the labels that show the change,
/// and OK, which renames the core of the document's cable.
class CoreDialog : public SchematicDialog {
protected:
    CoreDialog(SchematicHost& host, const QString& name, const QString& title,
               const TDefCable& cable, int core);

    /// `coreCaption` is "Brin à permuter: " or "Brin à remplacer: "; `changeCaption`
    /// "Permutation:" or "Remplacement:".
    void addLabels(const QString& coreCaption, const QString& changeCaption);
    /// The notation after the change, or "( Identique ! )" after the present one.
    void showChange(const QString& change, const std::optional<TListBrinCable>& cores);

    const QString& coreName() const { return cable_.LBrinC[core_].Texte; }
    static QString notationOf(const TListBrinCable& cores);

    const TDefCable& cable_;
    const int core_;
    TListBrinCable LBrinC; ///< The cores as they will be.

private:
    void apply(DocumentEdit& edit) override;

    QLabel* change_ = nullptr;
    QLabel* future_ = nullptr;
};

/// Exchanges the names of two cores of a cable.
class TDlg176 : public CoreDialog {
public:
    TDlg176(SchematicHost& host, const TDefCable& cable, int core);

private:
    void compose();
    bool validate() override;

    QComboBox* CBox;
};

/// Gives one core of a cable a new name: one of its product's cores in the cable base, or any.
class TDlg177 : public CoreDialog {
public:
    TDlg177(SchematicHost& host, const TDefCable& cable, int core);

private:
    void addChoice();
    QString chosen() const;
    void compose();
    bool validate() override;
    void reportDuplicates() const;

    bool UseBaseDeDonnee;
    QComboBox* CBox = nullptr;
    QLineEdit* Ed1 = nullptr;
};

} // namespace quimbel::zarvel
