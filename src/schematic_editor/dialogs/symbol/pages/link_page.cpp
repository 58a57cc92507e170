/*
 * Builds the list of symbols that the edited one could be linked to, with its filters, its sorting
 * and the controls for the proposed role. A change of filter goes through RemplirListeLiaison,
 * which rebuilds ListS and the visible rows together and then refreshes the dialog. Row n of the
 * list stands for ListS[n], and the hint, the selection and the copy command rely on that match.
 * The folio filter is a set that can be widened step by step around the active folio. Filters and
 * folio set are remembered from one dialog to the next.
 */
#include "schematic_editor/dialogs/symbol/pages/link_page.h"

#include "core/editor/hints/picture_hint.h"
#include "core/foundation/text/number_text.h"
#include "core/model/document/object_text.h"
#include "core/model/object/folio_set_operations.h"
#include "core/model/symbol/list/symbol_sorting.h"
#include "core/model/symbol/operations/links.h"
#include "core/render/paint_options.h"

#include <QButtonGroup>
#include <QHelpEvent>

namespace quimbel::zarvel {
namespace {

/// "-1" and "+1" need less than a standard button.
constexpr int stepButtonWidth = 36;

} // namespace

LinkPage::LinkPage(SchematicSymbolForm& shared, const Form& page) : SchematicSymbolPage(shared)
{
    const Form filters = page.column();
    filters_ = filters;
    addFolioFilters(filters.row());
    addKindFilters(filters.row());
    // On a line of its own: after the filters, it overflows a small screen.
    const Form counted = filters.row();
    counted.stretch();
    count_ = counted.label({}, Tone::muted).named("LabNb");
    list_ = page.list("LBs").transient();
    // Several rows may be chosen, since one master can receive several slaves in one go.
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setUniformItemSizes(true);
    // The filter sits on the viewport because tooltip events over the rows arrive there, with
    // positions in the coordinates that indexAt expects.
    list_->viewport()->installEventFilter(this);
    addProposal(page);

    const DialogState state = shared.dialog.state();
    state.RestaurerEtatControles(filters_);
    SetFolio_Liaison =
        LireSetFolioDialogue(state.LireTexte(folioSetKey), shared.host.activeFolio());
    // The set was remembered from an earlier dialog, so it is checked against this schematic's
    // folios before the list uses it.
    shared.schema().ListFo.VerifierSetFolio(SetFolio_Liaison);
    // Connected only after the restore, so that putting back the filters does not refill the list
    // each time. The call at the end fills it once.
    onAnyChange(filters_, [this] { RemplirListeLiaison(); });
    connect(list_, &QListWidget::itemSelectionChanged, this, shared.refresh);
    RemplirListeLiaison();
}

LinkPage::~LinkPage()
{
    DialogState state = shared_.dialog.state();
    state.SauverEtatControles(filters_);
    // Written on destruction, so the folio set is kept even after a cancel.
    state.EcrireTexte(folioSetKey, SetFolioEnTexte(SetFolio_Liaison));
}

QToolButton* LinkPage::addToggle(const Form& row, const QString& name, const QString& text,
                                 const QString& tip, bool down)
{
    QToolButton* toggle = row.add(new QToolButton, name).tip(tip);
    toggle->setText(text);
    toggle->setCheckable(true);
    toggle->setChecked(down);
    return toggle;
}

void LinkPage::addFolioFilters(const Form& row)
{
    byFolio_ = addToggle(row, "SB200", tr("Folio"), tr("Filtrer selon le folio"));
    connect(byFolio_, &QToolButton::clicked, this, [this](bool down) {
        // Folios are asked for only when the button goes down. If chooseFolios answers false,
        // nothing is refilled here.
        if (down && shared_.chooseFolios(SetFolio_Liaison))
            RemplirListeLiaison();
    });
    backward_ = row.button("SB200c", "-1", [this] { widenFolios(false); });
    backward_->setMinimumWidth(stepButtonWidth);
    row.button("CB200a", tr("Actuel"), [this] {
        // Both counters restart with the set, so the next "-1" or "+1" widens from the active
        // folio alone.
        CtrPlus = CtrMoins = 1;
        filterByFolios({shared_.host.activeFolio()});
    });
    forward_ = row.button("SB200b", "+1", [this] { widenFolios(true); });
    forward_->setMinimumWidth(stepButtonWidth);
    text_ = row.text("EditLi", {}, {.anyCharacter = true, .placeholder = tr("Texte")}).transient();
    inNameOrder_ = addToggle(row, "SB110", tr("A-Z"), tr("Trier par ordre alphabétique"), true);
    inFolioOrder_ = addToggle(row, "SB120", tr("1-9"), tr("Trier par folio"), true);
}

void LinkPage::addKindFilters(const Form& row)
{
    using enum TSpecialQH;
    byFolder_ = addToggle(row, "SB201", tr("X+M"), tr("Dossiers M & X uniquement"));
    byKind_ = addToggle(row, "SB202", tr("Spécial"), tr("Champ Spécial"));
    for (const TSpecialQH kind : {sNone, sBorne, sCable, sEntreeSortie}) {
        // The number comes from the boxes already stored, which gives CBFiltre1 to CBFiltre4.
        // Changing the order of the kinds would give a kind another one's name.
        const QString name = "CBFiltre" + QString::number(kinds_.size() + 1);
        kinds_.emplace_back(kind, row.check(name, TexteSpecialQH(kind), true).enabledBy(byKind_));
    }
}

void LinkPage::addProposal(const Form& page)
{
    const Form roles = page.row();
    role_ = roles.label().named("Lab_Mai_Esc");
    asMaster_ = roles.radio("RB_Mai", tr("Maître"));
    // A symbol that is already a slave cannot take on slaves, so this role is closed to it.
    asSlave_ = roles.radio("RB_Esc", tr("Esclave")).enabled(!draft_.IsEsclave());
    // Selecting a symbol only to copy from it must not link it.
    asMaster_->setAutoExclusive(false);
    // An exclusive set does not let its checked button be unchecked, whether the rule comes from
    // the parent widget or from a QButtonGroup. Both rules are lifted for a moment and then
    // restored, so that the page opens with no role chosen.
    if (QButtonGroup* group = asMaster_->group()) {
        group->setExclusive(false);
        asMaster_->setChecked(false);
        group->setExclusive(true);
    }
    asMaster_->setChecked(false);
    asMaster_->setAutoExclusive(true);
    roles.stretch();
    roles
        .button(
            "BitBtn11", tr("Copier"), [this] { copyFromSelection(); }, "edit-copy")
        .tip(tr("Copier depuis le symbole sélectionné"));
    master_ = page.info("La_Mai", tr("Maître:"));
    slaves_ = page.info("La_Esc", tr("Esclave:"));
    verdict_ = page.note({}).named("PanAlerte");
}

bool LinkPage::eventFilter(QObject* watched, QEvent* event)
{
    // Only tooltips are handled here; other events keep their normal course.
    if (event->type() != QEvent::ToolTip)
        return SchematicSymbolPage::eventFilter(watched, event);
    const QModelIndex line = list_->indexAt(static_cast<QHelpEvent*>(event)->pos());
    if (line.isValid()) {
        const int side = shared_.host.options().ApercuHint.ToolSym.Taille;
        showSymbolHint(*list_->viewport(), list_->visualRect(line), *ListS[line.row()],
                       {side, side}, shared_.host.previewOptions());
    }
    // The event is consumed even off the rows, so no standard tooltip appears there.
    return true;
}

void LinkPage::filterByFolios(const TSetFolio& folios)
{
    SetFolio_Liaison = folios;
    // The buttons show the step that the next click will use, so the counters must be up to date
    // before this call.
    forward_->setText('+' + QString::number(CtrPlus));
    backward_->setText('-' + QString::number(CtrMoins));
    // setChecked does not emit clicked, so the folio chooser does not open here.
    byFolio_->setChecked(true);
    RemplirListeLiaison();
}

void LinkPage::widenFolios(bool forward)
{
    const int active = shared_.host.activeFolio();
    const int count = shared_.schema().folioCount();
    // The set is extended with the current counter, which grows only afterwards.
    const TSetFolio folios = forward
                                 ? EtendreSetFolioApres(SetFolio_Liaison, active, CtrPlus, count)
                                 : EtendreSetFolioAvant(SetFolio_Liaison, active, CtrMoins);
    // Stops at the last folio, whose index is count - 1. With active 5 and count 10, CtrPlus goes
    // from 1 up to 4, then stays there because 5 + 4 is not below 9.
    if (forward && active + CtrPlus < count - 1)
        ++CtrPlus;
    // Stops at folio 0: with active 2, CtrMoins goes from 1 to 2 and stays there, as 2 - 2 is not
    // above 0.
    if (!forward && active - CtrMoins > 0)
        ++CtrMoins;
    filterByFolios(folios);
}

bool LinkPage::isCandidate(const TSymbole& symbol) const
{
    const auto isOfTickedKind = [&](const auto& kind) {
        return kind.second->isChecked() && kind.first == symbol.Divers.Special;
    };
    // A master may only gain symbols that have no link yet. An unlinked symbol may be offered
    // masters as well as unlinked ones, but never slaves. A draft that is itself a slave matches
    // nothing, which leaves the list empty.
    const bool linkable = draft_.IsMaitre() ? symbol.IsNiMaitreNiEsclave()
                                            : !draft_.IsEsclave() && !symbol.IsEsclave();
    // A filter whose button is up lets everything through. With byKind_ down and no kind ticked,
    // any_of finds nothing and the list is empty.
    return linkable && &symbol != &shared_.placed() && symbol.Nom().contains(text_->text()) &&
           (!byFolio_->isChecked() || SetFolio_Liaison.contains(symbol.Folio)) &&
           (!byFolder_->isChecked() || PathRefCroise(symbol)) &&
           (!byKind_->isChecked() || std::ranges::any_of(kinds_, isOfTickedKind));
}

void LinkPage::RemplirListeLiaison()
{
    const TSchema& schema = shared_.schema();
    // The old rows go before ListS is replaced, otherwise a row could stand for another symbol or
    // lie past the end.
    list_->clear();
    ListS = schema.ListS.select([this](const TSymbole& symbol) { return isCandidate(symbol); });
    if (inNameOrder_->isChecked())
        TrierSelonOrdre(ListS, sortByNaturalName);
    // Runs last, so with both toggles down the folio decides the main order.
    if (inFolioOrder_->isChecked())
        TrierSelonOrdre(ListS, sortByFolio);

    QStringList lines;
    for (const TSymbole* symbol : ListS)
        lines << TexteInfo_RefCroise(schema, *symbol, 1);
    list_->addItems(lines);
    count_->setText(QStringLiteral("[%1 %2]")
                        .arg(ListS.size())
                        .arg(AccorderPluriel(tr("symbole"), ListS.size())));
    // Rebuilding the list has dropped the selection, so the proposal shown in the dialog has to be
    // worked out again.
    shared_.refresh();
}

Selection<const TSymbole> LinkPage::selection() const
{
    QModelIndexList lines = list_->selectionModel()->selectedRows();
    // Qt does not promise selectedRows in row order. Sorting gives the order on screen, which also
    // fixes which symbol is front() and the order of the texts in the proposal.
    std::sort(lines.begin(), lines.end());
    Selection<const TSymbole> chosen;
    for (const QModelIndex& line : lines)
        chosen.push_back(ListS[line.row()]);
    return chosen;
}

void LinkPage::copyFromSelection()
{
    const Selection<const TSymbole> chosen = selection();
    if (chosen.size() == 1)
        return shared_.CopierInformations(*chosen.front());
    AfficherMessage(tr("Copier depuis le symbole sélectionné: \r\r") +
                    (chosen.empty() ? tr("Il faut sélectionner un symbole dans la liste.")
                                    : tr("Seul UN symbole peut être sélectionné.")));
}

} // namespace quimbel::zarvel
