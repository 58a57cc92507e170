#pragma once

#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {

class TScrollBoxPaint;

/// Chooses a font, and shows it at scale on the sheet's grid.
class TDlgPolice : public FormDialog {
public:
    TDlgPolice(QWidget* parent, const TPolice& font, const TOptionAfficher& offered = {},
               const FontContext& context = {});

    /// As the controls now describe it.
    TPolice Police() const;
    bool isCBoxChecked() const { return extra_->isChecked(); }
    /// Pixels per millimetre.
    int previewScale() const { return scale_; }

protected:
    /// For a dialog that adds pages after that of the font.
    TDlgPolice(QWidget* parent, const QString& name, bool paged, const TPolice& font,
               const TOptionAfficher& offered, const FontContext& context);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFont(const Form& column);
    void buildOrientation(const Form& column, const TOptionAfficher& offered);
    void buildPreview(const Form& column);
    void refresh();
    void zoom(int steps);
    void paintPreview(QPainter& painter) const;

    TPolice initial_;
    FontContext context_;
    int scale_ = 6;
    bool onScreen_ = true;

    Control<QComboBox> face_;
    Control<TSaisieNombre> size_;
    Control<QCheckBox> bold_, italic_, underline_, extra_;
    Control<RadioGroup> orientation_;
    Control<TSaisieNombre> angle_;
    Control<TColorPanel> color_;
    Control<QLabel> colorName_, screenSample_, printSample_, gridStep_;
    Control<QGroupBox> previewFrame_;
    TScrollBoxPaint* preview_ = nullptr;
};

} // namespace quimbel
