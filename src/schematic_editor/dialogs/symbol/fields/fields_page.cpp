#include "schematic_editor/dialogs/symbol/fields/fields_page.h"

#include "core/editor/dialogs/symbol/text_code_panel.h"
#include "core/editor/products/permanent_bases.h"
#include "core/foundation/style/special_symbols.h"
#include "core/foundation/text/characters.h"
#include "core/model/product/product_lookup.h"
#include "core/model/product/spreadsheet_link.h"
#include "core/model/symbol/operations/fields.h"
#include "core/render/paint_options.h"
#include "core/render/text_resolver.h"

#include <QApplication>

namespace quimbel::zarvel {

namespace {

constexpr int fieldsPerPage = 4;
constexpr int firstFreeField = 3;
/// The texts take the spare width; narrower, the row of a field fits a small screen.
constexpr int narrowestEditor = 100;

QString fieldCaption(int number)
{
    return number == 1 ? tr("Nom") : number == 2 ? tr("Valeur") : tr("Champ %1").arg(number);
}

QString hidingAdvice(const QString& what)
{
    return tr("\r\rCela est déconseillé: Pour rendre un champ non visible,\r"
              "utiliser de préférence la case \"Visible\" de ce champ,\ret indiquer un %1 valide.")
        .arg(what);
}

} // namespace

FieldsPage::FieldsPage(SchematicSymbolForm& shared, const Form& first, const Form& second)
    : SchematicSymbolPage(shared)
{
    for (int number = 1; number <= SymbolFields::count; ++number)
        addField(number <= fieldsPerPage ? first : second, number);
    name_->addPanels(first);
    feet_ = {addFoot(first, 0), addFoot(second, 1)};
    addLinkButtons(first);
    summary_.emplace(shared, first);

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        const auto found = std::ranges::find(shared_.fieldEditors, now);
        if (now && found != shared_.fieldEditors.end())
            AnalyserChamp(int(found - shared_.fieldEditors.begin()));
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
        name_.emplace(shared_, line);

    Row& row = rows_[number];
    row.visible = line.check("CB" + suffix + "_3", tr("Visible")).bind(field.Visible);
    line.alignment("CBox" + suffix, {}).bind(field.AlignH);
    row.font = page.font("SPPolice" + suffix, " ", {.OrientationV = true, .CBox = true})
                   .bind(field.Police)
                   .tip(tr("Roulette = Taille -/+"));
    row.font->context = {.TexteIn = fieldCaption(number),
                         .TexteCBox = tr("Appliquer aux 8 autres champs de ce symbole")};
    connect(row.font, &TSaisiePolice::cboxChecked, this, [this, &row] {
        for (int other = 1; other <= SymbolFields::count; ++other)
            rows_[other].font->setPolice(TPolice(row.font->Police()));
    });

    if (draft_.IsAlim() && number >= firstFreeField) {
        editor(number).setEditText(tr("Inutilisé: Alimentation"));
        editor(number).setEnabled(false);
    }
    connect(&editor(number), &QComboBox::editTextChanged, this,
            [=, this] { AnalyserChamp(number); });
}

FieldsPage::Foot FieldsPage::addFoot(const Form& page, int index)
{
    Foot foot;
    const Form tools = page.row();
    foot.align = tools.check("CBAlign" + QString::number(index + 1),
                             tr("Aligner les champs sous le champ 1"));
    tools.stretch();
    addSignButtons(tools, index);
    // The clearing and linking buttons go on a second row: one row overflows a small screen.
    const Form actions = page.row();
    actions.stretch();
    if (index == 0) {
        addClearButton(actions, "BitBtn5", 1, fieldsPerPage);
        addClearButton(actions, "BitBtn6", 1, SymbolFields::count);
    } else {
        addClearButton(actions, "BitBtn7", fieldsPerPage + 1, SymbolFields::count);
    }
    if (index == 0) {
        actions.button("BtnXLS", tr("Liaison XLS..."), [this] { editLinks(); })
            .enabled(shared_.host.extension<CellLinkEditing>().available());
    }
    if (index == 0 && draft_.IsEsclave()) {
        actions.button("BtnEsc", tr("Ch.3+4 > M"), [this] { copyFootprintsOfMaster(); })
            .tip(tr("Recopier les champs 3 et 4 du maître"));
    }

    QStringList columns;
    for (const QStringView column : productColumnNames)
        columns << column.toString();
    foot.columns = page.combo(index == 0 ? "CBoBase1To4" : "CBoBase5To8", tr("Colonne"), columns);
    foot.columns->hide();
    connect(foot.columns, &QComboBox::textActivated, this, [this](const QString& column) {
        editor(current_).setEditText(editor(current_).currentText() + '#' + column);
    });
    foot.noConnection = page.banner(tr("Attention ( Utilisation de la base de données )\n"
                                       "Option: Activer la connexion au lancement de Zarvel "
                                       "non active ( Dialogue Générer la nomenclature )"))
                            .named(index == 0 ? "PanA1" : "PanA2");
    foot.noConnection->hide();
    foot.code = shared_.addCodePanel(page, index == 0 ? "PanXLSInfo" : "PanXLSInfo2");
    return foot;
}

void FieldsPage::addSignButtons(const Form& row, int index)
{
    const std::tuple<SpecialSymbol, QString, QString> signs[] = {
        {SpecialSymbol::Ohm, "Ω", "Ohm"},
        {SpecialSymbol::Sigma, "Σ", "Sigma"},
        {SpecialSymbol::Phi, "Φ", "Phi"}};
    for (const auto& [sign, letter, name] : signs) {
        QToolButton* button = row.iconButton(
            "SB_" + name + (index == 0 ? "" : "2"), {}, tr("Ajouter le symbole ") + name,
            [this, which = sign] { InsererCaractereSpecial(which); });
        button->setText(letter);
        button->setFocusPolicy(Qt::NoFocus);
    }
}

void FieldsPage::addClearButton(const Form& row, const QString& name, int first, int last)
{
    row.button(name, tr("RAZ %1 à %2").arg(first).arg(last), [=, this] {
        for (int number = first; number <= last; ++number) {
            if (editor(number).isEnabled())
                editor(number).clearEditText();
        }
    });
}

void FieldsPage::addLinkButtons(const Form& page)
{
    const Form buttons = page.grid(2);
    for (int number = 13; const int last : {fieldsPerPage, SymbolFields::count}) {
        buttons.button("BitBtn" + QString::number(number++),
                       tr("Champs[1-%1] = Cases à droite du nom").arg(last),
                       [=, this] { fillFromLink(true, last); });
        buttons.button("BitBtn" + QString::number(number++),
                       tr("Champs[1-%1] = Cases sous le nom").arg(last),
                       [=, this] { fillFromLink(false, last); });
    }
    buttons.button("BtnXLSAuto3", tr("Incrémenter les colonnes ( tout )"),
                   [this] { fillAllFromLink(true); });
    buttons.button("BtnXLSAuto4", tr("Incrémenter les lignes ( tout )"),
                   [this] { fillAllFromLink(false); });
    linkButtons_ = buttons;
    linkButtons_->hide();
}

void FieldsPage::AnalyserChamp(int number)
{
    current_ = number;
    const QString text = editor(number).currentText();
    const Foot& foot = feet_[(number - 1) / fieldsPerPage];
    if (!foot.code)
        return;
    const bool startsProductCode = IndexDepuisTexteDiese(text).has_value();
    const bool connected = permanentProducts() != nullptr;
    foot.columns->setVisible(connected && startsProductCode);
    // A short "#1" may as well be the start of a spreadsheet link, when there is one.
    const bool mayBeLink =
        text.size() <= 2 && shared_.host.extension<CellLinkEditing>().available();
    foot.noConnection->setVisible(!connected && IsCodeReserve(text) && !mayBeLink);
    foot.code->analyse(text, &draft_);
    linkButtons_->setVisible(isSpreadsheetLink(CodeTexteDe(text)));
}

void FieldsPage::InsererCaractereSpecial(SpecialSymbol sign)
{
    if (current_ == 0 || shared_.dialog.focusWidget() != &editor(current_)) {
        AfficherMessage(tr("Aucun champ actif."));
        return;
    }
    TSaisiePolice& font = *rows_[current_].font;
    if (!VerifierPoliceSymbolesSpeciaux(font.Police().Nom, sign))
        return;
    font.ModifierNom(specialSymbolsFont.toString());
    editor(current_).setEditText(editor(current_).currentText() + storedCharacterOf(sign));
}

void FieldsPage::fillFromLink(bool rightward, int lastField)
{
    const auto links = DevelopperLienXLSChamps(draft_.Nom(), rightward, !rightward);
    if (!links) {
        AfficherMessage(draft_.Nom() + tr(": Ce nom n'est pas un lien XLS valide"));
        return;
    }
    for (int number = 2; number <= lastField; ++number)
        editor(number).setEditText(links->at(number - 2));
}

void FieldsPage::fillAllFromLink(bool rightward)
{
    constexpr int linkCount = SymbolFields::count - 1 + 3;
    auto links = DevelopperLienXLS(draft_.Nom(), rightward, !rightward, linkCount);
    if (!links)
        return;
    for (int number = 2; number <= SymbolFields::count; ++number)
        editor(number).setEditText(links->takeFirst());
    for (QComboBox* maker : shared_.makerEditors)
        maker->setEditText(links->takeFirst());
}

void FieldsPage::copyFootprintsOfMaster()
{
    const TSymbole* master = shared_.schema().ListS.SymboleID(draft_.RefCroise.Maitre.ID);
    if (!master) {
        AfficherMessage(tr("Symbole maître non trouvé"));
        return;
    }
    const PaintOptions painting = shared_.host.paintOptions();
    for (const int number : {3, 4}) {
        const TChamp& field = master->Champ[number];
        const TCodeTexte code = CodeTexteDe(field.Text);
        if (code == TCodeTexte::tcNone)
            editor(number).setEditText(field.Text);
        else if (code == TCodeTexte::tcChampBDD)
            editor(number).setEditText(resolverOf(painting).productField(*master, number).text);
        rows_[number].visible->setChecked(field.Visible);
        rows_[number].font->setPolice(field.Police);
    }
}

void FieldsPage::editLinks()
{
    const LinkOwners owners{.Sy = {&draft_, shared_.index}};
    if (!shared_.host.extension<CellLinkEditing>().run(&shared_.dialog, owners, linkEdits_))
        return;
    for (int number = 1; number <= SymbolFields::count; ++number) {
        if (editor(number).isEnabled())
            editor(number).setEditText(draft_.Champ[number].Text);
    }
    shared_.refresh();
}

void FieldsPage::follow()
{
    for (int number = 1; number <= SymbolFields::count; ++number) {
        rows_[number].font->setVisible(draft_.Champ[number].Visible);
        rows_[number].font->context.TexteEx = draft_.Champ[number].Text;
    }
    name_->follow();
    summary_->follow();
}

bool FieldsPage::ConfirmerChampVide(int number) const
{
    const TChamp& field = draft_.Champ[number];
    return !field.Visible || !TexteBlanc(field.Text) ||
           agreesToGoOn(fieldCaption(number) + tr(": Ce champ est vide.") +
                        hidingAdvice(tr("champ")));
}

bool FieldsPage::validate()
{
    if (TexteBlanc(draft_.Nom()) &&
        !agreesToGoOn(tr("Le nom est vide, ou ne contient que des espaces.") +
                          hidingAdvice(tr("nom")),
                      MessageKind::Information))
        return false;
    for (int number = 2; number <= SymbolFields::count; ++number) {
        if (!ConfirmerChampVide(number))
            return false;
    }
    return name_->confirmTerminalName();
}

void FieldsPage::write(TSymbole& symbol) const
{
    if (shared_.placed().IsAlim()) {
        for (int number = firstFreeField; number <= SymbolFields::count; ++number)
            symbol.Champ[number].Text.clear();
    }
    MasquerChampVide(symbol);
    if (feet_[0].align->isChecked() || feet_[1].align->isChecked())
        PlacerChampSousChamp1(symbol, false);
}

void FieldsPage::applyToSchema(TSchema& schema, TSymbole&)
{
    if (linkEdits_)
        linkEdits_->applyTo(schema);
}

void FieldsPage::warn(const TSymbole&, const TSymbole& after) const
{
    for (const TChamp& field : after.Champ) {
        const TCodeTexte code = CodeTexteDe(field.Text);
        const bool raised = code == TCodeTexte::tcExposant || code == TCodeTexte::tcIndice;
        if (raised && field.Police.Angle != 0 && field.Police.Angle != 90) {
            AfficherMessage(field.Text +
                            tr(": \rLes exposants et les indices ne sont gérés que pour les\r"
                               "polices orientées à 0° (horizontales ) et 90° (verticales)"));
            return;
        }
    }
}

} // namespace quimbel::zarvel
