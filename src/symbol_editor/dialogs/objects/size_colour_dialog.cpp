/*
 * Resizes a whole symbol and can recolour it. Six radio buttons choose the resizing; size() reads
 * the choice, on which the preview of sizes, the confirmation text and the change itself all
 * depend. A change of a control runs refresh(), which shows the present and future size without
 * touching the symbol. On OK, validate() lists the operations and asks for consent, and apply()
 * resizes, reports pins that are off the pitch, then recolours.
 */
#include "symbol_editor/dialogs/objects/size_colour_dialog.h"

#include "core/foundation/text/number_text.h"
#include "core/model/symbol/operations/appearance.h"
#include "core/model/symbol/symbol.h"

#include <QCheckBox>
#include <QRegularExpression>

namespace quimbel::plenor {

namespace {

const NumberOptions factorEntry{
    .min = 0.1, .max = 10, .value = 1.5, .step = 0.1, .decimals = 2, .defaultValue = 1.5};
const NumberOptions wantedWidthEntry{
    .min = 0.1, .max = 1000, .value = 10, .step = 1, .decimals = 2, .unit = "mm"};
// Half a millimetre in model units, the smallest pitch named in the warning of apply().
constexpr int pinPitch = 50;
constexpr double twice = 2;

QString sizeText(const TTaille& size, double coefficient)
{
    return millimetreText(size.width() * coefficient) + " x " +
           millimetreText(size.height() * coefficient) + " " + "mm";
}

QString factorText(double factor)
{
    // Removes the zeros at the end and a point left bare: 1.50 becomes 1.5 and 2.00 becomes 2. The
    // fixed two decimals matter, since a bare "10" would lose its own zero.
    return QString::number(factor, 'f', 2).remove(QRegularExpression("\\.?0+$"));
}

} // namespace

// A pin counts once even if both coordinates are off. Negative positions work too: -100 % 50 is 0,
// while -75 % 50 is -25 and so counts.
int pinsOffPitch(const TSymbole& symbol)
{
    return int(std::ranges::count_if(symbol.LBr, [](const TBroche& pin) {
        return pin.Pos.X % pinPitch != 0 || pin.Pos.Y % pinPitch != 0;
    }));
}

TDlg17::TDlg17(SymbolHost& host) : BasicDialog(host, "Dlg17", tr("Modifier la taille & la couleur"))
{
    setHelpTopic("Dlg17_Taille");
    addSizeGroup();
    addColourGroup();
    rememberState();
    // Set after the remembered state, so the dialog opens with the symbol's present colour and not
    // the one last used.
    colour_.set(Couleur(host.symbol()));
    onAnyChange(this, [this] { refresh(); });
    refresh();
}

void TDlg17::addSizeGroup()
{
    const Form group = addGroup(tr("Taille"));
    // The place in sizes_ is the value of Size: size() casts the index to it and operations()
    // casts it back, so buttons and enumeration must keep the same order.
    sizes_[0] = group.radio("RB0", tr("Ne pas modifier"));
    sizes_[1] = group.radio("RB1", tr("Multiplier par 2"));
    sizes_[2] = group.radio("RB2", tr("Diviser par 2"));
    const Form multiply = group.row();
    sizes_[3] = multiply.radio("RB3", tr("Multiplier par"));
    multiplier_ = multiply.number("SN3", {}, factorEntry).enabledBy(sizes_[3]);
    const Form divide = group.row();
    sizes_[4] = divide.radio("RB4", tr("Diviser par"));
    divider_ = divide.number("SN4", {}, factorEntry).enabledBy(sizes_[4]);
    const Form wanted = group.row(tr("Imposer la taille"));
    sizes_[5] = wanted.radio("RB5", tr("Horizontale"));
    width_ = wanted.number("SN5", {}, wantedWidthEntry).enabledBy(sizes_[5]);
    current_ = group.info("LabTA", tr("Taille actuelle"));
    future_ = group.info("LabTF", tr("Taille future"));
    warning_ = group
                   .banner(tr("Attention: Les broches peuvent ne plus tomber sur la grille\net "
                              "cette opération n'est pas obligatoirement réversible."))
                   .named("PanInfo");
}

void TDlg17::addColourGroup()
{
    const Form group = addGroup(tr("Couleur"));
    recolour_ = group.check(
        "CBColor1", tr("Modifier la couleur du symbole ( Contours + Arcs + Contours fermés )"));
    recolourTexts_ = group
                         .check("CBColor2", tr("Modifier aussi la couleur des textes ( Champs + "
                                               "Nom&&Numéro des broches )"))
                         .enabledBy(recolour_);
    colour_ = group.color("ColorPanel1", tr("Nouvelle couleur")).enabledBy(recolour_);
}

TDlg17::Size TDlg17::size() const
{
    for (int choice = 0; choice < 6; ++choice) {
        if (sizes_[choice]->isChecked())
            return Size(choice);
    }
    return Size::unchanged;
}

// A wanted width is measured on the contours alone, so the size shown and the factor have to start
// from that extent too. Without one the size is a default TTaille; the other choices measure the
// symbol as a whole.
TTaille TDlg17::startingSize() const
{
    const TSymbole& symbol = host().symbol();
    if (size() == Size::width)
        return symbol.CalculerTaille_Contour().value_or(TTaille());
    return symbol.CalculerTaille(true);
}

std::optional<double> TDlg17::coefficient() const
{
    switch (size()) {
    case Size::unchanged:
        return 1;
    case Size::doubled:
        return twice;
    case Size::halved:
        return 1 / twice;
    case Size::multiplied:
        return multiplier_->number();
    case Size::divided:
        // An unreadable number gives no coefficient, and refresh() then shows the value as not
        // valid. A divider of 2.5 gives 0.4.
        if (const std::optional<double> v = divider_->number())
            return 1 / *v;
        return std::nullopt;
    case Size::width: {
        const int width = startingSize().width();
        const std::optional<double> wanted = width_->number();
        if (!wanted || width == 0 || !host().symbol().CalculerTaille_Contour())
            return std::nullopt;
        // The wanted width is in millimetres and the present one in hundredths: 10 mm for a width
        // of 2500 gives 10 * 100 / 2500 = 0.4. The test above keeps a symbol without contour width
        // from causing a division by zero.
        return *wanted * 100 / width;
    }
    }
    return std::nullopt;
}

void TDlg17::refresh()
{
    const Size chosen = size();
    warning_->setVisible(chosen == Size::multiplied || chosen == Size::divided);
    const TTaille start = startingSize();
    current_->setText(sizeText(start, 1));
    const std::optional<double> factor = coefficient();
    future_->setText(factor ? sizeText(start, *factor) : tr("[ Valeur non valide ]"));
}

QString TDlg17::operations() const
{
    QString list;
    const QString sizeHead = " - " + tr("Taille") + ": ";
    switch (size()) {
    case Size::doubled:
    case Size::halved:
        list += sizeHead + sizes_[int(size())]->text();
        break;
    case Size::multiplied:
        list += sizeHead + sizes_[3]->text() + " " + factorText(multiplier_->ValeurR());
        break;
    case Size::divided:
        list += sizeHead + sizes_[4]->text() + " " + factorText(divider_->ValeurR());
        break;
    case Size::width:
        list += sizeHead + sizes_[5]->text() + " " + factorText(width_->ValeurR()) + " " + "mm";
        break;
    case Size::unchanged:
        break;
    }
    // One operation to a line.
    if (size() != Size::unchanged)
        list += "\r";
    if (recolour_->isChecked())
        list += " - " + recolour_->text() + "\r";
    // The text box may stay ticked while it is disabled, so it counts only together with the main
    // one, as in apply(). Its caption doubles the ampersand because Qt reads a single one as a
    // shortcut mark; plain text needs just one.
    if (recolourTexts_->isChecked() && recolour_->isChecked())
        list += " - " + recolourTexts_->text().replace("&&", "&") + "\r";
    return list;
}

bool TDlg17::validate()
{
    return confirm(tr("Le symbole va subir les opérations suivantes: \r\r") + operations() +
                   tr("\r\rPoursuivre  ?"));
}

void TDlg17::apply(DocumentEdit& edit)
{
    TSymbole& symbol = edit.document().symbol();
    switch (size()) {
    case Size::doubled:
        symbol.Agrandir(twice, true, TDirHV::dirHV);
        break;
    case Size::halved:
        // The second argument chooses between enlarging and reducing, so halving passes 2 with
        // false, not 0.5.
        symbol.Agrandir(twice, false, TDirHV::dirHV);
        break;
    case Size::multiplied:
        symbol.Agrandir(multiplier_->ValeurR(), true, TDirHV::dirHV);
        break;
    case Size::divided:
        symbol.Agrandir(divider_->ValeurR(), false, TDirHV::dirHV);
        break;
    case Size::width: {
        // Must be read before the symbol is resized, as the factor relates to the old width. A
        // width of zero gives the factor 1 in place of a division by zero.
        const int width = startingSize().width();
        symbol.Agrandir(width == 0 ? 1 : width_->ValeurR() * 100 / width, true, TDirHV::dirHV);
        break;
    }
    case Size::unchanged:
        break;
    }
    // Counted after the resizing, so the message speaks of the pins where they now stand.
    if (const int off = pinsOffPitch(symbol); off > 0) {
        AfficherMessage(tr("Attention, suite à ce changement de taille,\rdes broches ne sont plus "
                           "au pas minimum de 0.5 mm: \r\rNombre de broches concernées: %1/%2")
                            .arg(off)
                            .arg(symbol.LBr.size()),
                        MessageKind::Warning);
    }
    if (recolour_->isChecked())
        ModifierColor(symbol, colour_.value<TColor>(), recolourTexts_->isChecked());
}

} // namespace quimbel::plenor
