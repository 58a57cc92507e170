/*
 * Lets the user build a set of folio indexes through ticks, a range, highlighted lines or steps
 * around the active folio. The set lives in the folio bar alone: the handlers compute a new one
 * and hand it to the bar, mostly through choose(). The bar's changed signal then runs
 * showChoice(), which redraws the ticks, the count and the summary. List rows, bar tabs and set
 * members are all the same zero-based folio index, while the range fields count from 1. validate()
 * applies the limits of the request at the end.
 */
#include "core/editor/dialogs/folio/select_folios_dialog.h"

#include "core/editor/host/editor_host.h"
#include "core/editor/panels/folio_bar.h"
#include "core/editor/panels/folio_preview_panel.h"
#include "core/foundation/program/program_profile.h"
#include "core/model/document/folio_text.h"
#include "core/model/object/folio_set_operations.h"

#include <QKeyEvent>

namespace quimbel {
namespace {

QString folioLineDetail(const FolioDocument& document, int index, TInfoDlg115 mode)
{
    // Gives nothing for a zero count, so that folio's line stays bare; a count of 3 gives " ( 3
    // symbole(s) )".
    const auto counted = [](qsizetype count, const QString& what) {
        return count > 0 ? QString(" ( %1 %2 )").arg(count).arg(what) : QString();
    };
    const TFolio& folio = document.folio(index);
    switch (mode) {
    case TInfoDlg115::m115_Taille:
        return QString(" ( %1 %2 )")
            .arg(TexteDimFormat(folio.DimFormat), TexteOrientationPage(folio.Orientation));
    case TInfoDlg115::m115_NbSymb:
        return counted(document.ListS.NombreObjet(index), tr("symbole(s)"));
    case TInfoDlg115::m115_NbSymMa:
        return counted(std::ranges::count_if(document.ListS.onFolio(index), &TSymbole::IsMaitre),
                       tr("symbole(s) maître(s)"));
    case TInfoDlg115::m115_NbTeCart:
        return counted(folio.LCartoucheTex.size(), tr("texte(s) cartouche"));
    case TInfoDlg115::m115_None:
        break;
    }
    return {};
}

// A title in the request wins; otherwise the wording follows whether one or several folios may be
// chosen.
QString selectionTitle(const FolioSelectionRequest& request)
{
    if (!request.title.isEmpty())
        return request.title;
    return request.ImposerSelectionUnSeul ? tr("Sélectionner un folio")
                                          : tr("Sélectionner des folios");
}

} // namespace

TDlg115ZV::TDlg115ZV(QWidget* parent, const EditorHost& host, const FolioSelectionRequest& request)
    : FormDialog(parent, "Dlg115ZV", selectionTitle(request)), host_(host), request_(request)
{
    setHelpTopic(programProfile().help.selectFolios);
    const Form columns = form().row();
    addList(columns.group(request.heading.isEmpty() ? tr("Folios concernés") : request.heading));
    preview_ = columns.group(tr("Aperçu")).add(new FolioPreview(host, {.minimumSize = {400, 290}}));
    addShortcuts(form().row());
    bar_ = form().add(new TBarreFolio(host), "BarreFolio");
    summary_ = form().label({}, Tone::muted).named("PanInfo");
    // The ignored horizontal policy keeps a long summary from widening the dialog.
    summary_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    const auto preview = [this](int folio) { preview_->showFolio(folio); };
    connect(list_, &QListWidget::currentRowChanged, this, preview);
    connect(bar_, &TBarreFolio::tabPressed, this, preview);
    // Connected before the first choose() below, so that the initial set can reach the ticks and
    // the summary.
    connect(bar_, &TBarreFolio::changed, this, &TDlg115ZV::showChoice);

    // Works on the dialog's own copy of the request, so the caller's set is left as it was.
    host.document().folios().VerifierSetFolio(request_.SetFolio);
    choose(request_.SetFolio);
    // The row change also loads the first preview, through the connection made above.
    list_->setCurrentRow(SetFolio().first());
    showReach();
}

void TDlg115ZV::addList(const Form& group)
{
    const FolioDocument& document = host_.document();
    list_ = group.list("CLB");
    list_->setMinimumWidth(320);
    list_->setUniformItemSizes(true);
    list_->setSelectionMode(request_.ImposerSelectionUnSeul ? QListWidget::SingleSelection
                                                            : QListWidget::ExtendedSelection);
    for (int folio = 0; folio < document.folioCount(); ++folio) {
        list_->addItem(TexteFolioPublic(document, folio) +
                       folioLineDetail(document, folio, request_.Mode));
        // A list item shows a tick box only once it has a check state. The states are set before
        // itemChanged is connected, because the handler needs the bar, which the constructor
        // creates later.
        list_->item(folio)->setCheckState(Qt::Unchecked);
    }
    list_->installEventFilter(this);
    connect(list_, &QListWidget::itemChanged, this, [this](QListWidgetItem* line) {
        // A copy is changed, not the bar's own set, so that the bar learns of the change through
        // choose().
        TSetFolio folios = SetFolio();
        if (line->checkState() == Qt::Checked)
            folios.add(list_->row(line));
        else
            folios.remove(list_->row(line));
        choose(folios);
    });
    count_ = group.label({}, Tone::muted).named("LabNb");
}

void TDlg115ZV::addShortcuts(const Form& groups)
{
    const Form selection = groups.group(tr("Sélection")).row();
    selection.button("BitBtn4", tr("Tous"), [this] { bar_->SetFolio_Tous(); });
    selection.button("BitBtn5", tr("Aucun"), [this] { choose({}); });

    const Form range = groups.group(tr("Intervalle")).row();
    const double count = host_.document().folioCount();
    from_ = range.number("SNMin", tr("De"), {.min = 1, .max = count});
    to_ = range.number("SNMax", tr("A"), {.min = 1, .max = count, .value = count});
    range.button("Button3", tr("Appliquer"), [this] { tickRange(); });
    // A range would tick several folios, so the group is disabled when only one may be chosen.
    range.widget()->setEnabled(!request_.ImposerSelectionUnSeul);

    const Form around = groups.group(tr("Actuel")).row();
    // The captions of this button and of its counterpart are left empty here because showReach()
    // writes them.
    before_ = around.button("BtnCtrMoins", {}, [this] { extendBefore(); });
    around.button("BitBtn6", tr("Actuel"), [this] { chooseVisibleFolio(); });
    after_ = around.button("BtnCtrPlus", {}, [this] { extendAfter(); });
}

// Returns a reference to the bar's set, so callers that want to change it copy it first.
const TSetFolio& TDlg115ZV::SetFolio() const
{
    return bar_->SetFolio();
}

void TDlg115ZV::choose(const TSetFolio& folios)
{
    bar_->ModifierSetFolio(folios);
}

void TDlg115ZV::showChoice()
{
    // Setting a check state emits itemChanged, whose handler would call choose() again in the
    // middle of this loop.
    const QSignalBlocker quiet(list_);
    for (int folio = 0; folio < list_->count(); ++folio)
        list_->item(folio)->setCheckState(SetFolio().contains(folio) ? Qt::Checked : Qt::Unchecked);
    count_->setText(QString("[ %1 / %2 ]").arg(SetFolio().size()).arg(list_->count()));
    summary_->setText(TexteSetFolio(host_.document(), SetFolio(), FolioSetText::Selected));
}

bool TDlg115ZV::eventFilter(QObject* watched, QEvent* event)
{
    // Waits for Shift to be released, when a range highlighted with the mouse or the arrows is
    // complete. The event still goes on to the base class.
    if (watched == list_ && event->type() == QEvent::KeyRelease &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Shift &&
        !request_.ImposerSelectionUnSeul) {
        tickHighlightedLines();
    }
    return FormDialog::eventFilter(watched, event);
}

// Only adds to the set: lines ticked earlier but not highlighted stay ticked.
void TDlg115ZV::tickHighlightedLines()
{
    TSetFolio folios = SetFolio();
    for (const QModelIndex& line : list_->selectionModel()->selectedRows())
        folios.add(line.row());
    choose(folios);
}

void TDlg115ZV::tickRange()
{
    if (!from_->ValeurValide(true) || !to_->ValeurValide(true))
        return;
    // Equal bounds pass and tick a single folio.
    if (to_->ValeurI() < from_->ValeurI()) {
        AfficherMessage(tr("Le folio Min est supérieur au folio Max."));
        return;
    }
    TSetFolio folios = SetFolio();
    // Shown numbers start at 1 and indexes at 0, so a range of 3 to 5 adds 2, 3 and 4 to what is
    // already ticked.
    for (int number = from_->ValeurI(); number <= to_->ValeurI(); ++number)
        folios.add(number - 1);
    choose(folios);
}

void TDlg115ZV::chooseVisibleFolio()
{
    choose({host_.activeFolio()});
    preview_->showFolio(host_.activeFolio());
    // Both reaches start again at the direct neighbours of the active folio.
    CtrPlus = CtrMoins = 1;
    showReach();
}

void TDlg115ZV::extendBefore()
{
    choose(EtendreSetFolioAvant(SetFolio(), host_.activeFolio(), CtrMoins));
    // Grows after use, so the counter holds the reach of the next press, and stops at the first
    // folio. With active index 5 it climbs to 5, since 5 - 4 is above 0 but 5 - 5 is not; with
    // active index 0 it stays at 1.
    if (host_.activeFolio() - CtrMoins > 0)
        ++CtrMoins;
    preview_->showFolio(SetFolio().first());
    showReach();
}

void TDlg115ZV::extendAfter()
{
    choose(EtendreSetFolioApres(SetFolio(), host_.activeFolio(), CtrPlus, list_->count()));
    // Stops at the last folio: with 10 folios and active index 7, the counter goes from 1 to 2,
    // which reaches index 9, and stays there.
    if (host_.activeFolio() + CtrPlus < list_->count() - 1)
        ++CtrPlus;
    preview_->showFolio(SetFolio().last());
    showReach();
}

// Callers run this after changing the counters, because the captions announce what the next press
// will do.
void TDlg115ZV::showReach()
{
    before_->setText(tr("Actuel - %1").arg(CtrMoins));
    after_->setText(tr("Actuel + %1").arg(CtrPlus));
}

bool TDlg115ZV::validate()
{
    // An empty set has to be refused because FolioChoisi() takes the first member.
    if (SetFolio().empty())
        return refuse(tr("Il faut sélectionner au minimum 1 folio."));
    // In a document of one folio this refuses that folio too, as it is the whole document.
    if (!request_.AutoriserSelectionDeTous && SetFolio().size() == list_->count())
        return refuse(tr("Il est impossible de sélectionner tous les folios."));
    // Single selection mode limits only the highlighting; tick boxes and the button for all folios
    // can still give several.
    if (request_.ImposerSelectionUnSeul && SetFolio().size() > 1)
        return refuse(tr("Il faut sélectionner un seul folio."));
    return true;
}

} // namespace quimbel
