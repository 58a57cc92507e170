/*
 * Scrolls a label of joined lines by one unit per timer tick, starting over after the end. Nothing
 * moves until start is called.
 */
#include "core/editor/online/credits_panel.h"

#include <QLabel>
#include <QScrollBar>

namespace quimbel {

namespace {

constexpr int fastStepMs = 20;
constexpr int slowStepMs = 100;

} // namespace

CreditsPanel::CreditsPanel(QWidget* parent) : QScrollArea(parent), text_(new QLabel)
{
    text_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    text_->setMargin(8);
    // The scroll area takes ownership of the label, which was created without a parent.
    setWidget(text_);
    setWidgetResizable(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    timer_.setInterval(fastStepMs);
    connect(&timer_, &QTimer::timeout, this, [this] { step(); });
}

void CreditsPanel::addLines(const QStringList& lines)
{
    lines_ += lines;
    text_->setText(lines_.join('\n'));
}

void CreditsPanel::mousePressEvent(QMouseEvent* event)
{
    // fast_ still describes the speed before the click, so it chooses the opposite interval and is
    // flipped afterwards.
    timer_.setInterval(fast_ ? slowStepMs : fastStepMs);
    fast_ = !fast_;
    QScrollArea::mousePressEvent(event);
}

void CreditsPanel::step()
{
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(bar->value() >= bar->maximum() ? bar->minimum() : bar->value() + 1);
}

} // namespace quimbel
