#pragma once

#include "core/foundation/options/symbol_palette.h"

#include <QToolButton>

namespace quimbel {

struct EditorOptions;

/// A button of a symbol palette: the symbol's thumbnail over its short caption.
class PaletteButton : public QToolButton {
public:
    explicit PaletteButton(const EditorOptions& options);

    void setEntry(const TOptionBtn& entry);
    /// The symbol's file, which may not exist.
    QString path() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent* event) override;
    void initStyleOption(QStyleOptionToolButton* option) const override;

private:
    QIcon thumbnail() const;
    void showPreviewHint();

    const EditorOptions& options_;
    TOptionBtn entry_;
};

} // namespace quimbel
