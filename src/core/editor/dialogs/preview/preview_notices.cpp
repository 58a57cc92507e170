/*
 * Floats four notices over a preview: fatal errors, other errors, a passing message and the folio
 * caption. The first stays until its button hides it, the next two are hidden by single-shot
 * timers after 3 and 2 seconds, and the caption goes when the mouse moves over it. Each of these
 * changes goes through setShown, which also refits the height of the whole strip.
 */
#include "core/editor/dialogs/preview/preview_notices.h"

#include "core/foundation/journal/journal_errors.h"
#include "core/widgets/form/form.h"

#include <QEvent>

namespace quimbel {

PreviewNotices::PreviewNotices(QWidget* preview, Callback closeWindow) : QWidget(preview)
{
    constexpr int inset = 20;
    constexpr int width = 360;
    move(inset, inset);
    setFixedWidth(width);

    const Form form(this);
    const Form fatal = form.column();
    fatal_ = Control(fatal.widget()).named("PanFatale");
    fatalText_ = fatal.banner({}, Tone::error);
    const Form buttons = fatal.row();
    buttons.button("BitBtn2", tr("&Fermer"), std::move(closeWindow));
    buttons.button("BitBtn4", tr("Fermer ( ce message )"), [this] { setShown(fatal_, false); });
    warning_ = form.banner(tr("Il y a des avertissements et/ou des erreurs importantes: \n"
                              "Consulter le Journal pour plus de détails."))
                   .named("PanAver");
    flash_ = form.banner({}).named("PanFol");
    flash_->hide();
    caption_ = form.banner({}, Tone::normal).named("PanFolio1");
    // Without tracking, Qt reports moves only while a button is held, and the event filter would
    // miss a pointer that merely passes.
    caption_->setMouseTracking(true);
    caption_->installEventFilter(this);
    caption_->hide();

    const auto hideAfter = [this](QTimer& clock, int seconds, QWidget* notice) {
        clock.setSingleShot(true);
        clock.setInterval(std::chrono::seconds(seconds));
        connect(&clock, &QTimer::timeout, this, [this, notice] { setShown(notice, false); });
    };
    hideAfter(warningClock_, 3, warning_);
    hideAfter(flashClock_, 2, flash_);
}

void PreviewNotices::showJournalCounts(const QString& consequence)
{
    const TErreur::Counts& counts = ErreurJournal.Nombre;
    fatalText_->setText(tr("Nombre d'erreurs fatales: %1").arg(counts.Fatale) + "\n" + consequence);
    setShown(fatal_, counts.Fatale > 0);
    setShown(warning_, counts.Avertissement + counts.Importante > 0);
    warningClock_.start();
}

void PreviewNotices::flash(const QString& text)
{
    flash_->setText(text);
    setShown(flash_, true);
    // Starting a running timer restarts it, so a second message within the 2 seconds still gets
    // its full time.
    flashClock_.start();
}

void PreviewNotices::showCaption(const QString& text)
{
    caption_->setText(tr("Folio: ") + text);
    setShown(caption_, true);
}

bool PreviewNotices::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == caption_ && event->type() == QEvent::MouseMove)
        setShown(caption_, false);
    return QWidget::eventFilter(watched, event);
}

void PreviewNotices::setShown(QWidget* notice, bool shown)
{
    notice->setVisible(shown);
    // The strip is placed by hand, not by a layout of its parent, so it has to resize itself.
    // QWidget::heightForWidth gives -1 when the height does not depend on the width, hence the
    // floor at 0.
    resize(width(), std::max(0, heightForWidth(width())));
}

} // namespace quimbel
