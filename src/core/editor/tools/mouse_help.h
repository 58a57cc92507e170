#pragma once

#include <QString>

namespace quimbel {

/// The status line that says what the buttons do.
struct MouseHelp {
    QString left;
    QString right;
    QString escape;
    QString extra;

    QString text() const;
};

} // namespace quimbel
