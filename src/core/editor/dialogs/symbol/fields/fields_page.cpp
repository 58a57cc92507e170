/*
 * Builds the rows that edit the fields of a symbol, checks them on validation and applies the last
 * corrections when the symbol is written. Each editor sits in the shared array at its field
 * number, which is how focus changes, text changes and the tools find the right field. Entering a
 * field sets current_, which the sign buttons and the product columns then use as their target.
 * Controls are bound to the draft, while validate questions the user about it, and write changes
 * the symbol it is given.
 */
#include "core/editor/dialogs/symbol/fields/fields_page.h"

#include "core/foundation/style/special_symbols.h"
#include "core/foundation/text/characters.h"
#include "core/model/product/product_lookup.h"
#include "core/model/product/spreadsheet_link.h"
#include "core/model/product/text_code.h"
#include "core/model/symbol/operations/fields.h"

#include <QApplication>

namespace quimbel {

namespace {

/// The texts take the spare width; narrower, the row of a field fits a small screen.
constexpr int narrowestEditor = 100;

QString hidingAdvice(const QString& what)
{
    return tr("\r\rCela est déconseillé: Pour rendre un champ non visible,\r"
              "utiliser de préférence la case \"Visible\" de ce champ,\ret indiquer un %1 valide.")
        .arg(what);
}

} // namespace

QString FieldsPage::fieldCaption(int number)
{
    return number == 1 ? tr("Nom") : number == 2 ? tr("Valeur") : tr("Champ %1").arg(number);
}

// The power supply state is read once, so the rows disabled in addField and the fields cleared in
// write follow the same answer for the life of the page.
FieldsPage::FieldsPage(SymbolForm& shared) : SymbolPage(shared), powerSupply_(draft_.IsAlim()) {}

void FieldsPage::build(const Form& first, const Form& second)
{
    // With four fields to a page, fields 1 to 4 go to the first form and 5 to 8 to the second.
    for (int number = 1; number <= SymbolFields::count; ++number)
        addField(number <= fieldsPerPage ? first : second, number);
    addBelowFields(first);
    addFoot(first, 0);
    addFoot(second, 1);
    addBelowAll(first);

    // The position found in the array is the field number itself. The test on now is needed
    // because it is null when the focus leaves the application, and null must not be matched with
    // an unfilled entry.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        const auto found = std::ranges::find(shared_.fieldEditors, now);
        if (now && found != shared_.fieldEditors.end())
            enter(int(found - shared_.fieldEditors.begin()));
    });
}

void FieldsPage::addField(const Form& page, int number)
{
    TChamp& field = draft_.Champ[number];
    const QString suffix = QString::number(number);
    const bool suggest = shared_.dialog.state().LireBool("saisieA", true);
    const Form line = page.row(fieldCaption(number));
    shared_.fieldEditors[number] =
        shared_.historyCombo(line, "E" + suffix, {}, field.Text, number, suggest);
    editor(number).setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    editor(number).setMinimumWidth(narrowestEditor);
    if (number == 1)
        addNameTools(line);

    Row& row = rows_[number];
    row.visible = line.check("CB" + suffix + "_3", tr("Visible")).bind(field.Visible);
    line.alignment("CBox" + suffix, {}).bind(field.AlignH);
    addFieldTools(line, number);
    row.font = page.font("SPPolice" + suffix, " ", {.OrientationV = true, .CBox = true})
                   .bind(field.Police)
                   .tip(tr("Roulette = Taille -/+"));
    row.font->context = {.TexteIn = fieldCaption(number),
                         .TexteCBox = tr("Appliquer aux 8 autres champs de ce symbole")};
    // The row is captured by reference, which holds because rows_ is a member array that never
    // moves within the page. The loop also covers the row itself, and each pass hands over a copy,
    // so the font being set is not also the one being read.
    connect(row.font, &TSaisiePolice::cboxChecked, this, [this, &row] {
        for (int other = 1; other <= SymbolFields::count; ++other)
            rows_[other].font->setPolice(TPolice(row.font->Police()));
    });

    // A power supply keeps only its name and value, so from field 3 on the editor shows a notice
    // and is disabled. This comes before the connection below, so the notice does not count as an
    // entry, and write clears these fields so that it does not end up in the symbol.
    if (powerSupply_ && number >= firstFreeField) {
        editor(number).setEditText(tr("Inutilisé: Alimentation"));
        editor(number).setEnabled(false);
    }
    // Changes made by code count as well as typing: after fillFromLink or a clearing button,
    // current_ is the last field whose text really changed.
    connect(&editor(number), &QComboBox::editTextChanged, this, [=, this] { enter(number); });
}

