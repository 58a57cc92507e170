#pragma once

#include "core/foundation/interaction/action_mode.h"
#include "core/model/picture/logo.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {

class EditorHost;
class TScrollBoxPaint;

/// The file, the size and the place of an image.
class TDlg132 : public FormDialog {
public:
    TDlg132(EditorHost& host, const TLogoQH& image, TDlgActionMode mode);

    /// The image as the controls now describe it.
    TLogoQH Lo() const;
    /// The image is to join the title block, or to leave it.
    bool crossesTitleBlock() const { return titleBlock_->isChecked(); }

private:
    enum class Reference { page, frame, margins };

    void addFileControls(const Form& page);
    void addSizeControls(const Form& column);
    void addPositionPage();
    void addAdvancedPage(bool inTitleBlock);

    void loadPicture();
    void showPicture();
    void followSize(bool fromWidth);
    void adviseOnReduction();
    void advise(const QStringList& lines, Tone tone);
    void paintPreview(QPainter& painter) const;
    TTaille referenceBox() const;
    bool acceptsResolution() const;
    bool validate() override;

    EditorHost& host_;
    TLogoQH image_;
    QSizeF naturalSize_; ///< In millimetres; empty until a file is chosen.
    bool settingSize_ = false;

    Control<PathField> path_;
    Control<QLabel> name_, folder_, transparent_, pixels_, resolution_, size_, advice_;
    Control<TSaisieNombre> width_, height_;
    Control<QCheckBox> proportional_, titleBlock_;
    std::array<QCheckBox*, 3> across_, down_;
    Control<RadioGroup> reference_;
    TScrollBoxPaint* preview_ = nullptr;
};

} // namespace quimbel
