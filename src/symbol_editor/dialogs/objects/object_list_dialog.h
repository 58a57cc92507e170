#pragma once

#include "core/widgets/dialog/form_dialog.h"

class QTreeWidget;

namespace quimbel {
class TImageAP;
class TSymbole;
} // namespace quimbel

namespace quimbel::plenor {

/// Shows all that the symbol holds as a tree that can be unfolded, zoomed and saved as text.
class TDlg12 : public FormDialog {
public:
    TDlg12(QWidget* parent, const TSymbole& symbol, const QString& fileName,
           const TImageAP& background);

    /// Fills the tree anew.
    void AfficherListe();
    /// The listing with the symbol object's identity, as a click on the top panel asks.
    void showPointers();
    /// Writes the tree as text into that file.
    void saveTo(const QString& path) const;

private:
    void zoomTo(int points);
    void save();

    const TSymbole& symbol_;
    QString fileName_;
    const TImageAP& background_;
    bool AfficherPointer = false;
    QTreeWidget* tree_;
    int fontPoints_;
};

} // namespace quimbel::plenor
