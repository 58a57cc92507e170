#pragma once

#include "core/widgets/form/form.h"

#include <QDialog>
#include <QTimer>

namespace quimbel {

class TDlg114;
class TScrollBoxPaint;

/// The preview of the print dialog, over the whole window.
class TDlg147 : public QDialog {
public:
    /// `ShowPanInfoNB` tells the user that the printer has no colours.
    TDlg147(TDlg114& owner, bool ShowPanInfoNB);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addColorNotice(const Form& row, bool shown);
    void step(bool forward);
    void showMenu(QPoint position);
    void refresh();

    TDlg114& owner_;
    TScrollBoxPaint* picture_;
    QCheckBox* grey_;
    QLabel* endNotice_;
    QTimer noticeTimer_;
};

} // namespace quimbel
