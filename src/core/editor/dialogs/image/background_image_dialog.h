#pragma once

#include "core/editor/dialogs/image/background_picture_site.h"
#include "core/model/picture/background_image.h"
#include "core/widgets/dialog/form_dialog.h"

#include <memory>
#include <optional>

namespace quimbel {

class EditorHost;
class Scanner;
class TSaisieNombre;
class TScrollBoxPaint;

/// The background picture: its file, from the disk or a scanner, its place and size. The window
/// shows each change at once; OK keeps them, Cancel undoes them all.
class TDlg21 : public FormDialog {
public:
    /// The picture behind every folio; OK keeps the changes as one undo step.
    explicit TDlg21(EditorHost& host);
    explicit TDlg21(std::unique_ptr<BackgroundPictureSite> site);
    ~TDlg21() override;

private:
    void addFilePage(const Form& page);
    void addAxisPage(const Form& page, bool horizontal);
    void addNudges(const Form& row, int firstTag);

    TImageAP& picture() const;
    void showFields();
    void showSizes();
    void refreshPreview();
    bool applyFields();
    void keepProportions(bool fromWidth);
    void refreshWindow();

    void browse();
    void takeFile(const QString& path, bool atScreenSize);
    void scan();
    std::optional<QString> scanTarget();
    void remove();
    void nudge(int tag);

    bool validate() override;
    void apply() override;
    void reject() override;

    std::unique_ptr<BackgroundPictureSite> site_;
    std::unique_ptr<Scanner> scanner_;
    double PropOrigine = 0;

    QLineEdit* path_;
    QLabel* name_;
    QComboBox* sources_;
    QCheckBox* shown_;
    QCheckBox* proportional_;
    TSaisieNombre* left_;
    TSaisieNombre* top_;
    TSaisieNombre* width_;
    TSaisieNombre* height_;
    std::vector<QLabel*> sizes_;
    TScrollBoxPaint* preview_;
    TJppPageControl* pages_;
};

} // namespace quimbel
