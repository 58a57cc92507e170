/*
 * Runs the explorer window: a folder tree, a file list, a result list and a preview, fed by
 * buttons for the desktop, four libraries, the blocks and the pictures. A button leads to
 * openRoot, which sets the root and the kind and calls openFolder; that fills the file list and
 * has showGallery fill the preview, while openFile puts a single file there. Whether results_ is
 * hidden decides if showGallery speaks for the folder or for the search. Init makes the folder
 * model that openRoot works on, so it has to come first.
 */
#include "core/editor/tool_windows/explorer/explorer_window.h"

#include "core/editor/frame/editor_frame.h"
#include "core/editor/library/library_search_page.h"
#include "core/editor/library/placing_size.h"
#include "core/editor/library/symbol_gallery.h"
#include "core/editor/tool_windows/explorer/explorer_preview.h"
#include "core/editor/tool_windows/explorer/folder_files.h"
#include "core/editor/tool_windows/explorer/search_options_dialog.h"
#include "core/foundation/files/file_checks.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/files/symbol_libraries.h"
#include "core/foundation/options/editor_options.h"
#include "core/foundation/text/cutting.h"
#include "core/model/symbol/operations/fields.h"
#include "core/model/symbol/symbol_file.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QFileSystemModel>
#include <QScopeGuard>
#include <QSplitter>
#include <QStandardPaths>
#include <QTreeView>

namespace quimbel {

namespace {

/// The folder buttons between these are the libraries.
constexpr int desktopButton = 0;
// Leaves 1 to 4 for the libraries. The same numbers go to libraryFolder and index OldDossier, so
// moving this constant changes more than the row of buttons.
constexpr int blocksButton = 5;
constexpr int picturesButton = 6;

/// In a narrower window the tree stands above the rest.
constexpr int sideBySideWidth = 480;

// Plain text keeps a file name with markup characters literal, and the ignored width keeps a long
// path from widening the window.
QLabel* makePathLabel(const QString& name)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    label->setIndent(4);
    return label;
}

// Other kinds fall back to the wording for symbols, which suits openRoot: it searches for symbols
// under the desktop and the libraries.
QString foundCountText(TObjetZV kind, int count)
{
    const QString what = kind == TObjetZV::zvBloc    ? tr("Nombre de blocs trouvés")
                         : kind == TObjetZV::zvImage ? tr("Nombre d'images trouvées")
                                                     : tr("Nombre de symboles trouvés");
    return what + ": " + QString::number(count);
}

} // namespace

// The button handlers use files_ and preview_, which addViews creates later; that works because
// they run on a click, not here. connectViews reads those pointers at once and so must come last.
TToolExplo::TToolExplo(EditorFrame& frame, EditorOptions& options, BlockFiles blocks,
                       CommandTag setUpLibraries)
    : ToolWindow(frame, options, "ToolExplo", tr("Explorateur"), options.ToolExploVisible),
      blocks_(std::move(blocks)), TailleSymbole(options.TailleSymbole),
      folderButtons_(new QButtonGroup(this))
{
    addFolderButtons(setUpLibraries);
    addViewButtons();
    addSearchRow();
    addViews();
    connectViews();
}

TToolExplo::~TToolExplo()
{
    // Before the first Init the views hold no restored settings, so saving then would overwrite
    // the stored ones with an empty folder and default choices.
    if (!FirstShow && SauvegardeReglagesActive)
        saveState();
}

void TToolExplo::addFolderButtons(CommandTag setUpLibraries)
{
    QBoxLayout& row = addButtonRow();
    for (int number = desktopButton; number <= picturesButton; ++number) {
        const char* iconName = number == desktopButton    ? "user-desktop"
                               : number == blocksButton   ? "block-open"
                               : number == picturesButton ? "insert-image"
                                                          : "";
        // All seven buttons start with the desktop's hint; showFolderHints replaces it on 1 to 6
        // with the folder behind each one.
        QToolButton* button = addButton(row, QStringLiteral("BtnD%1").arg(number), iconName,
                                        tr("Bureau"), [this, number] { openRoot(number); });
        button->setText(QStringLiteral("D%1").arg(number));
        button->setCheckable(true);
        // The number is also the button's id in the group, by which openRoot and showFolderHints
        // find it again.
        folderButtons_->addButton(button, number);
    }
    row.addStretch();

    QAction& command = frame().commands().action(setUpLibraries);
    QToolButton* setUp = addButton(row, "SBLib", "folder-library",
                                   tr("Configuration rapide des librairies"), [this, &command] {
                                       // Taken before the command runs and compared afterwards, so
                                       // the window jumps to library 1 only if that folder has
                                       // changed; for the other libraries just the hints are
                                       // renewed.
                                       const QString first = libraryFolder(1);
                                       command.trigger();
                                       showFolderHints();
                                       if (libraryFolder(1) != first)
                                           openRoot(1);
                                   });
    setUp->setEnabled(command.isEnabled());
    // Follows the command's later changes; the line above sets only the state at the start.
    connect(&command, &QAction::enabledChanged, setUp, &QWidget::setEnabled);
}

