#pragma once

#include "core/foundation/options/symbol_palette.h"
#include "core/widgets/form/form.h"

#include <optional>

namespace quimbel {

struct EditorOptions;
class TCAOGrid;

/// Which file one palette takes its buttons from.
void addPaletteChoice(const Form& group, const QString& name, TOptionPalette& palette);

/// Composes the fifteen buttons of a palette, for a file.
class PaletteEditor : public QWidget {
public:
    explicit PaletteEditor(const EditorOptions& options);

    /// Shows the first palette of the options.
    void reset();
    /// Asks about edits that were not saved. True to go on.
    bool mayBeLeft() const;

private:
    void show(const T15OptionBtn& buttons, const QString& origin);
    void showButton(int row, const TOptionBtn& button);
    /// Nothing, once the user is told, when its folder number is not a whole number.
    std::optional<TOptionBtn> buttonAt(int row) const;
    void chooseSymbol(int row, bool preselected);
    void open();
    void save();

    const EditorOptions& options_;
    TCAOGrid* grid_;
    QLabel* origin_;
    bool PaletteModified = false;
};

} // namespace quimbel
