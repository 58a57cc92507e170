/*
 * Finds the folders of the numbered libraries and shows one of them as two lists: its subfolders,
 * the families, and the *.xsy files of the open family. RemplirListeDossiers fills the first list
 * and empties the second, which OuvrirDossier then fills through listFiles. openLibrary, select,
 * refresh and restore run both steps by way of openFamilyAt. `library_` and `family_` hold what is
 * shown; clearing `family_` makes the next OuvrirDossier read the files again. The constructor
 * leaves both lists empty, and an extra folder must be set before restore, which otherwise cannot
 * return to it.
 */
#include "core/editor/library/library_browser.h"

#include "core/editor/library/entry_list.h"
#include "core/foundation/desktop/standard_folders.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/files/symbol_libraries.h"
#include "core/foundation/program/program_profile.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/text/compare.h"
#include "core/foundation/text/cutting.h"
#include "core/widgets/dialog/dialog_state.h"
#include "core/widgets/form/form.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QSplitter>

#include <cerrno>

namespace quimbel {

QString libraryFolder(int number)
{
    return libraryFolder(number, programProfile().symbolLibraries);
}

QString libraryFolder(int number, TSoft kind)
{
    return DossierSymbolesProgramme(kind, number);
}

// Searches the libraries of the running program, whatever kind a LibraryBrowser is showing.
std::optional<int> libraryHolding(const QString& path)
{
    for (int number = 1; number <= libraryCount; ++number) {
        const QString folder = libraryFolder(number);
        // Every path starts with an empty string, so a library that is not configured has to be
        // skipped.
        if (!folder.isEmpty() && path.startsWith(folder, Qt::CaseInsensitive))
            return number;
    }
    return {};
}

std::optional<QString> libraryTitle(int number)
{
    return libraryTitle(number, programProfile().symbolLibraries);
}

std::optional<QString> libraryTitle(int number, TSoft kind)
{
    const QString root =
        kind == TSoft::QH ? DossierDocumentsPublicsSuite() : OptionDossier.ZV_Librairie;
    const auto name = NomLibrairieAffiche(root, libraryFolder(number, kind));
    if (!name)
        return {};
    // Both values go into one arg() call, so a "%2" inside the folder's name would not be taken
    // for a place to fill.
    return QStringLiteral("%1 ( D%2 )").arg(MajusculeInitiale(*name), QString::number(number));
}

bool passesNemaIecFilter(const QString& name, NemaIecFilter filter)
{
    // The marks are written in capitals; "_nema" is part of an ordinary name.
    const bool nema = name.contains("_NEMA");
    const bool iec = name.contains("_IEC");
    switch (filter) {
    case NemaIecFilter::nema:
        return nema || !iec;
    case NemaIecFilter::iec:
        return iec || !nema;
    case NemaIecFilter::all:
        break;
    }
    return true;
}

LibraryBrowser::LibraryBrowser(QChar buttonLetter, QWidget* parent)
    : QWidget(parent), buttonRow_(new QWidget), buttons_(new QButtonGroup(this)),
      splitter_(new QSplitter), families_(new EntryList("LBDir")), files_(new EntryList("FLB")),
      kind_(programProfile().symbolLibraries)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins({});
    stack->addWidget(buttonRow_);
    stack->addWidget(splitter_, 1);
    addButtons(buttonLetter);
    addLists();
    InitLibrairies(false);
}

void LibraryBrowser::addButtons(QChar letter)
{
    auto* row = new QHBoxLayout(buttonRow_);
    row->setContentsMargins({});
    row->setSpacing(2);
    for (int number = 1; number <= libraryCount; ++number) {
        auto* button = new QToolButton;
        button->setObjectName(QStringLiteral("SB%1").arg(number));
        button->setText(letter + QString::number(number));
        button->setCheckable(true);
        setTransient(button);
        // The library's number is the button's id, so idClicked can go straight to openLibrary.
        buttons_->addButton(button, number);
        row->addWidget(button);
    }
    auto* extra = new QToolButton;
    extra->setObjectName("SBX");
    extra->setText(letter + QString("x"));
    extra->setCheckable(true);
    extra->hide();
    setTransient(extra);
    buttons_->addButton(extra, extraLibrary);
    row->addWidget(extra);
    row->addStretch();
    connect(buttons_, &QButtonGroup::idClicked, this, &LibraryBrowser::openLibrary);
}

