#pragma once

#include <QString>

#include <concepts>
#include <type_traits>

namespace quimbel {

/// A text that is only made when it is asked for, for the many texts that a walk offers and that
/// few readers want. One made from a function refers to that function: it must not outlive the
/// expression that made it.
class DeferredText {
public:
    DeferredText() = default;
    DeferredText(QString text) : text_(std::move(text)) {}

    template <typename Make>
    requires(std::is_invocable_r_v<QString, const Make&> &&
             !std::is_convertible_v<const Make&, QString>) DeferredText(const Make& make)
        : make_(&make),
          call_([](const void* maker) { return (*static_cast<const Make*>(maker))(); })
    {
    }

    QString text() const { return call_ ? call_(make_) : text_; }

private:
    QString text_;
    const void* make_ = nullptr;
    QString (*call_)(const void*) = nullptr;
};

} // namespace quimbel
