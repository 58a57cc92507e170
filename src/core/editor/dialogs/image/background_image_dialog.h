#pragma once

#include "core/editor/host/edit.h"
#include "core/editor/host/editor_host.h"
#include "core/model/picture/background_image.h"
#include "core/widgets/dialog/form_dialog.h"

#include <memory>
#include <optional>

namespace quimbel {

class Scanner;
class TSaisieNombre;
class TScrollBoxPaint;

/// The picture behind every folio: its file, from the disk or a scanner, its place and size. The
/// window shows each change at once; OK keeps them as one undo step, Cancel undoes them all.
class TDlg21 : public FormDialog {
public:
    explicit TDlg21(EditorHost& host);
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

    EditorHost& host_;
    /// Open from the start: what the window shows is the document itself.
    std::optional<Edit<EditorHost>> edit_;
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
