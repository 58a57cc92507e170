/*
 * Lists the slaves of a master symbol in two groups, those placed on the schematic and those still
 * free, and previews the one under the mouse or selected. Lines carry an index into the master's
 * LRe, so the lists are refilled after a release or a sort. Releasing and sorting go through an
 * edit of the document. In placing mode, accepting the dialog starts placing the free symbol that
 * is selected, linked to this master.
 */
#include "schematic_editor/dialogs/symbol/linked_symbols_dialog.h"

#include "core/editor/panels/symbol_preview.h"
#include "core/model/document/folio_text.h"
#include "core/model/symbol/list/symbol_links.h"
#include "core/model/symbol/operations/links.h"
#include "core/model/symbol/symbol_file.h"
#include "core/model/symbol/symbol_library.h"
#include "schematic_editor/tools/placing/symbol_placing.h"

#include <QMenu>

namespace quimbel::zarvel {

namespace {

// Explains a missing file, and tells whether its folder exists in one of the library's directories
// or nowhere. "%1" stands twice in the text, and both places receive the file name.
QString missingSlaveText(const TDossierFichier& file)
{
    const std::optional<int> library = FichierSymboleTrouve(file.Dossier);
    return tr("%1: \nSymbole non trouvé dans la librairie\n\nSous dossier\n%2: \n%3\n\n"
              "Fichier\n%1: \nCe fichier n'existe pas")
        .arg(file.Fichier, file.Dossier,
             library ? tr("Existe dans le dossier D%1").arg(*library)
                     : tr("Ce sous dossier n'existe pas"));
}

} // namespace

// The master is remembered by its index in the document's ListS, so it must be one of that list's
// symbols.
TDlg133::TDlg133(QWidget* parent, SchematicHost& host, const TSymbole& master,
                 bool ModePlacerEsclave)
    : FormDialog(parent, "Dlg133", tr("Symboles liés")), host_(host),
      index_(host.document().ListS.indexOf(&master)), placing_(ModePlacerEsclave)
{
    setHelpTopic("Dlg133_SymbolesLies");
    form().info("Label4", tr("Symbole:"),
                master.Nom() + " ( " + master.Divers.Fichier.Fichier + " )");
    const Form columns = form().row();
    addLists(columns.column());
    preview_ = columns.add(new SymbolPreview(host.previewOptions()), "ImAp");
    preview_->setMinimumSize(300, 300);
    status_ = form().note({}).named("PanAp");
    // Comes last because selecting the first free line shows its entry at once, which needs both
    // the preview and the status note.
    RemplirListes();
}

void TDlg133::addLists(const Form& column)
{
    const Form placed = column.group(tr("Déja placé sur le schéma"));
    placed_ = placed.list("LB1");
    placedCount_ = placed.label().named("LabelP");
    const Form free = column.group(tr("Reste à placer ( disponible )"));
    free_ = free.list("LB2");
    freeCount_ = free.label().named("LabelL");
    twins_ = column
                 .banner(tr("Attention: Certains symboles liés sont identiques.\n"
                            "Ce qui est impossible physiquement."),
                         Tone::error)
                 .named("PanInfo");
    const Form sorting = column.row();
    sorting.button("BitBtn4", tr("Classer par folio"), [this] { sortEntries(); });
    wholeSchematic_ = sorting.check("CB1", tr("Appliquer au schéma entier"));

    watchList(placed_);
    watchList(free_);
    placed_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(placed_, &QWidget::customContextMenuRequested, this, &TDlg133::offerRelease);
    // A click settles the choice: from then on, moving the mouse over the free list no longer
    // changes the preview.
    connect(free_, &QListWidget::itemClicked, this, [this] { ChoixFait = true; });
    connect(free_, &QListWidget::itemDoubleClicked, this, &TDlg133::accept);
}

void TDlg133::watchList(QListWidget* list)
{
    list->setMouseTracking(true);
    connect(list, &QListWidget::currentItemChanged, this, [this](const QListWidgetItem* line) {
        // There is no current line when a list loses its selection.
        if (line)
            showEntry(entryOf(*line));
    });
    connect(list, &QListWidget::itemEntered, this, [this, list](const QListWidgetItem* line) {
        // Hovering over the placed list keeps previewing even after a choice, since that list is
        // not the one to choose from.
        if (list == placed_ || !ChoixFait)
            showEntry(entryOf(*line));
    });
}

const TRefCroise& TDlg133::entryOf(const QListWidgetItem& line) const
{
    // The index holds only until LRe is changed, after which the lists must be refilled before a
    // line is read again.
    return master().LRe.at(line.data(Qt::UserRole).toInt());
}

void TDlg133::RemplirListes()
{
    for (QListWidget* list : {placed_, free_}) {
        // Silences the list while it is emptied: its old lines may carry indexes that no longer
        // fit LRe after an edit.
        const QSignalBlocker quiet(list);
        list->clear();
    }
    for (int index = 0; const TRefCroise& entry : master().LRe) {
        QString text = entry.PathName();
        // A placed entry is preceded by its folio, and a free one is marked when its file cannot
        // be found.
        if (!entry.Libre)
            text.prepend(
                TexteFolio(host_.document(), entry.Esclave.Folio, TCodeFormatFolio::f_space) +
                ": ");
        else if (!findSymbolFile(text))
            text += tr(".xsy: Fichier non trouvé");
        (new QListWidgetItem(text, entry.Libre ? free_ : placed_))->setData(Qt::UserRole, index++);
    }
    // The total fills "%1" first and leaves "%2" for each count: with five entries, two of them
    // placed, the labels read "2 / 5" and "3 / 5".
    const QString share = QStringLiteral("%2 / %1").arg(master().LRe.size());
    placedCount_->setText(share.arg(placed_->count()));
    freeCount_->setText(share.arg(free_->count()));
    twins_->setVisible(HasRefCroiseIdem(master()));
    // Signals are live again here, so this also previews the first free entry, if there is one.
    free_->setCurrentRow(0);
}

void TDlg133::showEntry(const TRefCroise& entry)
{
    const std::optional<QString> path = findSymbolFile(entry.PathName());
    status_->setText(path ? tr("Symbole: ") + *path
                          : entry.Fichier.Fichier + tr(": Symbole non trouvé dans la librairie"));
    setTone(status_, path ? Tone::muted : Tone::error);
    // A file that exists may still fail to be read. The error's message then takes the place of
    // the drawing.
    try {
        path ? preview_->setSymbol(readSymbolFile(*path))
             : preview_->setMessage(missingSlaveText(entry.Fichier));
    } catch (const Error& error) {
        preview_->setMessage(error.message());
    }
}

void TDlg133::offerRelease(QPoint at)
{
    QListWidgetItem* line = placed_->itemAt(at);
    if (!line)
        return;
    placed_->setCurrentItem(line);

    QMenu menu(this);
    const QAction* keep =
        menu.addAction(tr("Supprimer la liaison [ Rendre disponible ce symbole ]"));
    menu.addAction(tr("Supprimer la liaison [ Renommer ce symbole ( --> Ex - Nom ) et le rendre "
                      "indisponible ]"));
    const QAction* chosen = menu.exec(placed_->viewport()->mapToGlobal(at));
    // The menu was closed without a choice.
    if (!chosen)
        return;

    // The edit is declared in the condition so that it lives through both branches, and it is
    // committed only if the release succeeds. The two flags are opposites: the first menu entry
    // makes the symbol available again, the second renames it and makes it unavailable.
    QString error;
    if (Edit edit(host_, tr("Supprimer la liaison"));
        LibererEsclave_Un(edit.document().ListS, edit.change(master()), entryOf(*line),
                          chosen == keep, chosen != keep, &error))
        edit.commit();
    else
        AfficherMessage(tr("Erreur dans la libération de ce symbole esclave: \r") + error);
    // Refilled after a failure too, so the lines match LRe in either case.
    RemplirListes();
}

void TDlg133::sortEntries()
{
    Edit edit(host_, tr("Classer par folio"));
    if (wholeSchematic_->isChecked())
        TrierRefCroiseDesSymboles(edit.document().ListS);
    else
        TrierRefCroiseDuSymbole(edit.document().ListS, edit.change(master()));
    // Sorting entries that are already in order commits nothing.
    edit.commitIfChanged();
    RemplirListes();
}

const TRefCroise* TDlg133::entryToPlace() const
{
    // Null when the dialog was opened just to look, or when no free line is current. A line
    // selected in the placed list does not count.
    return placing_ && free_->currentItem() ? &entryOf(*free_->currentItem()) : nullptr;
}

bool TDlg133::validate()
{
    const TRefCroise* entry = entryToPlace();
    QString searched;
    // With nothing to place, OK goes through. Otherwise the file must be present, and the refusal
    // names the path that the check wrote into searched.
    return !entry ||
           VerifierPresenceFichierSymbole(LogicielActif(), entry->PathName(), &searched) ||
           refuse(tr("Fichier non trouvé: \r\r%1\r\rVoir: Menu Options / Dossiers des symboles")
                      .arg(searched));
}

void TDlg133::apply()
{
    // Looks the file up for itself, because validate gives back only a yes or no and the placing
    // needs the path.
    const TRefCroise* entry = entryToPlace();
    const std::optional<QString> path = entry ? findSymbolFile(entry->PathName()) : std::nullopt;
    if (!path)
        return;
    // The new symbol is tied to the master by its ID and folio, and to the slot that
    // RefCroiseLibre finds for this path name.
    PlacerNewSymbole(host_, *path, host_.options().TailleSymbole,
                     TParamRefCroise::Master{.ID = master().RefCroise.ID,
                                             .Index = RefCroiseLibre(master(), entry->PathName()),
                                             .Folio = master().Folio});
}

} // namespace quimbel::zarvel