void LibraryBrowser::addLists()
{
    const Form symbols(new QWidget);
    noSymbol_ = symbols.banner(tr("Dossier sans symbole")).named("PanFiltre");
    noSymbol_->hide();
    addFilterButtons(symbols);
    symbols.add(files_, "FLB");
    splitter_->addWidget(families_);
    splitter_->addWidget(symbols);
    splitter_->setChildrenCollapsible(false);
    splitter_->setStretchFactor(1, 1);

    connect(families_, &EntryList::chosen, this, &LibraryBrowser::OuvrirDossier);
    // Steps through the four libraries in a circle: 1 % 4 + 1 is 2, and 4 % 4 + 1 is 1 again. Only
    // the families are shown; none is opened until one is chosen. The extra library takes no part.
    connect(families_, &EntryList::rightClicked, this, [this] {
        if (library_ != extraLibrary)
            RemplirListeDossiers(library_ % libraryCount + 1);
    });
    connect(files_, &EntryList::chosen, this, &LibraryBrowser::fileChosen);
}

void LibraryBrowser::addFilterButtons(const Form& symbols)
{
    const Form row = symbols.row();
    filterRow_ = row;
    filterButtons_ = new QButtonGroup(this);
    // An exclusive group would not let the last button be released, and with both up all symbols
    // are shown.
    filterButtons_->setExclusive(false);
    for (const auto& [name, text] : {std::pair{"BtnFiltreNema", "NEMA"}, {"BtnFiltreIec", "IEC"}}) {
        auto* button = new QToolButton;
        button->setText(text);
        button->setCheckable(true);
        row.add(button, name);
        filterButtons_->addButton(button);
    }
    row.stretch();
    // Both may be up, never both down.
    connect(filterButtons_, &QButtonGroup::buttonToggled, this,
            [this](QAbstractButton* button, bool down) {
                if (down)
                    for (QAbstractButton* other : filterButtons_->buttons())
                        if (other != button)
                            other->setChecked(false);
            });
    // buttonClicked comes after the toggles, so the filter is read in its final state. Emptying
    // `family_` makes OuvrirDossier list the same folder again instead of taking it as already
    // listed.
    connect(filterButtons_, &QButtonGroup::buttonClicked, this, [this] {
        const QString family = std::exchange(family_, {});
        OuvrirDossier(family);
    });
    filterRow_->hide();
}

void LibraryBrowser::showNemaIecFilter(bool shown)
{
    filterRow_->setVisible(shown);
    noSymbol_->setText(shown ? tr("Dossier sans symbole") + "\n" + tr("et/ou filtre NEMA / IEC ") +
                                   "\n" + tr("mal positionné")
                             : tr("Dossier sans symbole"));
}

NemaIecFilter LibraryBrowser::nemaIecFilter() const
{
    // isHidden() speaks of the row itself, so the answer also holds before the window is shown.
    // Without the row nothing is filtered.
    if (filterRow_->isHidden())
        return NemaIecFilter::all;
    // The buttons are in the order they were added: NEMA, then IEC.
    if (filterButtons_->buttons().at(0)->isChecked())
        return NemaIecFilter::nema;
    if (filterButtons_->buttons().at(1)->isChecked())
        return NemaIecFilter::iec;
    return NemaIecFilter::all;
}

QString LibraryBrowser::DossierActuel() const
{
    return library_ == extraLibrary ? extraFolder_ : libraryFolder(library_, kind_);
}

void LibraryBrowser::setFolderKind(TSoft kind)
{
    kind_ = kind;
    InitLibrairies(true);
}

void LibraryBrowser::setExtraFolder(const QString& folder)
{
    extraFolder_ = folder;
    buttons_->button(extraLibrary)->show();
    showButtonTips();
}

void LibraryBrowser::showButtonTips()
{
    for (int number = 1; number <= libraryCount; ++number)
        setPlainToolTip(buttons_->button(number), TexteOuMentionVide(libraryFolder(number, kind_)));
    setPlainToolTip(buttons_->button(extraLibrary), TexteOuMentionVide(extraFolder_));
}

void LibraryBrowser::InitLibrairies(bool backToFirst)
{
    // The tips name the folders, so they are renewed even when the lists are left as they are.
    showButtonTips();
    if (backToFirst)
        openLibrary(1);
}

