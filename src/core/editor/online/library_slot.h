#pragma once

#include <QLabel>

#include <functional>

namespace quimbel {

/// A panel that takes a library dropped from a list, and shows the state of its folder.
class LibrarySlot : public QLabel {
public:
    enum class State { InvalidRoot, Unset, Library, Elsewhere };

    explicit LibrarySlot(std::function<bool()> accepts, std::function<void()> dropped);

    void showState(State state, const QString& text);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    std::function<bool()> accepts_;
    std::function<void()> dropped_;
};

} // namespace quimbel
