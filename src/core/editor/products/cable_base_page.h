#pragma once

#include "core/editor/products/database_options.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace quimbel {

struct EditorOptions;

/// The page "Trabel" of the dialogs that read the cable base, the product-base page's twin: whether
/// the program uses a cable base, whether it is the product base, the cable table, its connection
/// and whether it connects at start; `columnsPage()` names the columns that describe a cable.
///
/// Nothing of the program's settings changes until "Appliquer", or `apply` on OK: "Configurer..."
/// and the boxes change only the page.
class CableBasePage : public QWidget {
    Q_OBJECT

public:
    /// `reminder` tells where the apply button is; with `saveAndClose`, a button applies the
    /// settings and closes the dialog.
    CableBasePage(EditorOptions& options, const QString& reminder,
                  const std::function<void()>& saveAndClose = {});

    /// "Trabel ( 1 )": the columns of the cable table that describe a cable.
    QWidget* columnsPage() const { return columnsPage_; }

    /// As the page shows them, applied or not.
    bool used() const;
    TOptionZVCCable settings() const;
    /// As the base is opened: with the product base's connection when the cables are kept there.
    TOptionZVCCable opened() const;
    bool changed() const { return changed_; }
    /// The columns that the book may show: the cable table's, read when the base is reached.
    const QStringList& cableColumns() const { return cableColumns_; }

    void apply();
    /// Shows the program's settings again, whatever a remembered state said, and from here on
    /// reminds the user to apply a change.
    void startReminding();

    QCheckBox* useBox() const { return useCables_; }
    QCheckBox* sameBaseBox() const { return sameBase_; }

signals:
    void applied();

private:
    void addColumnsPage();
    void configure();
    void markChanged();
    void updateEnabling();
    void showState();
    void readColumns();
    void checkColumns();
    void report();

    EditorOptions& options_;
    QString reminder_;
    TOptionZVCCable settings_;
    QStringList cableColumns_;
    bool changed_ = false;
    bool reminding_ = false;
    QCheckBox* sameBase_;
    QLabel* sameBaseNote_;
    QCheckBox* useCables_;
    QLineEdit* table_;
    QPlainTextEdit* connection_;
    QCheckBox* connectAtStart_;
    QLabel* state_;
    QWidget* columnsPage_;
    std::array<QLineEdit*, 5> columnNames_{};
    std::vector<QWidget*> cableOnly_;
};

} // namespace quimbel
