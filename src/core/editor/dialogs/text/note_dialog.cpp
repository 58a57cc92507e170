/*
 * Edits a note's lines, status, title and colour, and can open as a borderless window pinned to a
 * point. The constructor fills the controls from the note, and `Zn` rebuilds a note from them. The
 * header and the link button are refreshed from `Zn` at each change, so they show the unsaved
 * state.
 */
#include "core/editor/dialogs/text/note_dialog.h"

#include "core/editor/dialogs/text/web_link_button.h"
#include "core/foundation/style/style_text.h"
#include "core/widgets/color/color_combo.h"

#include <QScreen>

namespace quimbel {

TDlgNote::TDlgNote(QWidget* parent, const TZoneNote& note)
    : FormDialog(parent, "DlgNote", tr("Note")), initial_(note)
{
    setHelpTopic("Dlg_Note");
    addHeader();
    lines_ = form().memo("Memo", {}, {.lines = 8}).set(note.Line);
    const auto link = form().add(new WebLinkButton(20), "BtnLien");

    const Form status = form().row(tr("Statut"));
    status_ = status.combo("ComboBox1", {}, noteStatusTexts()).set(note.Note.Statut.Valeur);
    status.stretch();
    showStatus_ = status.check("CBStatus", tr("Afficher"), note.Note.Statut.Visible);
    const Form title = form().row(tr("Titre"));
    title_ = title.text("Edit1", {}, {.value = note.Note.Titre.Text});
    showTitle_ = title.check("CBTitre", tr("Afficher"), note.Note.Titre.Visible);

    const TColor color = note.Police.Color;
    color_ = form().add(new TComboBoxColor, "CBC", tr("Couleur"));
    // A custom colour has no entry of its own, so one is added before the selection below looks
    // for it.
    if (!EstCouleurStandard(color))
        color_->addItem(TexteCouleur(color), color.value);
    color_->setColorValue(color);

    const auto refresh = [this, link] {
        const TZoneNote shown = Zn();
        header_.set(TexteStatutNote(shown.Note.Statut.Valeur));
        link->setLink(shown.HasLienWeb());
        // `setLink` has to come first, as the enabled state it leaves decides whether the button
        // is shown.
        link->setVisible(link->isEnabled());
    };
    onAnyChange(this, refresh);
    refresh();
    lines_->setFocus();
}

void TDlgNote::addHeader()
{
    const Form header = form().row();
    QWidget* strip = header;
    QPalette colors = strip->palette();
    colors.setColor(QPalette::Window, QColor(200, 230, 0));
    strip->setPalette(colors);
    // A plain widget doesn't paint its palette's window colour unless this is on.
    strip->setAutoFillBackground(true);
    strip->setContentsMargins(8, 2, 2, 2);
    header_ = header.heading({}).named("Label1");
    header.stretch();
    header.iconButton("SpeedButton1", "window-close", tr("Fermer"), [this] { reject(); });
}

TZoneNote TDlgNote::Zn() const
{
    // Starting from the initial note preserves whatever the controls don't cover.
    TZoneNote note = initial_;
    note.Line = lines_.value<QStringList>();
    note.Note.Statut = {status_.value(note.Note.Statut.Valeur), showStatus_->isChecked()};
    // An empty title is never marked visible, even with its box ticked.
    note.Note.Titre = {title_->text(), showTitle_->isChecked() && !title_->text().isEmpty()};
    note.Police.Color = color_->ColorValue();
    return note;
}

// Call this before the dialog is shown, because changing a window flag hides a visible window. The
// size is fixed before the move, which needs it. With a right edge at 1919 and a width of 360, a
// corner at x = 1800 is pulled back to 1559.
void TDlgNote::pinAt(QPoint corner)
{
    setWindowFlag(Qt::FramelessWindowHint);
    resize(sizeHint().expandedTo({360, 0}));
    const QRect room = screen()->availableGeometry();
    move(std::min(corner.x(), room.right() - width()),
         std::min(corner.y(), room.bottom() - height()));
}

} // namespace quimbel
