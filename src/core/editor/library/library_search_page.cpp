/*
 * Searches the ticked libraries for symbols whose file name contains a text, and lists them under
 * short captions. The start button and the Enter key both lead to search(), which checks the
 * request, clears the old results and calls searchLibrary for each ticked library in turn. Each
 * result keeps its full path behind the caption. The boxes get their captions only from
 * showLibraries(), which has to run before the page is used and again when the library folders
 * change.
 */
#include "core/editor/library/library_search_page.h"

#include "core/editor/library/entry_list.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/characters.h"
#include "core/foundation/text/cutting.h"
#include "core/foundation/text/translate.h"
#include "core/widgets/form/form.h"

#include <QKeyEvent>
#include <QScopeGuard>

namespace quimbel {

// Tells the user why a text is refused, with one message at most. Wildcards are refused because
// the text is matched as a plain part of the name.
bool isSearchable(const QString& text)
{
    if (text.isEmpty())
        AfficherMessage(tr("Le texte à rechercher ne peut être vide"));
    else if (!SansCaractereJoker(text))
        MessageJokersInterdits();
    return !text.isEmpty() && SansCaractereJoker(text);
}

LibrarySearchPage::LibrarySearchPage(bool compact, QWidget* parent)
    : QWidget(parent), compact_(compact)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    const Form form(this);
    const Form request = form.row();
    text_ = request.text("EditC", {}, {.anyCharacter = true, .placeholder = tr("Nom du symbole")});
    text_->installEventFilter(this);
    start_ = request.button("BitBtnC1", tr("Chercher"), [this] { search(); });
    stop_ = request.button("BitBtnC2", tr("Annuler"), [this] { FS.Stop = true; }).enabled(false);

    const Form folders = form.group(tr("Dans"), compact ? 2 : 1);
    for (int number = 1; number <= libraryCount; ++number) {
        QCheckBox* box = folders.check(QStringLiteral("CBC%1").arg(number), {}, number <= 2);
        box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed); // Paths can be long.
        // Library 1 is at index 0.
        libraries_[number - 1] = box;
    }
    results_ = form.add(new EntryList("LBC"), "LBC");
    FS.keepResponsive = true;
}

void LibrarySearchPage::showLibraries()
{
    for (int number = 1; number <= libraryCount; ++number) {
        QCheckBox& box = *libraries_[number - 1];
        const QString folder = libraryFolder(number);
        QString caption = TexteOuMentionVide(compact_ ? CheminCourtDossier(folder) : folder);
        // A single "&" would mark a shortcut letter and vanish: "R&D" has to be set as "R&&D".
        box.setText(caption.replace('&', "&&"));
        setPlainToolTip(&box, folder);
        box.setEnabled(!folder.isEmpty());
        // search() looks at the tick alone, so a library without a folder must not stay ticked.
        // For the others the user's choice is kept.
        box.setChecked(box.isChecked() && !folder.isEmpty());
    }
}

bool LibrarySearchPage::eventFilter(QObject*, QEvent* event)
{
    const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // click() does nothing on a disabled button, so Enter cannot start a second search during the
    // first.
    start_->click();
    // Swallowed, or Enter would go on to the dialog and could press its default button.
    return true;
}

void LibrarySearchPage::search()
{
    const QString text = text_->text();
    if (!isSearchable(text))
        return;
    if (std::ranges::none_of(libraries_, &QCheckBox::isChecked)) {
        AfficherMessage(tr("Il faut sélectionner au minimum un dossier"));
        return;
    }

    const auto showRunning = [this](bool running) {
        start_->setEnabled(!running);
        stop_->setEnabled(running);
        setCursor(running ? Qt::BusyCursor : Qt::ArrowCursor);
    };
    showRunning(true);
    // Restores the buttons and the cursor however the function is left, also by an exception. It
    // runs after `searched` has been emitted.
    const auto ended = qScopeGuard([&] { showRunning(false); });
    // Only now, so that a refused request keeps the earlier results.
    results_->clear();
    for (int number = 1; number <= libraryCount; ++number) {
        if (libraries_[number - 1]->isChecked())
            searchLibrary(number, text);
    }
    emit searched();
}

void LibrarySearchPage::searchLibrary(int number, const QString& text)
{
    FS.SearchFile = libraryFolder(number) + "*.xsy";
    FS.Stop = false;
    FS.Start();
    for (const QString& path : FS.FilesFound()) {
        // The extension takes no part: "xsy" does not match every file.
        if (NomFichierSansExtension(path).contains(text, Qt::CaseInsensitive))
            results_->addEntry(captionOf(compact_ ? SansExtension(path) : path), path);
    }
}

QString LibrarySearchPage::captionOf(const QString& path) const
{
    const auto library = libraryHolding(path);
    if (!library)
        return path;
    // With library 2 at "C:\Lib2\", "C:\Lib2\Motors\M1.xsy" reads "D2:  Motors\M1.xsy". The folder
    // is cut off by its length, as it may differ from the path in letter case.
    return QStringLiteral("D%1:  ").arg(*library) + path.mid(libraryFolder(*library).size());
}

} // namespace quimbel
