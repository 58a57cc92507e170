/*
 * Offers the resolutions and modes that a scanner session reports and writes the choice back to
 * that session. The constructor fills both combos from the session and preselects its current
 * values; apply then sets the mode before the resolution.
 */
#include "core/editor/dialogs/image/scan_settings_dialog.h"

#include "core/foundation/desktop/scanner.h"

namespace quimbel {

ScanSettingsDialog::ScanSettingsDialog(QWidget* parent, ScannerSession& session,
                                       const QString& source)
    : FormDialog(parent, "DlgScanner", tr("Numériser")), session_(session),
      resolutions_(session.resolutions())
{
    setHelpTopic("dlg21_ImageAP");
    const Form group = addGroup(source);
    resolution_ = group.combo("CBResolution", tr("Résolution")).transient();
    for (const int dotsPerInch : resolutions_)
        resolution_->addItem(tr("%1 ppp").arg(dotsPerInch));
    // A current resolution missing from the list selects entry 0: with 100, 200 and 300 offered,
    // 240 shows 100.
    const auto present = std::ranges::find(resolutions_, session.resolution());
    resolution_->setCurrentIndex(
        present == resolutions_.end() ? 0 : int(present - resolutions_.begin()));
    resolution_->setEnabled(!resolutions_.empty());

    mode_ = group.combo("CBMode", tr("Mode")).transient();
    mode_->addItems(session.modes());
    mode_->setCurrentText(session.mode());
    mode_->setEnabled(mode_->count() > 0);
}

/// A setting that the device refuses is an Error, which keeps the dialog open.
void ScanSettingsDialog::apply()
{
    if (mode_->count() > 0)
        session_.setMode(mode_->currentText());
    // Combo entries and resolutions_ share indexes; an empty combo gives -1, so no resolution is
    // set.
    if (const int index = resolution_->currentIndex();
        index >= 0 && index < int(resolutions_.size()))
        session_.setResolution(resolutions_[index]);
}

} // namespace quimbel