void TToolExplo::addViewButtons()
{
    QBoxLayout& row = addButtonRow();
    addButton(row, "BtnRefresh", "view-refresh", tr("Rafraîchir"), [this] { refresh(); });
    addButton(row, "BtnZoomM", "zoom-out", tr("Zoom Moins"), [this] { preview_->zoomBy(-1); });
    addButton(row, "BtnZoomP", "zoom-in", tr("Zoom Plus"), [this] { preview_->zoomBy(1); });

    QToolButton* size =
        addButton(row, "SBTa", {}, {}, [this] { TailleSymbole = nextPlacingSize(TailleSymbole); });
    // A second handler, because the first is built before the button pointer exists. It has to run
    // after the one that advances TailleSymbole, to show the new size; Qt calls slots in the order
    // of their connection.
    connect(size, &QToolButton::clicked, this,
            [this, size] { showPlacingSize(*size, TailleSymbole); });
    showPlacingSize(*size, TailleSymbole);
    rotate_ = addButton(
        row, "BtnRot", "object-rotate-right", tr("Tourner le symbole lors de la pose"), [this] {
            // rotate_ is read through this at the time of the click, when the assignment around
            // this lambda is long done. The hint then gives 90 or 0 degrees, the angle that
            // PreparerGlisser acts on.
            rotate_->setToolTip(
                tr("Angle de rotation lors de la pose: %1°").arg(rotate_->isChecked() ? 90 : 0));
        });
    rotate_->setCheckable(true);

    row.addStretch();
    keepList_ = addButton(row, "BtnLV", "view-split-top-bottom", tr("Liste toujours visible"),
                          [this] { files_->setVisible(keepList_->isChecked()); });
    keepList_->setCheckable(true);
    addButton(row, "BtnStyle", "view-list-icons", tr("Mode d'affichage"),
              [this] { files_->setViewStyle(int(files_->viewStyle()) + 1); });
}

void TToolExplo::addSearchRow()
{
    QBoxLayout& row = addButtonRow();
    searchText_ = new QLineEdit;
    searchText_->setObjectName("EditC");
    searchText_->setPlaceholderText(tr("Rechercher"));
    row.addWidget(searchText_);
    QToolButton* start =
        addButton(row, "BitBtnC1", "edit-find", tr("Rechercher"), [this] { search(); });
    // Enter goes through the button's click, so both ways of starting share one handler.
    connect(searchText_, &QLineEdit::returnPressed, start, &QToolButton::click);
    addButton(row, "BtnOpt", "configure", tr("Options de recherche"),
              [this] { TDlg182(this, OptionExplo).run(); });
}

void TToolExplo::addViews()
{
    path_ = makePathLabel("LabHaut1");
    setTone(path_, Tone::muted);
    title_ = makePathLabel("PanFile2");
    setTone(title_, Tone::heading);
    files_ = new FolderFiles(blocks_);
    results_ = new EntryList("LBRech");
    results_->setDragEnabled(true);
    // Captions may be long paths; cutting them on the left keeps the file name in sight.
    results_->setTextElideMode(Qt::ElideLeft);
    preview_ = new ExplorerPreview(options(), blocks_);
    tree_ = new QTreeView;
    tree_->setObjectName("ShellTV");
    tree_->setHeaderHidden(true);
    tree_->setIndentation(12);

    auto* shown = new QWidget;
    auto* underTitle = new QVBoxLayout(shown);
    underTitle->setContentsMargins({});
    underTitle->setSpacing(2);
    underTitle->addWidget(title_);
    underTitle->addWidget(preview_, 1);
    // The order in which widgets are added here is relied on elsewhere: restoreState and saveState
    // address the splitter sizes by position, files first, results second, and in sides_ the tree
    // first.
    stack_ = new QSplitter(Qt::Vertical);
    stack_->addWidget(files_);
    stack_->addWidget(results_);
    stack_->addWidget(shown);
    sides_ = new QSplitter(Qt::Vertical);
    sides_->addWidget(tree_);
    sides_->addWidget(stack_);
    for (QSplitter* splitter : {stack_, sides_}) {
        splitter->setChildrenCollapsible(false);
        // Only the last part grows with the window, so the tree and the lists keep the size the
        // user gave them.
        splitter->setStretchFactor(splitter->count() - 1, 1);
    }
    results_->hide();
    body().addWidget(path_);
    body().addWidget(sides_, 1);
}

