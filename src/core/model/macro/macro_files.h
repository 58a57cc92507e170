#pragma once

#include <QString>

#include <optional>

namespace quimbel {
class TSchema;
} // namespace quimbel

namespace quimbel::macro {

class MacroSession;

/// The file lookup of the commands: code 2 "Fichier introuvable", naming the path tried, when
/// it fails.
bool lookUpFile(MacroSession& session, QString& path);
/// Any document is read as a schematic, whatever its extension. Code 4 naming the file when it
/// cannot be read.
std::optional<TSchema> readMacroDocument(MacroSession& session, const QString& path,
                                         bool waitBar = true);

} // namespace quimbel::macro
