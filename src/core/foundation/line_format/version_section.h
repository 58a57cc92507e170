#pragma once

#include <QStringList>

#include <optional>

namespace quimbel {

class Block;
class DocumentWriter;

/// Writes "#Version", which follows the banner of every document. Whole documents and models also
/// tell on which system they were written; symbols and blocks do not.
void writeVersionSection(DocumentWriter& writer, bool withSystemLines);

struct FileVersion {
    int Haute = 0;
    int Basse = 0;

    auto operator<=>(const FileVersion&) const = default;
};

/// The version of the program that wrote a document; nothing when it does not say.
std::optional<FileVersion> readVersionSection(const Block& document);

QString TexteAuteur();

/// Saves lines as a document is saved: atomically, in the suite's encoding. Throws Error.
void EnregistrerListeFichier(const QStringList& lines, const QString& path);

} // namespace quimbel
