#pragma once

#include "core/editor/dialogs/drawing/line_style_dialog.h"
#include "core/model/cabinet/reserved_zone.h"

namespace quimbel::mokran {

/// The text, the outline and the inside of a reserved zone of the cabinet. It never moves the
/// zone; OK is one undo step.
class TDlg117 : public TDlg108ZV {
public:
    /// `zone` is the cabinet's own.
    TDlg117(EditorHost& host, const TZoneReserve& zone);

    /// The zone as the controls now describe it.
    TZoneReserve Z() const;

private:
    void addTextPage();
    void keepStoredWidth();

    TTaille previewBox() const override { return Z().CalculerTaille(); }
    void paintPreview(const PaintContext& context) const override;
    void apply() override;

    const TZoneReserve& original_;
    Control<QLineEdit> text_;
    Control<TSaisiePolice> font_;
};

/// What the modify tool does with a reserved zone.
void ModifierZoneReserve(EditorHost& host, const TZoneReserve& zone);

} // namespace quimbel::mokran
