#pragma once

#include "core/widgets/dialog/form_dialog.h"

class QLabel;
class QListWidget;

namespace quimbel {
class TSchema;
}

namespace quimbel::zarvel {

enum class TModeDlg150 { m150FiltreOUI, m150filtreSauf };

/// "Assistant filtre": builds a link filter from the names of the schematic, moved from the
/// available list to the chosen one and put in order there.
class TDlg150 : public FormDialog {
public:
    /// `title` names the exception list in the caption.
    TDlg150(QWidget* parent, const TSchema& schema, const QString& filter, TModeDlg150 mode,
            const QString& title = {});

    /// The chosen names joined by ",".
    QString Filtre() const;

private:
    void fillAvailable();
    void moveSelected(QListWidget* from, QListWidget* to);
    void moveAll(QListWidget* from, QListWidget* to);
    void describe();
    bool validate() override;
    QStringList chosen() const;

    const TSchema& schema_;
    TModeDlg150 mode_;
    QCheckBox* designators_;
    QCheckBox* prefixes_;
    QCheckBox* names_;
    QListWidget* available_;
    QListWidget* chosen_;
    QLabel* filter_;
    bool filling_ = true;
};

} // namespace quimbel::zarvel
