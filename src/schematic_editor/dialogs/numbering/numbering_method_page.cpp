/*
 * Builds the page that picks a numbering method, and writes each choice to the document header as
 * soon as a control changes. LireMethode() compares the controls with the header, stores a
 * difference through write(), then redraws the example and signals. The personal style takes
 * another path: editStyle() updates both the shared style_ and the document's own style. Display
 * and restart() read the header back, except for the first text of the "none" method, which lives
 * only in its field.
 */
#include "schematic_editor/dialogs/numbering/numbering_method_page.h"

#include "core/foundation/files/path_resolver.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/number_text.h"
#include "core/model/document/position_text.h"
#include "core/model/wiring/wires/wire_selection.h"
#include "schematic_editor/dialogs/numbering/number_samples.h"
#include "schematic_editor/dialogs/numbering/personal_method_dialog.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel::zarvel {

// The style is kept by reference, so it must outlive the page. header() reads host_, which
// therefore has to be declared, and so initialized, before Initial_MethodeNum.
NumberingMethodPage::NumberingMethodPage(SchematicHost& host, TStyleNum& style)
    : host_(host), style_(style), Initial_MethodeNum(header().MethodeNum)
{
    const Form page(this);
    const Form columns = page.row();
    const Form left = columns.column();
    addPlainMethods(left);
    addComposedMethods(columns.column());
    addPersonalMethod(left);

    // The example goes under the methods: a third column overflows a small screen.
    const Form below = page.row();
    samples_ = below.group(tr("Exemple")).add(new NumberSamples);
    folioNameNotice_ =
        below.banner(tr("Information\rUtilisation du nom du folio\rau lieu du numéro"))
            .named("PanInfo2");
    folioNameNotice_->setMinimumWidth(0);

    // The button is checked and the example drawn before changes are listened to, so opening the
    // page writes nothing to the document. The entry must have been filled above, as methods_
    // starts out with null pointers.
    methods_[int(Initial_MethodeNum)]->setChecked(true);
    refresh();
    onAnyChange(this, [this] { LireMethode(); });
}

// Looked up in the document at each call, so that refresh() shows what write() has just stored.
const TSchDiv0& NumberingMethodPage::header() const
{
    return host_.document().Dive0;
}

// Files the button under the value of its method; LireMethode() relies on this to turn the
// position of the checked button back into a method.
QRadioButton* NumberingMethodPage::addMethod(const Form& form, TMethodeNum method,
                                             const QString& name, const QString& caption)
{
    return methods_[int(method)] = form.radio(name, caption);
}

void NumberingMethodPage::addPlainMethods(const Form& column)
{
    using enum TMethodeNum;
    // The first text starts at "1" whatever the document holds, because the header has no place
    // for it.
    QRadioButton* none = addMethod(column, mnNone, "RB10", tr("Aucune"));
    firstText_ = column.indented()
                     .text("Edit10", tr("Numéro initial"), {.value = "1", .width = 10})
                     .enabledBy(none);
    addMethod(column, mS0, "RB11", tr("Simple ( 1, 2, 3... )"));
    addMethod(column, mS2, "RB12", tr("Simple, 2 chiffres ( 01, 02, 03... )"));
    addMethod(column, mS3, "RB13", tr("Simple, 3 chiffres ( 001, 002, 003... )"));
    addMethod(column, mL0, "RB14", tr("Ligne ( L1, L2, L3...)"));
    addMethod(column, mL2, "RB15", tr("Ligne, 2 chiffres ( L01, L02, L03...)"));
    addMethod(column, mL3, "RB16", tr("Ligne, 3 chiffres ( L001, L002, L003...)"));
}