void TToolExplo::connectViews()
{
    for (EntryList* list : std::array<EntryList*, 2>{files_, results_}) {
        connect(list, &EntryList::chosen, this, &TToolExplo::openFile);
        connect(list, &EntryList::dragStarted, this, [this, list] { drag(list->selectedPath()); });
    }
    // Choosing a file of the folder ends the search view, so the next showGallery describes the
    // folder again. A choice among the results leaves their list open.
    connect(files_, &EntryList::chosen, results_, &QWidget::hide);
    connect(preview_, &ExplorerPreview::dragStarted, this, &TToolExplo::drag);
    connect(preview_, &ExplorerPreview::galleryRequested, this, &TToolExplo::showGallery);
    connect(&preview_->gallery(), &SymbolGallery::hovered, this, [this](int cell) {
        // A negative cell stands for no symbol and leaves the title as it is.
        if (cell >= 0)
            title_->setText(NomFichierSansExtension(preview_->gallery().paths()[cell]));
    });
}

/// The disk is left alone until the window is first seen.
void TToolExplo::Init()
{
    // Stands before the guard, so the hints are renewed at each call, while all that follows runs
    // once.
    showFolderHints();
    if (!std::exchange(FirstShow, false))
        return;

    folders_ = new QFileSystemModel(this);
    folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    tree_->setModel(folders_);
    // Leaves just the name column of the file system model.
    for (int column = 1; column < folders_->columnCount(); ++column)
        tree_->hideColumn(column);
    const auto openAt = [this](const QModelIndex& index) {
        if (index.isValid())
            openFolder(folders_->filePath(index));
    };
    connect(tree_, &QTreeView::clicked, this, openAt);
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, openAt](const QModelIndex& index) {
                // Lets the arrow keys open folders. The focus test passes over changes made by
                // code while the user is elsewhere, and the path test spares a second opening when
                // openRoot selects the folder it has just opened.
                if (tree_->hasFocus() && folders_->filePath(index) != folder_)
                    openAt(index);
            });
    // Last, because it may call openRoot, which needs the model and the tree to be ready.
    restoreState();
}

void TToolExplo::restoreState()
{
    const DialogState state("ToolExplo");
    const bool stacked = width() < sideBySideWidth; // The preview then needs most of the height.
    constexpr int rest = 150;
    // The numbers need not add up to the height or width: QSplitter shares out the difference
    // according to their relative weight.
    sides_->setSizes({state.LireEntier("ShellTV", stacked ? 130 : 200), 2 * rest});
    stack_->setSizes(
        {state.LireEntier("ShellLV", stacked ? 90 : 150), state.LireEntier("LBRech", 70), rest});
    preview_->gallery().setNbSymboleParLigne(state.LireEntier("NbSymLig", stacked ? 4 : 8));
    // Has to precede openRoot below, as openFolder reads this button to decide whether the file
    // list shows.
    keepList_->setChecked(state.LireBool("SheelLV"));
    files_->setViewStyle(state.LireEntier("LVs", int(FolderFiles::Style::List)));
    OptionExplo.read(state);

    const QString last = state.LireTexte("Root");
    // If the last folder lies in library 3, it becomes OldDossier[3] and openRoot(3) returns to
    // it. A folder outside the libraries, such as one of pictures, leads to library 1 instead.
    const int library = libraryHolding(last).value_or(1);
    if (libraryHolding(last))
        OldDossier[library] = last;
    // A missing library is worth a warning only once the user asks for it.
    if (QFileInfo(libraryFolder(library)).isDir())
        openRoot(library);
    else
        title_->setText(libraryFolder(library) + ": " + tr("Ce dossier est introuvable"));
    // The file is shown again only if it is still listed in the folder just opened; a deleted or
    // moved one is passed over without a message.
    if (const QString shown = state.LireTexte("Aperçu"); files_->paths().contains(shown))
        openFile(shown);
}

