#pragma once

#include "core/model/cabinet/equipment_list.h"

#include <vector>

namespace quimbel {

/// An entry as the schematic editor hands it over: with several products, the tag may carry the
/// product's position.
struct ListedEntry {
    TMkli entry;
    bool indexed = false;
};

/// The text of an equipment-list file: the entries, the template when one is named, the end. A
/// text holding a character of the line format is written with a blank in its place, and the
/// journal warns of it, since the file has no escape.
QString equipmentListText(const std::vector<ListedEntry>& entries, const QString& templateName);

/// Writes that text in UTF-16 with its byte-order mark, under another name first. Throws an
/// Error that names the file.
void EcrireListeMkli(const QString& path, const std::vector<ListedEntry>& entries,
                     const QString& templateName);

} // namespace quimbel
