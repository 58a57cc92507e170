#pragma once

#include "core/editor/panels/symbol_preview.h"
#include "core/foundation/geometry/units.h"
#include "core/widgets/form/form.h"

namespace quimbel {

struct EditorOptions;
class FormDialog;
class LibraryBrowser;

/// The preview of the library dialogs, with the choices that go with it. Its grid shows how large
/// the symbol will be on the folio.
class LibraryPreview : public SymbolPreview {
public:
    explicit LibraryPreview(const EditorOptions& options);

    /// The dialog puts each of these where it likes, and all of them before `startWith`.
    void addSizeChoice(const Form& form, Qt::Orientation orientation);
    /// The radio buttons are named `prefix` and 1, 2, 3.
    void addGridChoices(const Form& form, const QString& prefix);
    void addOriginChoice(const Form& form);

    void startWith(int size, TZoneUnite units);

    int TailleSymbole() const;
    void showSymbol(const TSymbole& symbol);
    void showFields(bool shown);
    void nextGridMode();

private:
    void showChoices();
    void placePanels();

    Control<RadioGroup> size_;
    Control<RadioGroup> gridMode_;
    QCheckBox* inches_ = nullptr;
    QCheckBox* origin_ = nullptr;
    QPushButton* gridPanel_;
    QLabel* specialPanel_;
};

/// Black on the orange that calls attention to a setting.
void showAsReminder(QLabel& label);

/// The buttons that both dialogs have at their foot.
void addLibraryButtons(FormDialog& dialog, LibraryBrowser& browser);

void openInSymbolEditor(const QString& path);

} // namespace quimbel
