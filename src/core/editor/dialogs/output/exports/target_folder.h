#pragma once

#include "core/widgets/form/form.h"

namespace quimbel {

class EditorHost;

/// The folder into which an export writes, at first the document's own, with buttons to go back to
/// that one and to open it.
Control<PathField> addTargetFolder(const Form& group, const EditorHost& host, const QString& name,
                                   const QString& chooserTitle);

/// With its final separator; nothing when it does not exist.
std::optional<QString> existingFolder(const PathField& field);

} // namespace quimbel