void NumberingMethodPage::addComposedMethods(const Form& column)
{
    const TOptionFolNum& format = header().OptionFolNum;
    QRadioButton* byFolio = addMethod(column, TMethodeNum::mFolNum, "RB17", tr("Folio / Numéro"));
    const Form settings = column.indented();
    // Two levels of enabling: the settings follow the folio method, and the digit counts also need
    // the padding box.
    enableWhen(byFolio, settings);
    separator_ = settings
                     .combo("CBox17", tr("Séparateur"),
                            {tr("( Aucun )"), tr("Schlash ( / )"), tr("Tiret ( - )"),
                             tr("Point ( . )"), tr("Virgule ( , )"), tr("Point virgule ( ; )")})
                     .set(format.IndexSeparateur);
    padded_ = settings.check("CB17", tr("Formater"), format.Formatage);
    // Both counts stay between 1 and 3; the values stored in the header then replace the 2 given
    // here.
    const NumberOptions digits{
        .min = 1, .max = 3, .value = 2, .unit = tr("chiffres"), .defaultValue = 2};
    folioDigits_ = settings.number("SNfn1", tr("Folio"), digits).set(format.NbChiffreFolio);
    numberDigits_ = settings.number("SNfn2", tr("Numéro"), digits).set(format.NbChiffreNumero);
    enableWhen(padded_, folioDigits_, numberDigits_);
    addMethod(column, TMethodeNum::mFolColNum, "RB18", tr("Folio / Colonne / Numéro"));

    // The increment has a symmetric range, so a series may also count down: 100 with -10 goes on
    // to 90, then 80.
    constexpr int largest = 100000;
    QRadioButton* bySteps =
        addMethod(column, TMethodeNum::mNumInc, "RB19", tr("Numéro / Incrément"));
    const Form steps = column.indented();
    enableWhen(bySteps, steps);
    firstNumber_ =
        steps.number("SN19a", tr("Numéro initial"), {.max = largest, .defaultValue = 100})
            .set(header().OptionNumInc.NumeroInitial);
    increment_ =
        steps
            .number("SN19b", tr("Incrément"), {.min = -largest, .max = largest, .defaultValue = 10})
            .set(header().OptionNumInc.Increment);
}