void LibraryBrowser::RemplirListeDossiers(int library)
{
    // Asked of the button itself, so that a window not shown yet may open the extra folder.
    const int last = !buttons_->button(extraLibrary)->isHidden() ? extraLibrary : libraryCount;
    // Library 5 exists only once setExtraFolder has shown its button; until then a saved 5 becomes
    // 4, and 0 becomes 1.
    library_ = std::clamp(library, 1, last);
    // setChecked() does not emit idClicked, so this does not lead back into openLibrary.
    buttons_->button(library_)->setChecked(true);
    family_.clear();
    families_->clear();
    files_->clear();
    noSymbol_->hide();

    QStringList folders;
    if (!DossierActuel().isEmpty())
        AjouterSousDossiers(folders, DossierActuel());
    for (const QString& folder : folders)
        families_->addEntry(fileNameOf(EnleverAntiSlashFinal(folder)), folder);
    if (folders.isEmpty()) {
        // Tells a folder that exists but has no subfolders (0) from one that is missing (ENOENT).
        const int code = QFileInfo::exists(DossierActuel()) ? 0 : ENOENT;
        // These message lines carry no path, so a click on them opens nothing.
        families_->addItems(AfficherErreurDossierBibliotheque(DossierActuel(), code));
    }
    // A message may need several lines, and rows of unequal height; folder names keep the faster
    // uniform rows.
    families_->setWordWrap(folders.isEmpty());
    families_->setUniformItemSizes(!folders.isEmpty());
    emit libraryChanged();
}

void LibraryBrowser::OuvrirDossier(const QString& path)
{
    if (path.isEmpty())
        return;
    // The listed family is not read again, yet familyChosen still follows, as its owner may want
    // to react to the click.
    if (std::exchange(family_, path) != path)
        listFiles(path);
    emit familyChosen();
}

void LibraryBrowser::listFiles(const QString& path)
{
    const QDir folder(path);
    // Left unsorted here because the next step sorts by ComparerTexte, without the extensions.
    QStringList names = folder.entryList({"*.xsy"}, QDir::Files, QDir::Unsorted);
    std::ranges::sort(names, [](const QString& a, const QString& b) {
        return ComparerTexte(SansExtension(a), SansExtension(b)) < 0;
    });
    const NemaIecFilter filter = nemaIecFilter();
    files_->clear();
    for (const QString& name : names)
        if (passesNemaIecFilter(SansExtension(name), filter))
            files_->addEntry(SansExtension(name), folder.filePath(name));
    // Also shown when the folder has symbols but the filter passes none of them.
    noSymbol_->setVisible(files_->count() == 0);
}

void LibraryBrowser::openFamilyAt(int row)
{
    // A row that no longer exists, or the -1 saved when none was current, falls back to the first.
    // In an empty list nothing gets selected, and OuvrirDossier ignores the empty path.
    families_->setCurrentRow(row >= 0 && row < families_->count() ? row : 0);
    OuvrirDossier(families_->selectedPath());
}

void LibraryBrowser::openLibrary(int number)
{
    RemplirListeDossiers(number);
    openFamilyAt(0);
}

void LibraryBrowser::select(int library, const QString& family, const QString& file)
{
    RemplirListeDossiers(library);
    // An unknown family opens the first one, and the file is then looked for there. Selecting an
    // entry emits nothing by itself, hence the explicit fileChosen.
    openFamilyAt(families_->selectEntry(family) ? families_->currentRow() : 0);
    if (files_->selectEntry(file))
        emit fileChosen(files_->selectedPath());
}

void LibraryBrowser::refresh()
{
    // Goes by names, not rows, since rows shift when folders or files come and go. fileChosen is
    // emitted again if the file is still there.
    select(library_, fileNameOf(EnleverAntiSlashFinal(family_)),
           NomFichierSansExtension(files_->selectedPath()));
}

void LibraryBrowser::restore(const DialogState& state, const QString& widthKey, int defaultWidth)
{
    // The second width only gives the splitter a proportion; stretch goes to the symbols.
    splitter_->setSizes({state.LireEntier(widthKey, defaultWidth), defaultWidth});
    RemplirListeDossiers(state.LireEntier("ida", 1));
    openFamilyAt(state.LireEntier("lbdir"));
}

void LibraryBrowser::save(DialogState& state, const QString& widthKey) const
{
    state.EcrireEntier("ida", library_);
    state.EcrireEntier("lbdir", families_->currentRow());
    state.EcrireEntier(widthKey, families_->width());
}

} // namespace quimbel
