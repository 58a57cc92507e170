/*
 * Keeps the lists of recent files and folders in the editor options and shows the files in a menu.
 * A save in a followed window leads to AjouterDernierFichier(), which updates both lists before it
 * emits changed(). The menu items made by showIn() answer that signal by reading the list again,
 * so they hold no copy of their own.
 */
#include "core/editor/files/recent_documents.h"

#include "core/editor/files/document_preview.h"
#include "core/editor/window/editor_window.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/options/editor_options.h"

#include <QMenu>

namespace quimbel {

QStringList RecentDocuments::files() const
{
    return RemplirListeFichiers(options_.ListDernierFichier);
}

QStringList RecentDocuments::folders() const
{
    QStringList filled(options_.ListeDernierDossier.begin(), options_.ListeDernierDossier.end());
    filled.removeAll(QString());
    return filled;
}

bool RecentDocuments::hasPreviews() const
{
    return options_.AfficherApercuMDI;
}

void RecentDocuments::followSaves(const EditorWindow& window)
{
    connect(&window, &EditorWindow::saved, this,
            [this, &window] { AjouterDernierFichier(window.fileName()); });
}

void RecentDocuments::AjouterDernierFichier(const QString& path)
{
    AjouterFichierRecent(options_.ListDernierFichier, path);
    AjouterDernierDossier(folderOf(path));
    emit changed();
}

void RecentDocuments::AjouterDernierDossier(const QString& folder)
{
    auto& known = options_.ListeDernierDossier;
    if (const auto listed = std::ranges::find(known, folder); listed != known.end()) {
        // A folder already listed trades places with the first: A, B, C becomes C, B, A when C is
        // used.
        std::iter_swap(known.begin(), listed);
    } else {
        // A new folder moves the others down one place and the last drops out, so the length stays
        // the same.
        std::shift_right(known.begin(), known.end(), 1);
        known.front() = folder;
    }
}

void RecentDocuments::showIn(QMenu& menu)
{
    // The menu must already have an item, since back() is taken. Files go in before this
    // separator, which keeps them in rank order.
    QAction* end = menu.insertSeparator(menu.actions().back());
    for (int rank = 0; rank < shownRecentCount; ++rank) {
        auto* item = new QAction(&menu);
        item->setObjectName(QStringLiteral("MenuF%1").arg(rank + 1));
        menu.insertAction(end, item);
        connect(item, &QAction::triggered, this, [this, rank] { emit fileChosen(files()[rank]); });

        const auto refresh = [this, item, rank] {
            item->setText(CheminCourt(files().value(rank)).replace('&', "&&"));
            // Items beyond the end of the list stay hidden, so a click finds a file at its rank.
            item->setVisible(rank < files().size());
        };
        connect(this, &RecentDocuments::changed, item, refresh);
        refresh();
    }
}

} // namespace quimbel
