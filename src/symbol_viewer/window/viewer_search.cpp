/*
 * Runs the name search and opens a symbol picked from its results. BitBtnC1Click() checks the
 * input, makes the results the current list and searches the checked folders in turn. SLC_R holds
 * the full paths and results_ the shortened lines, row for row, which is how LBCClick() gets from
 * a row back to a file.
 */
#include "symbol_viewer/window/viewer_window.h"

#include "core/editor/library/library_browser.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/characters.h"
#include "symbol_viewer/display/info_bubble.h"

#include <QApplication>
#include <QListWidget>
#include <QStackedWidget>

namespace quimbel::ombrix {

namespace {

constexpr int libraryBoxes = 3;

} // namespace

// The order must match searchBoxes_, as the search uses one index for both: 0 to 2 are the
// numbered libraries, 3 the extra folder. A folder may be empty; searchFolder() then finds
// nothing.
std::vector<SearchFolder> TChild::searchFolders() const
{
    std::vector<SearchFolder> folders;
    for (int number = 1; number <= libraryBoxes; ++number)
        folders.push_back({libraryFolder(number, SoftDossier()), QString("D%1: ").arg(number)});
    folders.push_back({options_.DossierX, "Dx: "});
    return folders;
}

void TChild::BitBtnC1Click()
{
    const QString text = searched_->text();
    if (text.isEmpty()) {
        AfficherMessage(tr("Le texte à rechercher ne peut être vide"));
        return;
    }
    if (!SansCaractereJoker(text)) {
        MessageJokersInterdits();
        return;
    }
    if (std::ranges::none_of(searchBoxes_, [](QCheckBox* box) { return box->isChecked(); })) {
        AfficherMessage(tr("Il faut sélectionner au minimum un dossier."));
        return;
    }
    allSymbols_->setChecked(true);
    searchButton_->setEnabled(false);
    stopButton_->setEnabled(true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SLC_R.clear();
    results_->clear();
    // Set before any drawing, so that ListeCourante() gives SLC_R to the gallery.
    OldRecherche = TOldRecherche::orR;
    const std::vector<SearchFolder> folders = searchFolders();
    for (std::size_t box = 0; box < searchBoxes_.size(); ++box) {
        if (!searchBoxes_[box]->isChecked())
            continue;
        search_.searchFolder(folders[box].folder, text, [&](const QString& path) {
            // Path and line are added together to keep both lists the same length and in the same
            // order.
            SLC_R << path;
            results_->addItem(resultLine(path, folders));
        });
        // The gallery is redrawn after each folder and not after each file; only the text list
        // grows with each hit.
        DessinerSymboles();
    }
    QApplication::restoreOverrideCursor();
    searchButton_->setEnabled(true);
    stopButton_->setEnabled(false);
    AfficherNombreSymboles(results_->count());
}

void TChild::LBCClick(int row)
{
    OldRecherche = TOldRecherche::orR;
    if (row < 0 || row >= SLC_R.size())
        return;
    oneSymbol_->setChecked(true);
    const QString path = SLC_R[row];
    ChargerSymbole(path);
    const std::vector<SearchFolder> folders = searchFolders();
    for (int box = 0; box < int(folders.size()); ++box) {
        const QString& folder = folders[box].folder;
        if (folder.isEmpty() || !path.startsWith(folder, Qt::CaseInsensitive))
            continue;
        // Index 1 is library 2, hence the +1. A library without a title shows its path, and the
        // extra folder leaves this label empty.
        const auto title = box < libraryBoxes ? libraryTitle(box + 1, SoftDossier()) : std::nullopt;
        LabDir0->setText(box < libraryBoxes ? title.value_or(folder) : QString());
        LabDir1->setText(folder);
    }
    // Folder and name are read from the loaded symbol; if the file could not be read, these labels
    // keep their text.
    if (const auto& symbol = view_->symbol()) {
        LabDir2->setText(symbol->Divers.Fichier.Dossier);
        LabSym1->setText(symbol->Divers.Fichier.Fichier);
    }
    AfficherChampsSymbole();
    if (options_.AfficherHint8Info)
        showInformation(path, {drawing_->width() - bubble_->width(), 0});
    else
        bubble_->hide();
}

} // namespace quimbel::ombrix
