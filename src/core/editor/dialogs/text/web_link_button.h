#pragma once

#include <QPushButton>

#include <optional>

namespace quimbel {

/// Opens the web address found in a text being typed; disabled while there is none.
class WebLinkButton : public QPushButton {
public:
    /// The caption shows that many characters of the address.
    explicit WebLinkButton(int length);

    void setLink(const std::optional<QString>& link);

private:
    int length_;
    QString link_;
};

} // namespace quimbel
