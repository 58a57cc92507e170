#pragma once

#include "core/editor/panels/folio_line_info.h"
#include "core/model/object/folio_set_operations.h"

#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;
class QRadioButton;

namespace quimbel {

class EditorHost;
class Form;
class FormDialog;
class TBarreFolio;

struct FolioScopeOptions {
    /// 100 names the controls RB100, RB110, RB120, Label100 and Label120; 300, RB300...
    int number = 100;
    QString suffix; ///< Of those names, of "BF" and of "BtnSelFolio", where a dialog has several.
    /// Under which the dialog's state keeps the set; empty to start from the visible folio.
    QString key = folioSetKey;
    TInfoDlg115 info = TInfoDlg115::m115_None;
    bool offerVisible = true;
    bool required = true; ///< OK refuses an empty set, while the panel is enabled.
};

/// Chooses the folios on which a dialog acts: the visible one, all, or those of the folio bar.
///
///     scope_ = addPage(tr("Folio")).group(tr("Folio concerné")).add(new FolioScope(host, *this));
///
/// The panel remembers its set by itself; its radio buttons come back with `rememberState`.
class FolioScope : public QWidget {
    Q_OBJECT

public:
    enum class Choice { visible, all, some };

    FolioScope(const EditorHost& host, FormDialog& dialog, const FolioScopeOptions& options = {});

    /// Whatever the choice.
    const TSetFolio& folios() const;
    /// Also checks the radio button that fits.
    void setFolios(TSetFolio folios);

    Choice choice() const;
    void setChoice(Choice choice);

    /// False, with a warning that names `place` or else the panel's page, for an empty set.
    bool validate(const QString& place = {}) const;

    TBarreFolio* bar() const { return bar_; }

signals:
    void changed();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void addControls(const FolioScopeOptions& options);
    void remember(FormDialog& dialog, const QString& key);
    QRadioButton* button(Choice choice) const;
    void applyChoice();
    void followBar();
    void describe();
    void select();
    QString emptySetFault(const QString& place) const;

    const EditorHost& host_;
    TInfoDlg115 info_;
    QRadioButton* visible_ = nullptr;
    QRadioButton* all_;
    QRadioButton* some_;
    QLabel* description_;
    TBarreFolio* bar_;
    /// Serves if "Certains folios" comes back checked.
    std::optional<TSetFolio> remembered_;
};

} // namespace quimbel
