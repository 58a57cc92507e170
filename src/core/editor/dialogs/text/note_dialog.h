#pragma once

#include "core/model/text/note.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {

class TComboBoxColor;

/// The lines, the status, the title and the colour of a note.
class TDlgNote : public FormDialog {
public:
    TDlgNote(QWidget* parent, const TZoneNote& note);

    /// The note as the controls now describe it.
    TZoneNote Zn() const;

    /// Opens without a border, at that point of the screen or as near as it fits.
    void pinAt(QPoint corner);

private:
    void addHeader();

    TZoneNote initial_;
    Control<QLabel> header_;
    Control<QPlainTextEdit> lines_;
    Control<QComboBox> status_;
    Control<QLineEdit> title_;
    Control<QCheckBox> showStatus_, showTitle_;
    Control<TComboBoxColor> color_;
};

} // namespace quimbel
