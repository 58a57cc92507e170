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

/// The page "Dusquel" of the dialogs that read the product base: whether the program uses it,
/// its connection, its table of classes and whether it connects at start.
///
/// Nothing of the program's settings changes until "Appliquer", or `apply` on OK: "Configurer..."
/// and the boxes change only the page.
class ProductBasePage : public QWidget {
    Q_OBJECT

public:
    /// `reminder` tells where the apply button is, in the reminder that follows a change. With
    /// `saveAndClose`, a button beside it applies the settings and closes the dialog.
    ProductBasePage(EditorOptions& options, const QString& reminder,
                    const std::function<void()>& saveAndClose = {});

    /// The settings as the page shows them, applied or not.
    bool used() const;
    const TOptionZVBProduit& settings() const { return settings_; }
    bool changed() const { return changed_; }

    /// Writes the settings, sets the program's use of the base and connects again.
    void apply();
    /// Shows the program's use of the base again, whatever a remembered state said, and from
    /// here on reminds the user to apply a change.
    void startReminding();

    QCheckBox* useBox() const { return use_; }

signals:
    void applied();

private:
    void configure();
    void markChanged();
    void showState();

    EditorOptions& options_;
    QString reminder_;
    TOptionZVBProduit settings_;
    bool changed_ = false;
    bool reminding_ = false;
    QCheckBox* use_;
    QLineEdit* classTable_;
    QPlainTextEdit* connection_;
    QCheckBox* connectAtStart_;
    QLabel* state_;
};

} // namespace quimbel
