/*
 * Shows the journal's counts of warnings, serious errors and fatal errors beside a mark that
 * blinks while something is left to check. The constructor only lays out the labels and prepares
 * the timer. AfficherBilan fills them from ErreurJournal.Nombre and has to be called again
 * whenever those counts change.
 */
#include "core/editor/dialogs/preview/journal_summary.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/widgets/application/icons.h"
#include "core/widgets/form/form.h"

namespace quimbel {

JournalSummary::JournalSummary()
{
    const Form row = Form(this).row();
    mark_ = row.label().named("ImAlerte");
    const Form counts = row.column();
    warnings_ = counts.label().named("LabI1");
    errors_ = counts.label().named("LabI2");
    fatalErrors_ = counts.label().named("LabI3");
    pointer_ = counts.label(tr("( Voir le Journal pour le détail )"), Tone::muted).named("LabJo");
    setCursor(Qt::PointingHandCursor);

    blink_.setInterval(std::chrono::milliseconds(500));
    // Toggling the enabled state makes the icon alternate with its greyed form, so the mark blinks
    // without moving the layout.
    connect(&blink_, &QTimer::timeout, this, [this] { mark_->setEnabled(!mark_->isEnabled()); });
}

void JournalSummary::AfficherBilan()
{
    const auto show = [](QLabel* label, const QString& caption, int count, Tone tone) {
        label->setText(caption + QString::number(count));
        // A count back at zero returns to the normal tone, since the labels are reused from one
        // call to the next.
        setTone(label, count > 0 ? tone : Tone::normal);
    };
    const TErreur::Counts& counts = ErreurJournal.Nombre;
    show(warnings_, tr("Avertissement: "), counts.Avertissement, Tone::warning);
    show(errors_, tr("Erreur importante: "), counts.Importante, Tone::error);
    show(fatalErrors_, tr("Erreur fatale: "), counts.Fatale, Tone::error);

    constexpr int markSide = 32;
    const bool found = NombrePointsAVerifier() > 0;
    mark_->setPixmap(icon(found ? "emblem-warning" : "emblem-success").pixmap(markSide));
    // The timer may have stopped on the greyed half of a blink, so the mark is restored before the
    // blinking is decided.
    mark_->setEnabled(true);
    pointer_->setVisible(found);
    if (found)
        blink_.start();
    else
        blink_.stop();
}

void JournalSummary::mousePressEvent(QMouseEvent*)
{
    journal().Afficher();
}

} // namespace quimbel
