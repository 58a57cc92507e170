#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace quimbel {

class EditorWindow;

/// How one program's documents are saved.
struct DocumentFormat {
    QString extension; ///< Of a document that is not a model, with its point.
    /// Four of them: document and model, then both again in the format of the first versions.
    QString saveFilter;
    QString folder;
    QString modelFolder;
    QString picturesIntro; ///< "Ce schéma comporte des images: "
    /// The program's setting of the folder that copies go to when the options say so; without
    /// one, they go beside the document.
    const QString* backupFolder = nullptr;

    /// Asked once the file is named, before anything is written: false gives the save up quietly,
    /// as the user has said why. None lets every save go on.
    std::function<bool()> mayWrite;
    /// Atomic; throws an Error when it fails.
    std::function<void(const QString& path)> write;

    // What a kind of document adds; each may be left empty.

    /// Inside the save's undo step, before writing: what the file keeps of the window's view.
    std::function<void()> keepView;
    /// Save As chose one of the formats of the first versions, or not. Gives what puts back the
    /// format of before, should the write fail.
    std::function<std::function<void()>(bool firstVersions)> chooseFormat;
    /// Asked before "Sauver" writes over the document's own file; false gives up.
    std::function<bool()> confirmSave;
    /// The name that Save As proposes for the document's; without it, the document's own.
    std::function<QString(const QString& fileName)> proposedName;
    /// The picture files that the document names, and how many objects show them: Save As to
    /// another folder offers to copy them along.
    std::function<std::pair<int, QStringList>()> pictures;
};

/// Saves a window's document, with its backup copies. Whatever fails is shown, leaves the document
/// as it was, name and modified flag included, and gives false.
class DocumentSaver {
public:
    DocumentSaver(EditorWindow& window, DocumentFormat format, bool isModel);

    /// Asks first when the file was cut short as it was read.
    bool MenuFichierSauver(bool showWait = true);
    /// Whether "Sauver" would write over a file that was read cut short.
    bool overwritesCutFile() const;
    bool MenuFichierSauverSous();
    /// Writes the document at that path, which becomes its name once the file is written.
    bool saveTo(const QString& path) { return EnregistrerFichier(path, true); }

    /// Offers to save a modified document, and keeps the copy of the day. False to stay open.
    bool Fermer();

private:
    bool EnregistrerFichier(const QString& path, bool showWait);
    void keepNumberedCopy();
    void SauvegardeJournaliere();
    void CopierImagesVersDossier(const QString& oldFolder);
    void copyTo(const QString& target);
    const QString& fileName() const;

    EditorWindow& window_;
    DocumentFormat format_;
    bool isModel_;
};

} // namespace quimbel