void NumberingMethodPage::addPersonalMethod(const Form& column)
{
    const Form line = column.row();
    QRadioButton* personal = addMethod(line, TMethodeNum::mPerso, "RB30", tr("Personnalisée"));
    line.button("Btn30", tr("Modifier..."), [this] { editStyle(); }).enabledBy(personal);
    const Form style = column.indented();
    enableWhen(personal, style);
    styleName_ = style.label().named("Lab30Nom");
    styleFile_ = style.label().named("Lab30File");
    // An ignored width keeps a long style name or file path from widening the page. The tooltip
    // set in AfficherMethodePersonnalisee() still gives the whole path.
    for (QLabel* label : {styleName_, styleFile_})
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

bool NumberingMethodPage::goesByFolio() const
{
    const TMethodeNum method = header().MethodeNum;
    return method == TMethodeNum::mFolNum || method == TMethodeNum::mFolColNum;
}

// Makes all the changes of the page one undo step. std::exchange returns the former flag: false on
// the first call, which commits a new step, and true from then on, which amends it.
void NumberingMethodPage::write(const std::function<void(TSchema&)>& change)
{
    SchematicEdit edit(host_, tr("Méthode de numérotation"));
    change(edit.document());
    if (std::exchange(hasUndoStep_, true))
        edit.amend();
    else
        edit.commit();
}

void NumberingMethodPage::LireMethode()
{
    // While one button takes over from another, none is checked.
    const auto checked = std::ranges::find_if(methods_, isOn);
    if (checked == methods_.end())
        return;
    // Starting from a copy of the header keeps the settings of the other methods: only the method
    // and the options that belong to it are read from the controls.
    TSchDiv0 chosen = header();
    chosen.MethodeNum = TMethodeNum(checked - methods_.begin());
    if (chosen.MethodeNum == TMethodeNum::mFolNum) {
        TOptionFolNum& format = chosen.OptionFolNum;
        format = {separator_->currentIndex(), padded_->isChecked(),
                  folioDigits_.value(format.NbChiffreFolio),
                  numberDigits_.value(format.NbChiffreNumero)};
    } else if (chosen.MethodeNum == TMethodeNum::mNumInc) {
        TOptionNumInc& steps = chosen.OptionNumInc;
        steps = {firstNumber_.value(steps.NumeroInitial), increment_.value(steps.Increment)};
    }
    // Nothing is written when the header would stay the same, as when only the first text was
    // typed. The refresh and the signal still follow, because that text changes the example and
    // the result of restart().
    if (chosen != header())
        write([&](TSchema& schema) { schema.Dive0 = chosen; });
    refresh();
    emit methodChanged();
}

void NumberingMethodPage::editStyle()
{
    TDlg129 dialog(this, host_.options(), style_);
    if (!dialog.run())
        return;
    TStyleNum edited = dialog.style();
    // TabActuel is taken over from the current style, so a difference in it alone never counts as
    // an edit.
    edited.TabActuel = style_.TabActuel;
    // The numbers start again if the style was edited, or if the method is no longer the one the
    // page opened with.
    const bool restarted = edited != style_ || header().MethodeNum != Initial_MethodeNum;
    style_ = edited;
    // The document keeps its own TabActuel too, so an unchanged style causes no write.
    edited.TabActuel = host_.document().StyleNum.TabActuel;
    if (edited != host_.document().StyleNum)
        write([&](TSchema& schema) { schema.StyleNum = edited; });
    // Done after the document was written, so starting again affects only the shared style. It
    // also comes before refresh(), which draws its example from style_.
    if (restarted)
        style_.Init();
    refresh();
    emit styleEdited(restarted);
}

void NumberingMethodPage::refresh()
{
    // The notice matters only when the folio is part of the number and folios go by name instead
    // of by number.
    folioNameNotice_->setVisible(goesByFolio() &&
                                 header().GestionNumeroFolio == TGestionNumeroFolio::gnfNom);
    AfficherMethodePersonnalisee();
    AfficherExemple();
}

void NumberingMethodPage::AfficherMethodePersonnalisee()
{
    // An empty file name counts as not found, and the lookup is then skipped.
    const bool found = !style_.FileName.isEmpty() && findPath(style_.FileName);
    styleName_->setText(tr("Nom: ") + style_.Nom);
    styleFile_->setText((found ? tr("Fichier: ") : tr("Fichier non trouvé: ")) + style_.FileName);
    setPlainToolTip(styleFile_, style_.FileName);
    setTone(styleFile_, found ? Tone::normal : Tone::error);
}

void NumberingMethodPage::AfficherExemple()
{
    const TMethodeNum method = header().MethodeNum;
    // Gives the number after a given one; showSeries() needs only this and a first text to make
    // its example.
    const auto next = [&](const QString& text) {
        return NumeroSuivantSelonMethode(text, method, header().OptionNumInc.Increment);
    };
    // Uses sample folios with an empty folio text and gnfOrdre, so the example depends on the
    // separator and digit options, not on the folios of the document.
    const auto onFolio = [&](int folio, int number) {
        return ComposerNumeroFolio(folio, number, {}, TGestionNumeroFolio::gnfOrdre,
                                   header().OptionFolNum);
    };
    switch (method) {
    case TMethodeNum::mnNone:
        if (firstText_->text().isEmpty())
            return samples_->showError({tr("Numéro initial vide")});
        return samples_->showSeries(firstText_->text(), next);
    case TMethodeNum::mFolNum:
        // Four numbers on one folio, then two on the next, to show that the count goes back to 1
        // with each folio.
        return samples_->showNumbers({onFolio(0, 1), onFolio(0, 2), onFolio(0, 3), onFolio(0, 4),
                                      onFolio(1, 1), onFolio(1, 2)},
                                     true);
    case TMethodeNum::mFolColNum:
        // Fixed texts: 120 to 122 share folio 1 and column 2, 130 moves on to column 3, and 220 to
        // folio 2.
        return samples_->showNumbers({"120", "121", "122", "130", "220", "221"}, true);
    case TMethodeNum::mPerso:
        return samples_->showStyle(style_);
    case TMethodeNum::mNumInc:
        // Both fields must hold a number before their values are used, or the series would have no
        // start or no step.
        if (!firstNumber_->number() || !increment_->number())
            return samples_->showError(
                {tr("Numéro initial non valide"), tr("ou Incrément non valide")});
        return samples_->showSeries(QString::number(firstNumber_->ValeurI()), next);
    default:
        // The remaining methods need no settings: the text of the method itself is the first
        // number of the series.
        return samples_->showSeries(TexteStyleNumero(method), next);
    }
}

QString NumberingMethodPage::restart(const Wires& net)
{
    const TSchema& schema = host_.document();
    const int folio = schema.activeFolio();
    const TOptionFolNum& format = header().OptionFolNum;
    switch (header().MethodeNum) {
    case TMethodeNum::mnNone:
        return firstText_->text();
    case TMethodeNum::mFolNum:
        return ComposerNumeroFolio(folio, 1, NumeroFolio(schema, folio, format),
                                   header().GestionNumeroFolio, format);
    case TMethodeNum::mFolColNum:
        // The parts are joined without a separator: folio 2 and column 5 give 251. An empty net
        // has no origin to take a column from, so the result is then 21.
        return NumeroFolio(schema, folio) +
               (net.empty() ? QString() : PositionH(schema, PositionOrigine(net), folio)) + '1';
    case TMethodeNum::mPerso:
        // This resets the style shared with the dialog, so calling restart() is not a mere query.
        // An invalid style has no current number to give, and its initial text is returned
        // instead.
        style_.Init();
        return style_.Valide() ? style_.Actuel() : style_.Initial;
    case TMethodeNum::mNumInc:
        return QString::number(header().OptionNumInc.NumeroInitial);
    default:
        return TexteStyleNumero(header().MethodeNum);
    }
}

} // namespace quimbel::zarvel