void FieldsPage::addFoot(const Form& page, int index)
{
    const Form tools = page.row();
    alignUnderName_[index] = tools.check("CBAlign" + QString::number(index + 1),
                                         tr("Aligner les champs sous le champ 1"));
    tools.stretch();
    addSignButtons(tools, index);
    // The clearing buttons go on a second row: one row overflows a small screen.
    const Form actions = page.row();
    actions.stretch();
    if (index == 0) {
        addClearButton(actions, "BitBtn5", 1, fieldsPerPage);
        addClearButton(actions, "BitBtn6", 1, SymbolFields::count);
    } else {
        addClearButton(actions, "BitBtn7", fieldsPerPage + 1, SymbolFields::count);
    }
    addActions(actions, index);
    addBelowButtons(page, index);
}

void FieldsPage::addSignButtons(const Form& row, int index)
{
    const std::tuple<SpecialSymbol, QString, QString> signs[] = {
        {SpecialSymbol::Ohm, "Ω", "ohm"},
        {SpecialSymbol::Sigma, "Σ", "Sigma"},
        {SpecialSymbol::Phi, "Φ", "Phi"}};
    for (const auto& [sign, letter, name] : signs) {
        // The sign is copied into the handler because the array it comes from is gone once this
        // method returns. Button names get the suffix 2 on the second page, as in SB_ohm and
        // SB_ohm2, to keep them distinct.
        QToolButton* button = row.iconButton(
            "SB_" + name + (index == 0 ? "" : "2"), {}, tr("Ajouter le symbole ") + name,
            [this, which = sign] { InsererCaractereSpecial(which); });
        button->setText(letter);
        // InsererCaractereSpecial requires the field editor to have the focus, so a click on the
        // button must not take it away.
        button->setFocusPolicy(Qt::NoFocus);
    }
}

void FieldsPage::addClearButton(const Form& row, const QString& name, int first, int last)
{
    row.button(name, tr("RAZ %1 à %2").arg(first).arg(last),
               [=, this] {
                   for (int number = first; number <= last; ++number) {
                       // Disabled editors are skipped, so the notice in the unused fields of a
                       // power supply stays in place.
                       if (editor(number).isEnabled())
                           editor(number).clearEditText();
                   }
               })
        .tip(tr("Effacer les champs %1 à %2").arg(first).arg(last));
}

QComboBox* FieldsPage::addProductColumns(const Form& page, const QString& name)
{
    QStringList columns;
    for (const QStringView column : productColumnNames)
        columns << column.toString();
    QComboBox* list = page.combo(name, tr("Colonne"), columns);
    list->hide();
    connect(list, &QComboBox::textActivated, this, [this](const QString& column) {
        editor(current_).setEditText(editor(current_).currentText() + '#' + column);
    });
    return list;
}

Form FieldsPage::addLinkSpreading(const Form& page, int firstNumber)
{
    const Form buttons = page.grid(2);
    // The number advances twice per pass. Starting from 8, BitBtn8 and BitBtn9 fill up to field 4,
    // to the right and downwards, then BitBtn10 and BitBtn11 do the same up to field 8.
    for (int number = firstNumber; const int last : {fieldsPerPage, SymbolFields::count}) {
        buttons.button("BitBtn" + QString::number(number++),
                       tr("Champs[1-%1] = Cases à droite du nom").arg(last),
                       [=, this] { fillFromLink(true, last); });
        buttons.button("BitBtn" + QString::number(number++),
                       tr("Champs[1-%1] = Cases sous le nom").arg(last),
                       [=, this] { fillFromLink(false, last); });
    }
    return buttons;
}

