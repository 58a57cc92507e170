#pragma once

#include <QStringList>

#include <functional>

namespace quimbel {

class FolioDocument;
class FolioWindow;

/// The texts by which a kind of document speaks of itself when it is mailed.
struct DocumentMailWords {
    QString pictures; ///< "... comporte des images ( "
    QString drawings; ///< The question about the drawings behind its folios.
    QString alone;    ///< The subject of the document alone, before its name.
    QString withFiles;
};

/// What a kind of document sends beside it, once it is saved.
using OwnMailFiles = std::function<QStringList(const FolioDocument&)>;

/// Saves the document and mails it, with its pictures, the files of its own kind, its drawings
/// behind the folios and its background picture as the user chooses.
void MenuEnvoyerMail(FolioWindow& window, const DocumentMailWords& words,
                     const OwnMailFiles& ownFiles = {});

} // namespace quimbel
