#pragma once

#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {

class FolioDocument;

/// The field whose text the user composes from the equipment that a wire reaches.
inline constexpr int connectedEquipmentField = 21;

/// What an automatic field would show if it were placed on a folio now.
QString fieldValue(const FolioDocument& document, int folio, int code);

/// The names under which an editor keeps the chooser's state and finds its help.
struct FieldChooserNames {
    QString form = QStringLiteral("Dlg125ZV");
    QString helpTopic = QStringLiteral("Dlg125ZV_InsererUnChamp");
};

/// Chooses one of the automatic fields that a text can show, on any document made of folios.
class TDlg125ZV : public FormDialog {
public:
    /// `index` is the present code, or -1.
    TDlg125ZV(QWidget* parent, const FolioDocument& document, int index,
              const FieldChooserNames& names = {});

    int Index() const;

private:
    bool validate() override;
    void showValue();

    const FolioDocument& document_;
    QListWidget* fields_;
    QLabel* value_;
};

} // namespace quimbel
