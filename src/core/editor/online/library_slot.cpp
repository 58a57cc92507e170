#include "core/editor/online/library_slot.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QListWidget>

namespace quimbel {

namespace {

constexpr int slotHeight = 36;

struct SlotLook {
    const char* background;
    const char* ink;
    int points;
};

SlotLook lookOf(LibrarySlot::State state)
{
    switch (state) {
    case LibrarySlot::State::InvalidRoot:
    case LibrarySlot::State::Unset:
        return {"#ff0000", "#ffff00", 8};
    case LibrarySlot::State::Library:
        return {"#00ff00", "#000000", 10};
    case LibrarySlot::State::Elsewhere:
        return {"#ffaa00", "#000000", 7};
    }
    return {"#ffffff", "#000000", 8};
}

} // namespace

LibrarySlot::LibrarySlot(std::function<bool()> accepts, std::function<void()> dropped)
    : accepts_(std::move(accepts)), dropped_(std::move(dropped))
{
    setAcceptDrops(true);
    setMinimumHeight(slotHeight);
    setFrameShape(QFrame::StyledPanel);
}

void LibrarySlot::showState(State state, const QString& text)
{
    const SlotLook look = lookOf(state);
    setText(text);
    setStyleSheet(QString("QLabel { background: %1; color: %2; font-size: %3pt; "
                          "border-radius: 3px; padding: 2px 6px; }")
                      .arg(look.background, look.ink)
                      .arg(look.points));
}

void LibrarySlot::dragEnterEvent(QDragEnterEvent* event)
{
    if (qobject_cast<QListWidget*>(event->source()) && accepts_())
        event->acceptProposedAction();
}

void LibrarySlot::dropEvent(QDropEvent* event)
{
    if (!qobject_cast<QListWidget*>(event->source()) || !accepts_())
        return;
    event->acceptProposedAction();
    dropped_();
}

} // namespace quimbel
