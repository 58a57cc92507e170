#include "core/editor/library/library_browser.h"

#include "core/editor/library/entry_list.h"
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
#include <QHBoxLayout>
#include <QSplitter>

#include <cerrno>

namespace quimbel {

QString libraryFolder(int number)
{
    return DossierSymbolesProgramme(programProfile().symbolLibraries, number);
}

std::optional<int> libraryHolding(const QString& path)
{
    for (int number = 1; number <= libraryCount; ++number) {
        const QString folder = libraryFolder(number);
        if (!folder.isEmpty() && path.startsWith(folder, Qt::CaseInsensitive))
            return number;
    }
    return {};
}

std::optional<QString> libraryTitle(int number)
{
    const auto name = NomLibrairieAffiche(OptionDossier.ZV_Librairie, libraryFolder(number));
    if (!name)
        return {};
    return QStringLiteral("%1 ( D%2 )").arg(MajusculeInitiale(*name), QString::number(number));
}

LibraryBrowser::LibraryBrowser(QChar buttonLetter, QWidget* parent)
    : QWidget(parent), buttonRow_(new QWidget), buttons_(new QButtonGroup(this)),
      splitter_(new QSplitter), families_(new EntryList("LBDir")), files_(new EntryList("FLB"))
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
        buttons_->addButton(button, number);
        row->addWidget(button);
    }
    row->addStretch();
    connect(buttons_, &QButtonGroup::idClicked, this, &LibraryBrowser::openLibrary);
}

void LibraryBrowser::addLists()
{
    const Form symbols(new QWidget);
    noSymbol_ = symbols.banner(tr("Dossier sans symbole")).named("PanFiltre");
    noSymbol_->hide();
    symbols.add(files_, "FLB");
    splitter_->addWidget(families_);
    splitter_->addWidget(symbols);
    splitter_->setChildrenCollapsible(false);
    splitter_->setStretchFactor(1, 1);

    connect(families_, &EntryList::chosen, this, &LibraryBrowser::OuvrirDossier);
    connect(families_, &EntryList::rightClicked, this,
            [this] { RemplirListeDossiers(library_ % libraryCount + 1); });
    connect(files_, &EntryList::chosen, this, &LibraryBrowser::fileChosen);
}

void LibraryBrowser::InitLibrairies(bool backToFirst)
{
    for (int number = 1; number <= libraryCount; ++number)
        setPlainToolTip(buttons_->button(number), TexteOuMentionVide(libraryFolder(number)));
    if (backToFirst)
        openLibrary(1);
}

void LibraryBrowser::RemplirListeDossiers(int library)
{
    library_ = std::clamp(library, 1, libraryCount);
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
        const int code = QFileInfo::exists(DossierActuel()) ? 0 : ENOENT;
        families_->addItems(AfficherErreurDossierBibliotheque(DossierActuel(), code));
    }
    families_->setWordWrap(folders.isEmpty());
    families_->setUniformItemSizes(!folders.isEmpty());
    emit libraryChanged();
}

void LibraryBrowser::OuvrirDossier(const QString& path)
{
    if (path.isEmpty())
        return;
    if (std::exchange(family_, path) != path) {
        const QDir folder(path);
        QStringList names = folder.entryList({"*.xsy"}, QDir::Files, QDir::Unsorted);
        std::ranges::sort(names, [](const QString& a, const QString& b) {
            return ComparerTexte(SansExtension(a), SansExtension(b)) < 0;
        });
        files_->clear();
        for (const QString& name : names)
            files_->addEntry(SansExtension(name), folder.filePath(name));
        noSymbol_->setVisible(names.isEmpty());
    }
    emit familyChosen();
}

void LibraryBrowser::openFamilyAt(int row)
{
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
    openFamilyAt(families_->selectEntry(family) ? families_->currentRow() : 0);
    if (files_->selectEntry(file))
        emit fileChosen(files_->selectedPath());
}

void LibraryBrowser::refresh()
{
    select(library_, fileNameOf(EnleverAntiSlashFinal(family_)),
           NomFichierSansExtension(files_->selectedPath()));
}

void LibraryBrowser::restore(const DialogState& state, const QString& widthKey, int defaultWidth)
{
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