void FieldsPage::fillFromLink(bool rightward, int lastField)
{
    const auto links = DevelopperLienXLSChamps(draft_.Nom(), rightward, !rightward);
    if (!links) {
        AfficherMessage(draft_.Nom() + tr(": Ce nom n'est pas un lien XLS valide"));
        return;
    }
    // Field 1 holds the link itself, so cell 0 goes to field 2. A last field of 4 uses cells 0 to
    // 2, and 8 uses cells 0 to 6.
    for (int number = 2; number <= lastField; ++number)
        editor(number).setEditText(links->at(number - 2));
}

void FieldsPage::enter(int number)
{
    current_ = number;
    analyse(number);
}

void FieldsPage::InsererCaractereSpecial(SpecialSymbol sign)
{
    // current_ alone is not enough: it keeps the last field entered even after the focus has moved
    // to another control.
    if (current_ == 0 || shared_.dialog.focusWidget() != &editor(current_)) {
        AfficherMessage(tr("Aucun champ actif."));
        return;
    }
    TSaisiePolice& font = *rows_[current_].font;
    // A refusal here returns before the font or the text is changed. Otherwise the field switches
    // to the font of the special symbols, and the sign is added at the end of the text, not at the
    // cursor.
    if (!VerifierPoliceSymbolesSpeciaux(font.Police().Nom, sign))
        return;
    font.ModifierNom(specialSymbolsFont.toString());
    editor(current_).setEditText(editor(current_).currentText() + storedCharacterOf(sign));
}

void FieldsPage::follow()
{
    for (int number = 1; number <= SymbolFields::count; ++number) {
        rows_[number].font->setVisible(draft_.Champ[number].Visible);
        rows_[number].font->context.TexteEx = draft_.Champ[number].Text;
    }
}

bool FieldsPage::ConfirmerChampVide(int number) const
{
    // The question is asked only for a field that is both visible and blank; a hidden or filled
    // field passes silently.
    const TChamp& field = draft_.Champ[number];
    return !field.Visible || !TexteBlanc(field.Text) ||
           agreesToGoOn(fieldCaption(number) + tr(": Ce champ est vide.") +
                        hidingAdvice(tr("champ")));
}

bool FieldsPage::validate()
{
    // The name is questioned even when it is hidden, unlike the other fields, which is why the
    // loop below starts at 2. The first refusal ends the validation.
    if (TexteBlanc(draft_.Nom()) &&
        !agreesToGoOn(tr("Le nom est vide, ou ne contient que des espaces.") +
                          hidingAdvice(tr("nom")),
                      MessageKind::Information))
        return false;
    for (int number = 2; number <= SymbolFields::count; ++number) {
        if (!ConfirmerChampVide(number))
            return false;
    }
    return true;
}

void FieldsPage::write(TSymbole& symbol) const
{
    // The unused fields are emptied and hidden first, so that MasquerChampVide and the alignment
    // work on their final state.
    if (powerSupply_) {
        for (int number = firstFreeField; number <= SymbolFields::count; ++number) {
            symbol.Champ[number].Text.clear();
            symbol.Champ[number].Visible = false;
        }
    }
    MasquerChampVide(symbol);
    // Each page has its own alignment box, and ticking either one is enough.
    if (alignUnderName_[0]->isChecked() || alignUnderName_[1]->isChecked())
        PlacerChampSousChamp1(symbol, false);
}

void FieldsPage::warn(const TSymbole&, const TSymbole& after) const
{
    for (const TChamp& field : after.Champ) {
        const TCodeTexte code = CodeTexteDe(field.Text);
        const bool raised = code == TCodeTexte::tcExposant || code == TCodeTexte::tcIndice;
        // An exponent or index at 45 degrees brings up the message, while one at 0 or 90 does not.
        // The first such field ends the loop, so several of them still give one message.
        if (raised && field.Police.Angle != 0 && field.Police.Angle != 90) {
            AfficherMessage(field.Text +
                            tr(": \rLes exposants et les indices ne sont gérés que pour les\r"
                               "polices orientées à 0° (horizontales ) et 90° (verticales)"));
            return;
        }
    }
}

} // namespace quimbel
