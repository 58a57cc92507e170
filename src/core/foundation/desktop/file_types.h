#pragma once

#include <QString>

#include <optional>

namespace quimbel {

/// The MIME type of an extension, given with or without its point; empty when there is none.
QString mimeTypeOfExtension(const QString& extension);

/// The program with which the desktop opens files of an extension, given with or without its point.
std::optional<QString> LireProgrammeAssocieExtension(const QString& extension);
/// The same, or "Aucun programme associé".
QString TexteProgrammeAssocieExtension(const QString& extension);
/// The program that opens a document; empty when there is none.
QString ChercherProgrammeAssocie(const QString& document);

} // namespace quimbel
