#pragma once

#include <QString>

#include <stdexcept>

namespace quimbel {

/// A failure that the user is told about. Its message is French and fit for a message box.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}

    QString message() const { return QString::fromUtf8(what()); }
};

} // namespace quimbel
