#pragma once

#include "core/editor/tool_windows/explorer/explorer_search.h"
#include "core/editor/tool_windows/tool_window.h"

class QButtonGroup;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QSplitter;
class QTreeView;

namespace quimbel {

class EntryList;
class ExplorerPreview;
class FolderFiles;

/// Browses and searches the symbols, blocks and pictures on disk, to drag them onto the folio.
class TToolExplo : public ToolWindow {
public:
    /// `setUpLibraries` is the command that chooses the library folders.
    TToolExplo(EditorFrame& frame, EditorOptions& options, BlockFiles blocks,
               CommandTag setUpLibraries);
    ~TToolExplo() override;

    /// What a drag of that file carries; nothing for a symbol that cannot be read.
    std::optional<DraggedItem> PreparerGlisser(const QString& path) const;

protected:
    void Init() override;
    void ChangerCouleur() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void addFolderButtons(CommandTag setUpLibraries);
    void addViewButtons();
    void addSearchRow();
    void addViews();
    void connectViews();
    void restoreState();
    void saveState() const;

    QString folderOfButton(int button) const;
    void showFolderHints();
    void openRoot(int button);
    void openFolder(const QString& folder);
    void openFile(const QString& path);
    void showGallery();
    void refresh();
    void search();
    void drag(const QString& path);

    BlockFiles blocks_;
    TOptionExplo OptionExplo;
    int TailleSymbole;
    TObjetZV TypeDossierSelectionne = TObjetZV::zvSymbole;
    int IndexD1D4 = -1;
    std::map<int, QString> OldDossier; ///< The folder last opened under each library.
    QString root_;
    QString folder_;
    bool FirstShow = true;

    QButtonGroup* folderButtons_;
    QToolButton* rotate_;
    QToolButton* keepList_;
    QLineEdit* searchText_;
    QLabel* path_;
    QLabel* title_;
    QSplitter* sides_;
    QSplitter* stack_;
    QFileSystemModel* folders_ = nullptr;
    QTreeView* tree_;
    FolderFiles* files_;
    EntryList* results_;
    ExplorerPreview* preview_;
};

} // namespace quimbel
