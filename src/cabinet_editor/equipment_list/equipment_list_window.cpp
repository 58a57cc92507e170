/*
 * Shows the cabinet's equipment list as two lists, what is to place and what is placed, and lets
 * the user search the drawing for placed symbols. rebuild filters the document's entries into two
 * tables of positions, LAPlacer and LEnPlace, and showLists turns them into lines in the same
 * order. A row number is therefore an index into one of these tables, and the table gives the
 * position in ListMkli. The cabinet is fetched again through host or Arm at each use, and both
 * give null when there is none to work on, so results must be tested. Init brings lists and
 * buttons up to date.
 */
#include "cabinet_editor/equipment_list/equipment_list_window.h"

#include "cabinet_editor/options/options.h"
#include "cabinet_editor/window/cabinet_host.h"
#include "core/editor/marks/blinking_marks.h"
#include "core/editor/tool_windows/row_view.h"
#include "core/editor/window/folio_window.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"
#include "core/model/cabinet/cabinet.h"
#include "core/widgets/dialog/dialog_state.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QToolButton>

#include <algorithm>

namespace quimbel::mokran {

namespace {

const QString settingsSection = "ToolListe";
constexpr int defaultSplitter = 72;
// rebuild sorts for this value alone; with any other the entries keep the order of the document.
constexpr int sortByTag = 1;
constexpr int sortAsListed = 3;

QLabel* titlePanel(const QString& name, const QString& text)
{
    auto* title = new QLabel(text);
    title->setObjectName(name);
    title->setFrameShape(QFrame::StyledPanel);
    return title;
}

QWidget* listPanel(QLabel* title, RowView* list)
{
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(title);
    layout->addWidget(list);
    return panel;
}

// Created hidden, because both alerts appear only when search mode or a failed search calls for
// them.
QLabel* alertPanel(const QString& name, const QString& text)
{
    auto* panel = new QLabel(text);
    panel->setObjectName(name);
    panel->setStyleSheet("background: rgb(255, 0, 0); color: white; font-weight: bold;");
    panel->hide();
    return panel;
}

} // namespace

TToolListe::TToolListe(EditorFrame& frame, TOption& options)
    : ToolWindow(frame, options, "ToolListe", tr("Liste du matériel importé"),
                 options.ToolListeVisible),
      options_(options)
{
    // The buttons come first because rebuild reads filter_, and a change of the filter text can
    // trigger it as soon as the connection below exists.
    addButtons();
    // The starting text is given before the signal is connected, so setting it does not call
    // rebuild while the lists do not exist yet.
    filterText_ = new QLineEdit("A1");
    filterText_->setObjectName("EditL");
    filterText_->hide();
    body().addWidget(filterText_);
    connect(filterText_, &QLineEdit::textChanged, this, [this] { rebuild(); });
    searchPanel_ = alertPanel("PanRech", tr("Mode Recherche"));
    body().addWidget(searchPanel_);
    addLists();
    remaining_ = new QLabel;
    remaining_->setObjectName("PanInfo");
    body().addWidget(remaining_);
    notFound_ = alertPanel("PanErreur", tr("Erreur"));
    body().addWidget(notFound_);

    const DialogState settings(settingsSection);
    // The stored number is forced into the range of TModeVue, so a damaged setting still gives a
    // valid mode: 7 becomes 2, and -1 becomes 0.
    ModeVue = TModeVue(std::clamp(settings.LireEntier("Vue", int(TModeVue::mvLBTV)), 0, 2));
    const int upper = settings.LireEntier("Splitter", defaultSplitter);
    // The lower list gets three times the share of the upper one: the default of 72 gives 72 and
    // 216.
    splitter_->setSizes({upper, upper * 3});
    showViewMode();
    // Comes last because it fills the lists and switches buttons and labels that must all exist.
    // Called from the constructor, it runs this class's own Init.
    Init();
}

TToolListe::~TToolListe()
{
    DialogState settings(settingsSection);
    // The mode is stored as its number, so reordering TModeVue would change the meaning of
    // settings already saved.
    settings.EcrireEntier("Vue", int(ModeVue));
    settings.EcrireEntier("Splitter", splitter_->sizes().value(0));
    settings.save();
}

void TToolListe::addButtons()
{
    QBoxLayout& row = addButtonRow();
    open_ = addButton(row, "SBMkli", "document-open", tr("Ouvrir un fichier Liste du matériel"),
                      [this] { SBMkliClick(); });
    byLocation_ = addButton(row, "SBTri2", "view-sort", tr("Trier par localisation"), [this] {
        CodeDeTri = sortAsListed;
        showLists();
    });
    byTag_ = addButton(row, "SBTri1", "sort-name", tr("Trier par ordre alphabétique"), [this] {
        CodeDeTri = sortByTag;
        showLists();
    });
    search_ = addButton(row, "SBRech", "edit-find", tr("Activer le mode Recherche"),
                        [this] { setSearchMode(search_->isChecked()); });
    search_->setCheckable(true);
    stopSearch_ =
        addButton(row, "SBRechNul", "edit-clear", tr("Désélectionner les symboles"), [this] {
            // The marks belong to the folio window, not to this one, so there is nothing to clear
            // when no document is active.
            if (FolioWindow* window = DocumentActif())
                window->extension<TListCligno>().EffacerObjetCligno();
            notFound_->hide();
        });
    view_ = addButton(row, "SBVue", "view-split-top-bottom", tr("Changer la vue"), [this] {
        // Steps through the three modes in enum order: from both lists (1) to the lower one alone
        // (2), then the upper one alone (0), then both again.
        ModeVue = TModeVue((int(ModeVue) + 1) % 3);
        showViewMode();
    });
    filter_ = addButton(row, "SBFiltre", "view-filter", tr("Filtrer par localisation"), [this] {
        // Showing or hiding the text field does not change its text, so textChanged stays silent
        // and the lists have to be rebuilt explicitly.
        filterText_->setVisible(filter_->isChecked());
        rebuild();
    });
    filter_->setCheckable(true);
    place_ = addButton(row, "SBPlacer", "mk-rail", tr("Placer les vues sélectionnées"),
                       [this] { SBPlacerClick(); });
    delete_ = addButton(row, "SBSupprimer", "edit-delete", tr("Supprimer les vues sélectionnées"),
                        [this] { SBSupprimerClick(); });
    add_ = addButton(row, "SBAjouter", "list-add", tr("Ajouter un symbole à placer"),
                     [this] { SBAjouterClick(); });
    row.addStretch();
}

void TToolListe::addLists()
{
    toPlace_ = new RowView("LBToolListeAPlacer", tr("Liste du matériel importé"));
    // Several lines can be selected here, which the buttons for placing and deleting rely on;
    // deleteOne accepts just one.
    toPlace_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    toPlace_->setDragEnabled(true);
    // Claims the Delete key for the list, which then reports it through ownKeyPressed; the loop at
    // the end connects that signal of both lists to deleteOne.
    toPlace_->ownKeys = {Qt::Key_Delete};
    placed_ = new RowView("LBEnPlace", {});
    placed_->ownKeys = {Qt::Key_Delete};
    upperTitle_ = titlePanel("PanTitreHaut", tr("Vues armoires à placer"));
    lowerTitle_ = titlePanel("PanTitreBas", tr("Vues armoires déjà placées"));
    upperPanel_ = listPanel(upperTitle_, toPlace_);
    lowerPanel_ = listPanel(lowerTitle_, placed_);
    splitter_ = new QSplitter(Qt::Vertical);
    splitter_->setObjectName("Splitter");
    splitter_->addWidget(upperPanel_);
    splitter_->addWidget(lowerPanel_);
    // The stretch factor gives the lists the height left over by the panels around them.
    body().addWidget(splitter_, 1);

    toPlace_->pictureHint = [this](const QModelIndex& index, const QRect& area) {
        return paintHint(index, area);
    };
    connect(toPlace_, &RowView::buttonPressed, this, &TToolListe::pressToPlace);
    connect(toPlace_, &RowView::dragStarted, this, &TToolListe::dragEntry);
    connect(toPlace_, &RowView::doubleClicked, this, [this] {
        if (ModeRecherche)
            AfficherMessage(tr("Le mode recherche ne fonctionne que\r"
                               "sur les symboles vue armoire déjà placés."),
                            MessageKind::Information);
    });
    connect(placed_, &RowView::buttonPressed, this, &TToolListe::pressPlaced);
    connect(placed_, &RowView::doubleClicked, this, &TToolListe::doubleClickPlaced);
    for (RowView* list : {toPlace_, placed_})
        connect(list, &RowView::ownKeyPressed, this, [this] { deleteOne(); });
}

CabinetHost* TToolListe::host() const
{
    // Not `idleDocument`: a list sent by the schematic is imported whether this window shows or
    // not.
    FolioWindow* window = DocumentActif();
    // Gives null in three cases: no active window, an edit still running in its history, or a
    // window that is not a cabinet. Actions that start with this test therefore cannot begin
    // inside another edit.
    return window && !window->history().isEditing() ? dynamic_cast<CabinetHost*>(window) : nullptr;
}

const TArmoire* TToolListe::Arm() const
{
    const CabinetHost* cabinet = host();
    return cabinet ? &cabinet->document() : nullptr;
}

void TToolListe::Init()
{
    // Must run first, because the state of the search button below depends on whether the two
    // tables hold anything.
    rebuild();
    const bool bound = Arm() != nullptr;
    open_->setEnabled(bound);
    view_->setEnabled(bound);
    search_->setEnabled(bound && (!LAPlacer.empty() || !LEnPlace.empty()));
    stopSearch_->setEnabled(bound && ModeRecherche);
    searchPanel_->setVisible(ModeRecherche);
}

// Call this after anything that changes the entries, their placed state or the filter, since the
// tables hold positions that go stale. With four entries of which 1 and 3 are placed, LAPlacer
// becomes {0, 2} and LEnPlace {1, 3}, so row 1 of the upper list stands for entry 2.
void TToolListe::rebuild()
{
    // Cleared even without a cabinet, so that no position from a previous document survives.
    LAPlacer.clear();
    LEnPlace.clear();
    if (const TArmoire* cabinet = Arm()) {
        const TListMkli& list = cabinet->ListMkli;
        for (int index = 0; index < list.size(); ++index) {
            if (!list[index].LocalisationDansFiltre(filter_->isChecked(), filterText_->text()))
                continue;
            (list[index].EnPlace ? LEnPlace : LAPlacer).push_back(index);
        }
        if (CodeDeTri == sortByTag) {
            const auto byTag = [&list](int a, int b) { return tagComesFirst(list[a], list[b]); };
            // A stable sort keeps entries that compare equal in document order, so they do not
            // change places from one rebuild to the next.
            std::ranges::stable_sort(LAPlacer, byTag);
            std::ranges::stable_sort(LEnPlace, byTag);
        }
    }
    showLists();
}

// Lines are made in exactly the order of the tables. Sorting or filtering the lines here instead
// would break the link from a row to its entry.
void TToolListe::showLists()
{
    const TArmoire* cabinet = Arm();
    const auto rowsOf = [cabinet](const std::vector<int>& entries) {
        std::vector<Row> rows;
        for (const int index : entries)
            rows.push_back({cabinet->ListMkli[index].TexteInfo(1)});
        return rows;
    };
    toPlace_->setRows(cabinet ? rowsOf(LAPlacer) : std::vector<Row>());
    placed_->setRows(cabinet ? rowsOf(LEnPlace) : std::vector<Row>());
    showTitles();
    enableButtons();
}

void TToolListe::showTitles()
{
    const TArmoire* cabinet = Arm();
    // Without a cabinet the counters are removed, so the titles do not keep the numbers of the
    // last document.
    if (!cabinet) {
        remaining_->clear();
        upperTitle_->setText(tr("Vues armoires à placer"));
        lowerTitle_->setText(tr("Vues armoires déjà placées"));
        return;
    }
    remaining_->setText(tr("Reste à placer: ") + QString::number(LAPlacer.size()) + " / " +
                        QString::number(cabinet->ListMkli.size()));
    upperTitle_->setText(tr("Vues armoires à placer") + " [ " + QString::number(LAPlacer.size()) +
                         " ]");
    lowerTitle_->setText(tr("Vues armoires déjà placées") + " [ " +
                         QString::number(LEnPlace.size()) + " ]");
}

void TToolListe::enableButtons()
{
    const TArmoire* cabinet = Arm();
    // These buttons need at least two entries, whereas adding needs only a cabinet, because it can
    // start an empty list.
    const bool several = cabinet && cabinet->ListMkli.size() >= 2;
    for (QToolButton* button : {byTag_, byLocation_, filter_, place_, delete_})
        button->setEnabled(several);
    add_->setEnabled(cabinet != nullptr);
}

void TToolListe::showViewMode()
{
    // Each panel is hidden in one mode only, so mvLBTV shows both.
    upperPanel_->setVisible(ModeVue != TModeVue::mbTV);
    lowerPanel_->setVisible(ModeVue != TModeVue::mvLB);
}

const TMkli* TToolListe::toPlaceAt(int row) const
{
    const TArmoire* cabinet = Arm();
    // An invalid model index has row -1 and ends here as null, so callers can pass on whatever the
    // view gives them. The pointer returned leads into the document's list and must not be kept
    // across a change to it.
    if (!cabinet || row < 0 || row >= int(LAPlacer.size()))
        return nullptr;
    return &cabinet->ListMkli[LAPlacer[row]];
}

const TMkli* TToolListe::placedAt(int row) const
{
    const TArmoire* cabinet = Arm();
    if (!cabinet || row < 0 || row >= int(LEnPlace.size()))
        return nullptr;
    return &cabinet->ListMkli[LEnPlace[row]];
}

std::vector<int> TToolListe::selectedToPlace() const
{
    std::vector<int> rows;
    for (const QModelIndex& index : toPlace_->selectionModel()->selectedRows()) {
        if (toPlaceAt(index.row()))
            rows.push_back(index.row());
    }
    // The selection model does not promise screen order, so the rows are sorted before they are
    // translated. With LAPlacer {4, 0, 7, 2} and rows 3 and 1 selected, the result is {0, 2}:
    // positions in the document, not rows.
    std::ranges::sort(rows);
    std::vector<int> entries;
    for (const int row : rows)
        entries.push_back(LAPlacer[row]);
    return entries;
}

void TToolListe::setSearchMode(bool on)
{
    ModeRecherche = on;
    searchPanel_->setVisible(on);
    stopSearch_->setEnabled(on);
    // Leaving search mode also removes its traces, the marks on the drawing and the not-found
    // panel. Entering it leaves them alone.
    if (!on) {
        if (FolioWindow* window = DocumentActif())
            window->extension<TListCligno>().EffacerObjetCligno();
        notFound_->hide();
    }
}

void TToolListe::pressPlaced(const QModelIndex& index, Qt::MouseButton button)
{
    const TMkli* entry = placedAt(index.row());
    FolioWindow* window = DocumentActif();
    // Outside search mode a click in the placed list only selects. An entry found by placedAt also
    // proves that Arm is not null, which the next statement relies on.
    if (!ModeRecherche || !entry || !window)
        return;
    const TSymbole* symbol = Arm()->ListS.NomExiste_Sym(entry->Champ.T1);
    // The tag T1 links the entry to a symbol of the drawing. If none bears it, the panel says so
    // and existing marks stay as they are.
    if (!symbol) {
        notFound_->setText(entry->Champ.T1 + ": " + tr("Non trouvé"));
        notFound_->show();
        return;
    }
    notFound_->hide();
    TListCligno& marks = window->extension<TListCligno>();
    // The left button brings the symbol into view and marks it, and the right button takes its
    // mark away, so several symbols can be marked one after another.
    if (button == Qt::LeftButton) {
        window->showPoint(symbol->Folio, symbol->Centre());
        marks.AjouterSymbole(*symbol);
    } else if (button == Qt::RightButton) {
        marks.EnleverSymbole(*symbol);
    }
}

void TToolListe::doubleClickPlaced()
{
    const QModelIndex index = placed_->currentIndex();
    const TMkli* entry = placedAt(index.row());
    if (!entry)
        return;
    // Does nothing outside search mode, but the check below still runs, so a double click reports
    // a missing symbol in either mode.
    pressPlaced(index, Qt::LeftButton);
    if (!Arm()->ListS.NomExiste(entry->Champ.T1))
        AfficherMessage(entry->Champ.T1 + ": " + tr("Ce symbole est introuvable sur l'armoire") +
                            ".",
                        MessageKind::Information);
}

} // namespace quimbel::mokran
