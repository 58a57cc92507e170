#pragma once

#include <QByteArray>

// The container of XLS files: a small file system of named streams.

namespace quimbel {

/// Failures are Errors.
QByteArray readCompoundStream(const QByteArray& file, const char* name);
QByteArray compoundFileOf(const char* name, const QByteArray& stream);

} // namespace quimbel
