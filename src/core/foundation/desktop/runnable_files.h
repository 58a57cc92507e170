#pragma once

#include <QString>

namespace quimbel {

/// A file that a desktop would run rather than show: a program, a script, a launcher, or a link,
/// which could lead to any of them. A path that names no regular file is none.
bool isRunnableFile(const QString& path);

} // namespace quimbel
