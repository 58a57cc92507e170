/*
 * Builds the field tabs around a symbol's name and keeps telling whether that name is already
 * taken. The building hooks create the step buttons, the warning banner with its list, and the
 * information block. From then on follow() compares the draft's name with the last one checked and
 * refreshes the warning and the separator only when it differs. validate() makes a separate,
 * blocking check for terminals. Both checks leave out the edited symbol itself when it is mounted,
 * or it would count as its own duplicate.
 */
#include "cabinet_editor/dialogs/symbol/cabinet_fields_page.h"

#include "core/foundation/options/editor_options.h"
#include "core/foundation/text/number_parsing.h"
#include "core/model/document/object_text.h"
#include "core/model/document/position_text.h"
#include "core/model/symbol/list/symbol_sorting.h"
#include "core/model/symbol/operations/descriptions.h"
#include "core/model/symbol/operations/names.h"
#include "core/model/symbol/parts/product_owner.h"
#include "core/model/symbol/terminal_name.h"

#include <QListWidget>

namespace quimbel::mokran {

namespace {

// Also sizes the array of label names in addInformation(), so a higher value needs more names
// there.
constexpr int shownProducts = 3;
constexpr int listedLines = 5;

} // namespace

CabinetFieldsPage::CabinetFieldsPage(CabinetSymbolForm& shared, const Form& first,
                                     const Form& second)
    : FieldsPage(shared), cabinet_(shared)
{
    // Called from this body because the overrides of this class are in force here; a virtual call
    // made during the base constructor would still reach the base's version.
    build(first, second);
}

void CabinetFieldsPage::addNameTools(const Form& row)
{
    using enum TTypeIncrement;
    // Entry 1 is the field that holds the name, the same one that step() rewrites.
    QComboBox* editor = shared_.fieldEditors[1];
    const auto add = [&](const QString& name, const QString& icon, const QString& tip,
                         TTypeIncrement strip, TTypeIncrement number) {
        // The two increments are captured by value, since the click comes long after this call has
        // returned.
        QToolButton* button = row.iconButton(name, icon, tip, [=, this] { step(strip, number); });
        enableIf([editor] { return editor->isEnabled(); }, {editor}, {button});
    };
    // Only a terminal has a strip to step as well. Each button moves one part and passes tiRien
    // for the other.
    if (draft_.IsBorne()) {
        add("BtnB1", "go-previous", tr("Bornier -"), tiDec, tiRien);
        add("BtnB2", "go-next", tr("Bornier +"), tiInc, tiRien);
    }
    add("Btnc1b", "list-remove", tr("Numéro -"), tiRien, tiDec);
    add("Btnc1a", "list-add", tr("Numéro +"), tiRien, tiInc);
}

void CabinetFieldsPage::addBelowFields(const Form& first)
{
    const Form panel = first.column();
    taken_ = panel.banner({}).named("PanN0");
    // The banner keeps to its text's height, the list below it takes what is left.
    taken_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    // The banner and the list stay hidden until VerifierNomSymbole() finds another symbol with the
    // name.
    taken_->hide();
    takenBy_ = panel.list("LB0").transient();
    takenBy_->setFixedHeight(listedLines * takenBy_->fontMetrics().height());
    takenBy_->setStyleSheet("QListWidget { background: #FFAA00; }");
    takenBy_->hide();
    // A click puts the list away but leaves the banner. The list returns at the next change to a
    // name that is also taken.
    QObject::connect(takenBy_, &QListWidget::itemClicked, takenBy_, &QWidget::hide);
    // For other symbols separator_ stays null, which follow() tests before it writes to it.
    if (draft_.IsBorne())
        separator_ = first.label({}, Tone::normal).named("Lab1i");
    if (draft_.IsSpecial())
        first.banner(" " + TexteSpecial(draft_)).named("PanSpecial1");
}

void CabinetFieldsPage::addBelowAll(const Form& first)
{
    addInformation(first.group(tr("Information")));
    first.stretch();
}

void CabinetFieldsPage::addInformation(const Form& group)
{
    const TSymbole& symbol = draft_;
    group.info("LabI1", tr("Dossier:"), symbol.Divers.Fichier.Dossier);
    group.info("LabI2", tr("Fichier:"), symbol.Divers.Fichier.Fichier + ".xsy");
    group.info("LabI3", tr("ID:"), QString::number(symbol.RefCroise.ID));
    const int count = int(symbol.LPd.size());
    const QString names[shownProducts] = {"LabI4a", "LabI4b", "LabI4c"};
    for (int index = 0; index < std::min(count, shownProducts); ++index) {
        // An unused product gets no label, and no later product moves up to take its place.
        if (ProduitState(symbol, index) == TProduitState::psNonUtilise)
            continue;
        QString text = TexteProduitData(symbol, index);
        // With five products, indexes 0 to 2 are looked at and the text of index 2 ends in "...( 5
        // produits au total )". With exactly three, nothing is added.
        if (index == shownProducts - 1 && count > shownProducts)
            text += "..." + tr("( %1 produits au total )").arg(count);
        const auto label = group.info(names[index], {}, text);
        if (ProduitState(symbol, index) == TProduitState::psNonComplet)
            setTone(label, Tone::error);
    }
}

void CabinetFieldsPage::step(TTypeIncrement strip, TTypeIncrement number)
{
    QComboBox& nameEditor = editor(1);
    if (draft_.IsBorne()) {
        // RenommerBorne() changes the symbol it is given, so it works on a copy that carries the
        // text now in the editor. Only the resulting name goes back, as editor text.
        TSymbole scratch = draft_;
        scratch.Champ[1].Text = nameEditor.currentText();
        RenommerBorne(scratch, strip, number);
        nameEditor.setEditText(scratch.Nom());
        return;
    }
    // Outside terminals the strip increment is ignored, and any number increment other than tiInc
    // counts down.
    const bool up = number == TTypeIncrement::tiInc;
    nameEditor.setEditText(up ? IncrementerNumeroTexte(nameEditor.currentText())
                              : DecrementerNumeroTexte(nameEditor.currentText()));
}

void CabinetFieldsPage::follow()
{
    FieldsPage::follow();
    // exchange() stores the new name and returns the former one. checkedName_ starts without a
    // value, which equals no string, so the first call goes through even when the name is empty.
    if (std::exchange(checkedName_, name()) == name())
        return;
    VerifierNomSymbole();
    if (separator_)
        showSeparator();
}

void CabinetFieldsPage::VerifierNomSymbole()
{
    // A support symbol lies in no list, so there is nothing to leave out of the search.
    const TSymbole* self = cabinet_.isMounted() ? &cabinet_.original : nullptr;
    Selection<const TSymbole> others;
    // An empty name is not searched for: the selection stays empty and both warnings are hidden.
    if (!name().isEmpty())
        others = cabinet_.cabinet().ListS.CreerListeNom(name(), self);
    taken_->setVisible(!others.empty());
    takenBy_->setVisible(!others.empty());
    if (others.empty())
        return;
    const QString used = name() + ": " + tr("Nom déjà utilisé");
    taken_->setText(used);
    TrierSelonOrdre(others, sortByFolio);
    // The list opens with the same sentence as the banner, then has one line for each symbol
    // found.
    QStringList lines{used + ": "};
    for (const TSymbole* other : others)
        lines << TexteInfo_Symbole(cabinet_.cabinet(), *other, 10);
    takenBy_->clear();
    takenBy_->addItems(lines);
}

void CabinetFieldsPage::showSeparator()
{
    // An index of 0 is read as a name without separator. Otherwise the separator is shown between
    // quotes and spaces, so that a blank one can be seen.
    const QString separator = IndexSeparateurDansTexte(name()) == 0
                                  ? tr("(vide)")
                                  : "\" " + SeparateurDansTexte(name()) + " \"";
    separator_->setText(tr("Borne %1: Séparateur: %2").arg(name(), separator));
}

bool CabinetFieldsPage::validate()
{
    if (!FieldsPage::validate())
        return false;
    // Duplicate names hold up OK only for terminals, and only while the BorneDouble option is on.
    // Other symbols have just the warning shown while typing.
    if (!draft_.IsBorne() || !cabinet_.cabinetHost.options().Symbole.BorneDouble)
        return true;
    const TSymbole* self = cabinet_.isMounted() ? &cabinet_.original : nullptr;
    const auto twins = cabinet_.cabinet().ListS.BorneExiste(name(), self);
    if (twins.empty())
        return true;
    QString text = tr("Une ou plusieurs bornes de même nom existent déjà.\r\r"
                      "Nom de borne déjà utilisé: %1\r\rListe des bornes portant ce nom: ")
                       .arg(name());
    for (const TSymbole* twin : twins)
        text += tr("\r - Folio ") + PositionSymbole(cabinet_.cabinet(), *twin, 1, {rFo, rVe});
    // Duplicates are not forbidden: the user's answer becomes the result of the validation.
    return agreesToGoOn(text);
}

} // namespace quimbel::mokran
