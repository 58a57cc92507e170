/*
 * Changes the whole symbol by button clicks, four tags to a row: 1 to 8 move it and 9 to 16 scale
 * it. act() sends a tag to move() or scale(), which change the document held by edit_, then
 * refreshes the size labels and the window. What is clicked gathers in that one edit: apply()
 * commits it, while done() with a result other than Accepted drops it. The steps and coefficients
 * are read from the dialog's state when it opens and written back by saveState(). Lengths are held
 * in hundredths of a millimetre.
 */
#include "symbol_editor/dialogs/objects/size_position_dialog.h"

#include "core/model/symbol/symbol.h"
#include "symbol_editor/dialogs/objects/step_button.h"

#include <QCheckBox>
#include <QToolButton>

namespace quimbel::plenor {

namespace {

const NumberOptions coefficientEntry{.min = 1, .max = 2, .step = 0.01, .decimals = 3};
const NumberOptions smallStepEntry{.min = 0, .max = 10, .step = 0.01, .decimals = 2, .unit = "mm"};
const NumberOptions largeStepEntry{.min = 0, .max = 10, .step = 1, .decimals = 2, .unit = "mm"};
constexpr double smallCoefficient = 1.01;
constexpr double largeCoefficient = 1.1;
constexpr double smallIncrement = 0.01;
constexpr double largeIncrement = 0.5;
constexpr int stepsPerRow = 4;
constexpr int lastMove = 8;
constexpr int lastHorizontalScale = 12;

QString millimetres(int hundredths, int decimals)
{
    // With two decimals, 1234 hundredths reads 12.34 mm.
    return QString::number(hundredths / 100.0, 'f', decimals) + " mm";
}

/// Large step out, small step out, small step in, large step in, as the rows read.
const QStringList arrowsOf[] = {
    {"<<", "<", ">", ">>"}, {"^^", "^", "v", "vv"}, {"--", "-", "+", "++"}, {"--", "-", "+", "++"}};

} // namespace

// initial_ is measured before edit_ exists, so it stays the size from before the first click and
// the base of the shown ratios. edit_ is opened once the entries hold their values; act()
// dereferences it, so no action may run earlier.
TDlg07::TDlg07(SymbolHost& host, TPoint origin)
    : FormDialog(host.widget(), "Dlg07", tr("Taille et position ( Aperçu direct )")), host_(host),
      origin_(origin), initial_(host.symbol().CalculerTaille(false))
{
    setHelpTopic("Dlg07_TaillePosition");
    addSizePage();
    addPositionPage();
    form()
        .button("BtnAp", tr("Aperçu / Rafraîchir"), [this] { host_.Rafraichir(); })
        ->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    rememberState({.controls = false});
    const DialogState kept = state();
    // The keys must match those written by saveState(), or a value would not come back at the next
    // opening.
    smallCoefficient_->setValeurR(kept.LireReel("cp", smallCoefficient));
    largeCoefficient_->setValeurR(kept.LireReel("cg", largeCoefficient));
    smallStep_->setValeurR(kept.LireReel("SNP1", smallIncrement));
    largeStep_->setValeurR(kept.LireReel("SNP2", largeIncrement));
    edit_.emplace(host_, tr("Taille & Position du symbole"));
    showSize();
}

void TDlg07::addSizePage()
{
    const Form page = addPage(tr("Taille"), "transform-scale");
    const Form coefficients = page.group(tr("Coefficient"));
    smallCoefficient_ = coefficients.number("SNP", tr("Petit"), coefficientEntry);
    smallCoefficient_->SetValeursHint(smallCoefficient);
    largeCoefficient_ = coefficients.number("SNG", tr("Grand"), coefficientEntry);
    largeCoefficient_->SetValeursHint(largeCoefficient);
    proportional_ = coefficients.check("CBProp", tr("Conserver les proportions"), true);
    addButtonRow(page, tr("Taille horizontale"), 9);
    addButtonRow(page, tr("Taille verticale"), 13);

    const Form sizes = page.group(tr("Taille"), 4);
    sizes.label();
    sizes.label(tr("Taille initiale"), Tone::heading);
    sizes.label(tr("Taille actuelle"), Tone::heading);
    sizes.label(tr("Coefficient"), Tone::heading);
    sizes.label("H");
    initialH_ = sizes.label().named("LabHI");
    currentH_ = sizes.label().named("LabHA");
    ratioH_ = sizes.label().named("LabCH");
    sizes.label("V");
    initialV_ = sizes.label().named("LabVI");
    currentV_ = sizes.label().named("LabVA");
    ratioV_ = sizes.label().named("LabCV");
}

void TDlg07::addPositionPage()
{
    const Form page = addPage(tr("Position"), "transform-move");
    const Form steps = page.group(tr("Incrément"));
    smallStep_ = steps.number("SNP1", tr("Petit"), smallStepEntry);
    largeStep_ = steps.number("SNP2", tr("Grand"), largeStepEntry);
    addButtonRow(page, tr("Position horizontale"), 1);
    addButtonRow(page, tr("Position verticale"), 5);
    const Form position = page.group(tr("Position actuelle"));
    position.note(tr("( de l'origine du symbole )"));
    positionX_ = position.label().named("LabPx");
    positionY_ = position.label().named("LabPy");
}

/// Held down, a button repeats its action.
void TDlg07::addButtonRow(const Form& page, const QString& caption, int firstTag)
{
    const Form row = page.row(caption);
    // A first tag of 1, 5, 9 or 13 gives entry 0, 1, 2 or 3, so the rows must start on these tags
    // for the signs to fit the action.
    const QStringList& arrows = arrowsOf[(firstTag - 1) / stepsPerRow];
    for (int step = 0; step < stepsPerRow; ++step) {
        const int tag = firstTag + step;
        row.add(repeatingButton(arrows[step], [this, tag] { act(tag); }), QString("SB%1").arg(tag));
    }
    row.stretch();
}

void TDlg07::act(int tag)
{
    if (tag <= lastMove) {
        if (!move(tag))
            return;
    } else {
        scale(tag);
    }
    showSize();
    host_.Rafraichir();
}

/// Both steps must be valid for any move.
bool TDlg07::move(int tag)
{
    if (!smallStep_->ValeurValide(true, tr("Incrément")) ||
        !largeStep_->ValeurValide(true, tr("Incrément")))
        return false;
    const int small = smallStep_->hundredths();
    const int large = largeStep_->hundredths();
    const int steps[] = {-large, -small, small, large};
    // The order of steps mirrors the arrows: tag 6 gives index 1, the small step back, and being
    // above 4 it acts on Y. With a small step of 0.01 mm the move is {0, -1}.
    const int amount = steps[(tag - 1) % stepsPerRow];
    const bool horizontal = tag <= stepsPerRow;
    edit_->document().symbol().Deplacer(horizontal ? TPoint{amount, 0} : TPoint{0, amount});
    return true;
}

void TDlg07::scale(int tag)
{
    // Tag 12 gives step 3, a large horizontal growth; tag 14 gives step 1, a small vertical
    // reduction. The coefficient is not inverted for a reduction: grows tells Agrandir which way
    // to apply it.
    const int step = (tag - 1) % stepsPerRow;
    const bool large = step == 0 || step == 3;
    const bool grows = step >= 2;
    const double coefficient = (large ? largeCoefficient_ : smallCoefficient_)->ValeurR();
    TDirHV direction = tag <= lastHorizontalScale ? TDirHV::dirH : TDirHV::dirV;
    // With proportions kept, the horizontal and vertical rows do the same, as both directions
    // replace the one that the tag chose.
    if (proportional_->isChecked())
        direction = TDirHV::dirHV;
    edit_->document().symbol().Agrandir(coefficient, grows, direction);
}

void TDlg07::showSize()
{
    const TSymbole& symbol = host_.symbol();
    const TTaille now = symbol.CalculerTaille(false);
    initialH_->setText(millimetres(initial_.width(), 2));
    initialV_->setText(millimetres(initial_.height(), 2));
    currentH_->setText(millimetres(now.width(), 3));
    currentV_->setText(millimetres(now.height(), 3));
    // A symbol with no width or height at the start has no ratio, so a dash takes the place of a
    // division by zero; 1500 after 1000 reads 1.500.
    const auto ratio = [](int current, int first) {
        return first == 0 ? QString("-") : QString::number(double(current) / first, 'f', 3);
    };
    ratioH_->setText(ratio(now.width(), initial_.width()));
    ratioV_->setText(ratio(now.height(), initial_.height()));
    const TPoint offset = symbol.Origine - origin_;
    positionX_->setText("X: " + millimetres(offset.X, 3));
    positionY_->setText("Y: " + millimetres(offset.Y, 3));
}

void TDlg07::apply()
{
    edit_->commitIfChanged();
}

void TDlg07::done(int result)
{
    // Destroying the edit without a commit puts the symbol back, so the window must be redrawn
    // after the reset and not before. The reset also leaves edit_ empty, so a second call skips
    // this step.
    if (result != Accepted && edit_) {
        edit_.reset();
        host_.Rafraichir();
    }
    FormDialog::done(result);
}

void TDlg07::saveState(DialogState& kept)
{
    kept.EcrireReel("cp", smallCoefficient_->ValeurR());
    kept.EcrireReel("cg", largeCoefficient_->ValeurR());
    kept.EcrireReel("SNP1", smallStep_->ValeurR());
    kept.EcrireReel("SNP2", largeStep_->ValeurR());
}

} // namespace quimbel::plenor
