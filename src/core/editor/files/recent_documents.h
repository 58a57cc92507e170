#pragma once

#include <QObject>

class QMenu;

namespace quimbel {

class EditorWindow;
struct EditorOptions;

/// The documents and the folders last used, which the options keep.
class RecentDocuments : public QObject {
    Q_OBJECT

public:
    explicit RecentDocuments(EditorOptions& options) : options_(options) {}

    QStringList files() const;
    QStringList folders() const;
    bool hasPreviews() const;

    /// Puts the document first, and its folder too.
    void AjouterDernierFichier(const QString& path);
    /// Each file that the window writes comes first, under the name it was written to.
    void followSaves(const EditorWindow& window);

    /// Keeps the latest documents in a menu, before its last item.
    void showIn(QMenu& menu);

signals:
    void changed();
    /// The user asks for that document, or for the open dialog in that folder.
    void fileChosen(const QString& path);
    void folderChosen(const QString& folder);

private:
    void AjouterDernierDossier(const QString& folder);

    EditorOptions& options_;
};

} // namespace quimbel
