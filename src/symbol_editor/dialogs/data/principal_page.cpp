/*
 * Builds the page for the display boxes, the special kind and the pin technology, and writes the
 * choices into a symbol. The kind comes from one of two sides, a set of radio buttons or a combo,
 * and the checked side decides which one is enabled and read. The display boxes are bound to the
 * draft, while kind and technology stay in their controls until write reads them. A change of side
 * or kind calls the shared refresh, and follow then updates the page.
 */
#include "symbol_editor/dialogs/data/principal_page.h"

#include "core/model/symbol/operations/netlist.h"
#include "core/model/symbol/operations/pins.h"
#include "core/model/symbol/parts/pin_list.h"

#include <QComboBox>
#include <QRadioButton>

namespace quimbel::plenor {

namespace {

/// The kinds that the schematic editor gives a meaning to, in the order of their buttons.
constexpr std::array zarvelKinds{TSpecialQH::sNone, TSpecialQH::sBorne, TSpecialQH::sCable,
                                 TSpecialQH::sVueArmoire, TSpecialQH::sEntreeSortie};
// The combo lists the kinds by value from 0 up to this one, so an entry's index is also its
// TSpecialQH value.
constexpr int lastSimulationKind = int(TSpecialQH::sCable);

/// What a kind does in the other programs, in four lines.
QStringList kindExplanation(TSpecialQH kind)
{
    // A kind without a text, sNone included, gives an empty list, and showInformation then hides
    // the panel.
    switch (kind) {
    case TSpecialQH::sBorne:
        return {QObject::tr("Toutes les broches du"), QObject::tr("symbole sont considérées"),
                QObject::tr("reliées pour les équi-"), QObject::tr("potentiels dans Zarvel.")};
    case TSpecialQH::sCable:
        return {QObject::tr("Permet une extraction"), QObject::tr("automatique de ce symbole,"),
                QObject::tr("pour la génération du carnet"),
                QObject::tr("de câbles, dans Zarvel.")};
    case TSpecialQH::sVueArmoire:
        return {QObject::tr("Permet une utilisation"), QObject::tr("de ce symbole dans "),
                QObject::tr("le logiciel Mokran"), QObject::tr("( Vue Armoire ).")};
    case TSpecialQH::sEntreeSortie:
        return {QObject::tr("Permet une extraction"), QObject::tr("automatique de ce symbole"),
                QObject::tr("pour la génération de fichiers"), QObject::tr("E/S, dans Zarvel.")};
    default:
        return {};
    }
}

} // namespace

PrincipalPage::PrincipalPage(SymbolForm& shared, const Form& page) : SymbolPage(shared)
{
    addDisplay(page.group(tr("Affichage")));
    addKinds(page.group(tr("Spécial")));
    addTechnology(page.group(tr("Technologie")));
    addInformation(page);
    // Comes last because it uses the controls that the four calls above create.
    showInformation();
}

void PrincipalPage::addDisplay(const Form& group)
{
    TDivers& data = draft_.Divers;
    group.check("CB1", tr("Afficher les numéros")).bind(data.AfficherNumeroBroche);
    group.check("CB2", tr("Afficher les noms")).bind(data.AfficherNomBroche);
    group.check("CB3", tr("Afficher les broches d'alimentation")).bind(data.AfficherBrocheAlim);
}

void PrincipalPage::addKinds(const Form& group)
{
    const TSpecialQH own = draft_.Divers.Special;
    // A kind can belong to both sides: for sCable the button is checked and the combo shows its
    // last entry, but the Zarvel side is the one selected.
    const bool zarvelKind = std::ranges::find(zarvelKinds, own) != zarvelKinds.end();
    const Form columns = group.row();
    const Form zarvel = columns.column();
    forZarvel_ = zarvel.radio("RBZV", tr("Pour Zarvel"));
    const Form simulation = columns.column();
    forSimulation_ = simulation.radio("RBQH", tr("Pour Lurvex / Sorvig"));
    // Separates the kinds from the side button above them, so that picking a kind does not uncheck
    // the side.
    zarvel.newRadioSet();
    for (int number = 1; const TSpecialQH kind : zarvelKinds) {
        QRadioButton* button =
            zarvel.indented().radio("RBZV" + QString::number(number++), TexteSpecialQH(kind));
        // Checked before it is connected, so setting the initial state does not call refresh.
        button->setChecked(kind == own);
        kinds_.emplace_back(kind, button);
        connect(button, &QRadioButton::toggled, this, [this] { shared_.refresh(); });
    }
    QStringList texts;
    for (int kind = 0; kind <= lastSimulationKind; ++kind)
        texts << TexteSpecialQH(TSpecialQH(kind));
    simulationKinds_ = simulation.combo("CBoxQH", {}, texts);
    // A kind beyond the combo's last entry selects nothing, which chosenKind reports as no choice,
    // so the symbol keeps it.
    simulationKinds_->setCurrentIndex(int(own) <= lastSimulationKind ? int(own) : -1);
    simulation.stretch();
    (zarvelKind ? forZarvel_ : forSimulation_)->setChecked(true);
    for (QRadioButton* side : {forZarvel_, forSimulation_})
        connect(side, &QRadioButton::toggled, this, [this] { shared_.refresh(); });
}

void PrincipalPage::addTechnology(const Form& group)
{
    const Form row = group.row();
    row.newRadioSet();
    const TTypeBrocheT own = draft_.HasBroche() ? Technologie(draft_) : TTypeBrocheT::tNone;
    const std::pair<TTypeBrocheT, const char*> choices[] = {
        {TTypeBrocheT::tNone, "RB10"}, {TTypeBrocheT::cmos, "RB20"}, {TTypeBrocheT::ttl, "RB30"}};
    for (const auto& [technology, name] : choices) {
        const QString caption =
            technology == TTypeBrocheT::tNone ? tr("Aucune") : TexteTechnologie(technology);
        QRadioButton* button = row.radio(name, caption);
        // Without pins, or with a technology that has no button here, none is checked and write
        // leaves the pins alone.
        button->setChecked(draft_.HasBroche() && technology == own);
        technologies_.emplace_back(technology, button);
    }
    row.stretch();
}

void PrincipalPage::addInformation(const Form& page)
{
    const Form panel = page.group({});
    information_ = panel;
    informationTitle_ = panel.label({}, Tone::heading).named("Label21");
    for (int index = 0; index < std::ssize(informationLines_); ++index)
        informationLines_[index] =
            panel.label({}, Tone::warning).named("Label" + QString::number(22 + index));
}

std::optional<TSpecialQH> PrincipalPage::chosenKind() const
{
    if (forSimulation_->isChecked()) {
        // No entry chosen keeps the kind the symbol has.
        if (simulationKinds_->currentIndex() < 0)
            return std::nullopt;
        return TSpecialQH(simulationKinds_->currentIndex());
    }
    // No button is checked when the symbol's kind is not in this list and the user has only
    // switched sides; the result is then empty and the kind is kept.
    for (const auto& [kind, button] : kinds_) {
        if (button->isChecked())
            return kind;
    }
    return std::nullopt;
}

void PrincipalPage::showInformation()
{
    for (const auto& [kind, button] : kinds_)
        button->setEnabled(forZarvel_->isChecked());
    simulationKinds_->setEnabled(forSimulation_->isChecked());

    const auto chosen =
        std::ranges::find_if(kinds_, [](const auto& entry) { return entry.second->isChecked(); });
    // A kind button stays checked while the other side is selected, so the side has to be tested
    // too.
    const QStringList lines = forZarvel_->isChecked() && chosen != kinds_.end()
                                  ? kindExplanation(chosen->first)
                                  : QStringList();
    information_->setVisible(!lines.isEmpty());
    if (lines.isEmpty())
        return;
    // chosen can be dereferenced here: the lines are only filled when a checked button was found.
    informationTitle_->setText(chosen->second->text() + ": ");
    for (int index = 0; index < std::ssize(informationLines_); ++index)
        informationLines_[index]->setText(lines.value(index));
}

void PrincipalPage::follow()
{
    showInformation();
}

void PrincipalPage::write(TSymbole& symbol) const
{
    if (const auto kind = chosenKind())
        symbol.Divers.Special = *kind;
    for (const auto& [technology, button] : technologies_) {
        if (button->isChecked())
            ChangerBrocheTypeT(symbol, technology);
    }
    // Tests the kind now in the symbol, not the one chosen, so a symbol that keeps sSondeD is
    // handled too. It runs after the technology change and therefore has the last word on the
    // pins.
    if (symbol.Divers.Special == TSpecialQH::sSondeD)
        ModifierSondeD(symbol.LBr);
}

} // namespace quimbel::plenor