void TToolExplo::saveState() const
{
    DialogState state("ToolExplo");
    // A hidden list has size 0 in its splitter. Skipping it keeps the size stored earlier, so the
    // list does not come back with no height.
    const auto keepSize = [&state](const QString& key, int size) {
        if (size > 0)
            state.EcrireEntier(key, size);
    };
    keepSize("ShellTV", sides_->sizes()[0]);
    keepSize("ShellLV", stack_->sizes()[0]);
    keepSize("LBRech", stack_->sizes()[1]);
    state.EcrireEntier("NbSymLig", preview_->gallery().NbSymboleParLigne());
    state.EcrireBool("SheelLV", keepList_->isChecked());
    state.EcrireEntier("LVs", int(files_->viewStyle()));
    state.EcrireTexte("Root", folder_);
    state.EcrireTexte("Aperçu", preview_->shownFile());
    OptionExplo.write(state);
}

void TToolExplo::ChangerCouleur()
{
    ToolWindow::ChangerCouleur();
    preview_->ChangerCouleur();
}

void TToolExplo::resizeEvent(QResizeEvent* event)
{
    ToolWindow::resizeEvent(event);
    sides_->setOrientation(width() < sideBySideWidth ? Qt::Vertical : Qt::Horizontal);
}

QString TToolExplo::folderOfButton(int button) const
{
    switch (button) {
    case desktopButton: {
        const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        // Falls back to the home folder where the system has no desktop folder.
        return AjouterSeparateurChemin(QFileInfo(desktop).isDir() ? desktop : QDir::homePath());
    }
    case blocksButton:
        // Read through the pointer at each call, so a changed setting counts from the next use on.
        return *blocks_.folder;
    case picturesButton:
        return OptionDossier.ZV_Image;
    default:
        return libraryFolder(button);
    }
}

void TToolExplo::showFolderHints()
{
    // Starts at 1, as the desktop button keeps the hint it was made with.
    for (int button = desktopButton + 1; button <= picturesButton; ++button)
        setPlainToolTip(folderButtons_->button(button), TexteOuMentionVide(folderOfButton(button)));
}

void TToolExplo::openRoot(int button)
{
    const QString root = folderOfButton(button);
    results_->hide();
    // Leaves before the root, the kind and the checked button are set here, so a missing folder
    // does not replace the current root_.
    if (!VerifierDossierExiste(root)) {
        title_->setText(root + ": " + tr("Ce dossier est introuvable"));
        return;
    }
    const bool isLibrary = button > desktopButton && button < blocksButton;
    // Must be set before openFolder, which stores the folder in OldDossier for a positive number;
    // -1 keeps the desktop, blocks and pictures out of it.
    IndexD1D4 = isLibrary ? button : -1;
    TypeDossierSelectionne = button == blocksButton     ? TObjetZV::zvBloc
                             : button == picturesButton ? TObjetZV::zvImage
                                                        : TObjetZV::zvSymbole;
    folderButtons_->button(button)->setChecked(true);
    root_ = root;
    tree_->setRootIndex(folders_->setRootPath(root));

    // A library reopens where it was left, if that folder still exists, or else at the first of
    // its subfolders. Without subfolders, and for the other buttons, choices stays empty and
    // value() gives the root itself.
    QStringList choices;
    if (isLibrary && QFileInfo(OldDossier[button]).isDir())
        choices << OldDossier[button];
    else if (isLibrary)
        AjouterSousDossiers(choices, root);
    openFolder(EnleverAntiSlashFinal(choices.value(0, root)));
    // Comes after openFolder, which sets folder_; the handler in Init then sees an equal path and
    // does not open it twice.
    tree_->setCurrentIndex(folders_->index(folder_));
}

void TToolExplo::openFolder(const QString& folder)
{
    folder_ = folder;
    if (IndexD1D4 > 0)
        OldDossier[IndexD1D4] = folder;
    // Hidden before showGallery is called below, which would otherwise describe the old search
    // results.
    results_->hide();
    files_->open(folder);

    const bool symbols = files_->TypeDuDossier() == TObjetZV::zvSymbole;
    // The gallery already shows the symbols, so their list appears only on request; blocks and
    // pictures have no gallery and need the list.
    files_->setVisible(!symbols || keepList_->isChecked());
    showGallery();
    // These messages replace the gallery page that showGallery has just put up, so they must
    // follow it.
    if (files_->count() == 0)
        preview_->AfficherDossierVide(folder);
    else if (!symbols)
        preview_->AfficherInviteSelection();
}

