#pragma once

#include "core/model/document/links/outside_files.h"

#include <QStringList>

// The journal's lists of a document's outside files. Each list writes its own lines, ending with
// its count; the caller writes its title.

namespace quimbel {

enum class OutsideFileOrder { collected, byFolio, byFile, bySymbol };

/// The document's pictures, then those of the title blocks, the first ones taken by folio.
void listPictures(const FolioDocument& document, bool folioLines);
/// One line per picture file.
void listPictureFiles(const FolioDocument& document, const std::vector<TEnrFichier>& records,
                      OutsideFileOrder order);
/// One line per linked file.
void listLinkedFiles(const FolioDocument& document, const std::vector<TEnrFichier>& records,
                     OutsideFileOrder order);
void listBackgroundDrawings(const FolioDocument& document, bool folioLines);
void checkNumberingFile(const FolioDocument& document);
void checkBackgroundPicture(const FolioDocument& document);

/// Where a stored path is found: at itself, or by its name beside the document. Empty when not.
QString availablePath(const FolioDocument& document, const QString& stored);
/// Lists which of the paths are found, and warns of those that are not.
void VerifierDisponibilite(const FolioDocument& document, const QStringList& paths);

} // namespace quimbel
