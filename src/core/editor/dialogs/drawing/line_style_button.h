#pragma once

#include "core/editor/dialogs/drawing/line_style_dialog.h"
#include "core/foundation/style/line_style.h"

#include <QPushButton>

namespace quimbel {

class EditorHost;

/// Shows a sample of a table's or a frame's line, and opens the line-style dialog on it:
///
///     form.add(new LineStyleButton(host, settings_.Trait), "BtnTrait", tr("Trait extérieur"));
///
/// The style changes when that dialog ends with OK: give it the working copy of your own dialog.
class LineStyleButton : public QPushButton {
    Q_OBJECT

public:
    LineStyleButton(EditorHost& host, TTraitStyle& style, const QString& caption = {},
                    LineStyleOffer offer = {.Show_StyleL = true});

    /// After the style was changed from elsewhere.
    void refresh();

signals:
    void changed();

private:
    EditorHost& host_;
    TTraitStyle& style_;
    QString caption_;
    LineStyleOffer offer_;
};

/// The dialog alone, for the line of a table or a frame; true after OK.
bool chooseLineStyle(EditorHost& host, TTraitStyle& style,
                     LineStyleOffer offer = {.Show_StyleL = true});

} // namespace quimbel