void TToolExplo::showGallery()
{
    // isHidden, not isVisible: the latter is also false while the whole window is out of sight,
    // though the list itself was not hidden.
    if (!results_->isHidden()) {
        title_->setText(foundCountText(TypeDossierSelectionne, results_->count()));
        preview_->showGallery(results_->paths());
        return;
    }
    const int count = files_->entryCount();
    title_->setText(fileNameOf(folder_) + (count > 0 ? QStringLiteral(" [ %1 ]").arg(count) : ""));
    path_->setText(CheminCourtDossier(folder_));
    setPlainToolTip(path_, folder_);
    // The gallery draws symbols alone, so a folder of mixed files loses its blocks and pictures
    // here, though the list keeps them.
    QStringList symbols = files_->paths();
    symbols.removeIf(
        [this](const QString& path) { return kindOfFile(path, blocks_) != TObjetZV::zvSymbole; });
    preview_->showGallery(symbols);
}

void TToolExplo::openFile(const QString& path)
{
    title_->setText(fileNameOf(path));
    path_->setText(CheminCourtDossier(path));
    setPlainToolTip(path_, path);
    preview_->showFile(path);
}

void TToolExplo::refresh()
{
    // Remembered first, because openFolder switches the preview to another page and so empties
    // shownFile.
    const QString shown = preview_->shownFile();
    if (!folder_.isEmpty())
        openFolder(folder_);
    if (!shown.isEmpty())
        openFile(shown);
}

void TToolExplo::search()
{
    // Takes a copy of the options, so one set of choices holds for the whole search.
    const ExplorerSearch wanted{root_, TypeDossierSelectionne, searchText_->text(), OptionExplo,
                                blocks_};
    if (!isSearchable(wanted.text))
        return;
    results_->clear();
    QStringList candidates;
    if (!root_.isEmpty()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Restores the cursor at the end of this block, also if an exception leaves it, and before
        // the message box below can open.
        const auto ended = qScopeGuard(QApplication::restoreOverrideCursor);
        candidates = wanted.candidates();
        for (const QString& path : candidates) {
            if (wanted.matches(path))
                results_->addEntry(wanted.captionOf(path), path);
        }
    }

    // Shown before showGallery, which takes the results and their count only while this list is
    // not hidden.
    results_->show();
    showGallery();
    if (results_->count() == 0) {
        preview_->AfficherAucunResultat(wanted.text, root_);
    } else if (wanted.kind != TObjetZV::zvSymbole) {
        results_->setCurrentRow(0);
        // Blocks and pictures have no gallery, so the first hit is previewed. Calling showFile
        // rather than openFile keeps the number of hits in the title.
        preview_->showFile(results_->selectedPath());
    }
    // The box appears when there was no file of the kind to look through; files without a match
    // give just the message in the preview.
    if (candidates.isEmpty()) {
        AfficherMessage(wanted.text + ": " + tr("Aucun résultat pour cette recherche") + "\r( " +
                            tr("Dossier de recherche") + ": " + root_ + " )",
                        MessageKind::Information);
    }
}

std::optional<DraggedItem> TToolExplo::PreparerGlisser(const QString& path) const
{
    DraggedItem item{
        .Objet = kindOfFile(path, blocks_), .Fichier = path, .origin = DragOrigin::explorer};
    // Anything but a symbol travels as its path alone; a symbol is read now, since size and
    // rotation are applied to the copy being dragged and not to its file.
    if (item.Objet != TObjetZV::zvSymbole)
        return item;
    try {
        item.Symbole = readSymbolFile(path);
    } catch (const Error&) {
        // An unreadable symbol gives no item, and drag then does nothing.
        return {};
    }
    applyPlacingSize(item.Symbole, TailleSymbole);
    if (rotate_->isChecked()) {
        // Turned about its own origin, after the size is applied and before the fields are placed,
        // so they are laid out for the turned symbol.
        item.Symbole.Tourner(item.Symbole.Origine, 90);
        PlacerChampSousChamp1(item.Symbole, false);
    }
    return item;
}

void TToolExplo::drag(const QString& path)
{
    // Needs an active document as well as an item; without either, the gesture ends with no
    // message.
    if (auto item = PreparerGlisser(path); item && DocumentActif())
        dragItem(*this, std::move(*item));
}

} // namespace quimbel
