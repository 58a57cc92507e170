/*
 * Shows an arc's angles, radius, stroke and fill as controls beside a live picture, and reads them
 * back as one arc. Ar() does that reading, for the picture at each repaint and for apply() alike,
 * so what is seen is what gets stored. The controls start from the given arc when modifying, and
 * from the values kept from the last placing when placing. apply() touches the symbol only when
 * modifying; for a placing, the result is there to be read from Ar().
 */
#include "symbol_editor/dialogs/objects/arc_dialog.h"

#include "core/model/symbol/symbol.h"
#include "core/widgets/controls/angle_selector.h"
#include "core/widgets/controls/paint_box.h"
#include "symbol_editor/dialogs/objects/arc_preview.h"
#include "symbol_editor/dialogs/objects/style_choices.h"

namespace quimbel::plenor {

namespace {

const NumberOptions angleEntry{
    .min = 0, .max = 360, .step = 5, .unit = "degrés", .defaultValue = 0};
const NumberOptions radiusEntry{.min = 0.01,
                                .max = 100000,
                                .value = 2.54,
                                .step = 0.1,
                                .decimals = 5,
                                .unit = "mm",
                                .defaultValue = 2.54};
const NumberOptions arcWidthEntry{
    .min = 0.1, .max = 10, .value = 0.2, .step = 0.1, .decimals = 2, .unit = "mm"};
// The picture draws the arc with a radius of 150 pixels, so a full circle takes 300 of these 366
// and leaves 33 on each side.
constexpr int previewSide = 366;
constexpr int presetRadii = 6;
constexpr double radiusSteps[] = {-0.1, -0.2, -0.5, 0.1, 0.2, 0.5};

QString arcTitle(TDlgActionMode mode)
{
    return mode == TDlgActionMode::aPlacer ? tr("Placer un arc de cercle")
                                           : tr("Modifier un arc de cercle");
}

} // namespace

TDlg03::TDlg03(SymbolHost& host, const TArc& arc, TDlgActionMode mode, int index)
    : BasicDialog(host, "Dlg03", arcTitle(mode)), initial_(arc), mode_(mode), index_(index)
{
    setHelpTopic("Dlg03_Cercle");
    const Form columns = form().row();
    const Form controls = columns.column();
    const Form angles = controls.group(tr("Angles"));
    const Form selectors = angles.row();
    startSelector_ = selectors.add(new TRond, "RondD");
    endSelector_ = selectors.add(new TRond, "RondF");
    start_ = angles.number("SND", tr("Début"), angleEntry);
    end_ = angles.number("SNF", tr("Fin"), angleEntry);
    // Linked before any value is loaded, so that the angles set below by showArc() or
    // restorePlacing() also turn the selectors.
    follow(startSelector_, start_);
    follow(endSelector_, end_);
    addLooks(controls);
    addPreview(columns);
    if (mode_ == TDlgActionMode::aPlacer)
        restorePlacing();
    else
        showArc(arc);
    onAnyChange(this, [this] {
        onePixel_->setVisible(lineStyle_->currentIndex() > 0);
        preview_->update();
    });
    // Set once by hand, because the handler above is connected after the values were loaded and
    // has not seen them.
    onePixel_->setVisible(lineStyle_->currentIndex() > 0);
}

void TDlg03::addLooks(const Form& column)
{
    const Form radius = column.group(tr("Rayon"));
    radius_ = radius.number("SN3", tr("Rayon"), radiusEntry);
    const Form presets = radius.row();
    for (int millimetres = 1; millimetres <= presetRadii; ++millimetres) {
        presets
            .button(QString("Button%1").arg(millimetres), QString::number(millimetres),
                    [this, millimetres] { radius_->setValeurR(millimetres); })
            ->setToolTip(tr("Valeur prédéfinie"));
    }
    const Form steps = radius.row();
    for (const double step : radiusSteps) {
        // QString::number() writes no plus sign, so it is added here: 0.1 gives "+0.1" and -0.1
        // stays "-0.1". The text also ends the button's name, which keeps the six names distinct.
        const QString text = (step > 0 ? "+" : "") + QString::number(step);
        steps.button("Btn" + text, text, [this, step] {
            if (radius_->ValeurValide())
                radius_->setValeurR(radius_->ValeurR() + step);
        });
    }

    const Form stroke = column.group(tr("Trait"));
    width_ = stroke.number("SN4", tr("Epaisseur"), arcWidthEntry);
    lineStyle_ = stroke.combo("CBStyleTrait", tr("Style"), lineStyleChoices(true));
    onePixel_ = stroke.label(tr("( ! Largeur 1 pixel )"), Tone::warning).named("Lab1Pixel");
    lineColour_ = stroke.color("ColorPanelTr", tr("Couleur"));

    const Form fill = column.group(tr("Intérieur"));
    fillStyle_ = fill.combo("CBStyleArc", tr("Style"), arcStyleChoices());
    fillColour_ = fill.color("ColorPanelIn", tr("Couleur"));
}

void TDlg03::addPreview(const Form& row)
{
    const Form column = row.column();
    // The callback reaches preview_ and gridState_ through this when it runs, so the label may be
    // created further down, but it must exist before the first paint.
    preview_ = column.add(new TScrollBoxPaint([this](QPainter& painter) {
                              gridState_->setText(paintArcPreview(painter, preview_->area(), Ar()));
                          }),
                          "Image");
    preview_->setPreferredSize({previewSide, previewSide});
    preview_->setMinimumSize(previewSide, previewSide);
    gridState_ = column.label({}, Tone::muted).named("LabG");
}

/// Each side follows the other, the typed angle only while it is valid.
void TDlg03::follow(TRond* selector, TSaisieNombre* entry)
{
    selector->setToolTip(tr("Cliquer dans le cercle"));
    // The comparison ends the echo between the two. Typing 45 turns the selector to 45, and if
    // that comes back as a change, the entry already reads 45 and its text is left as typed.
    connect(selector, &TRond::changed, entry, [entry](int angle) {
        if (entry->ValeurValide() && entry->ValeurI() != angle)
            entry->setValeurI(angle);
    });
    connect(entry->edit(), &QLineEdit::textChanged, selector, [entry, selector] {
        if (entry->ValeurValide())
            selector->setAngle(entry->ValeurI());
    });
}

// Widths and radius are whole hundredths of a millimetre in the model, so a radius of 254 shows as
// 2.54. The styles serve directly as list positions, which holds only while the lists follow the
// order of the enumerations.
void TDlg03::showArc(const TArc& arc)
{
    start_->setValeurI(arc.Debut);
    end_->setValeurI(arc.Fin);
    radius_->setHundredths(arc.Rayon);
    width_->setHundredths(arc.Trait.Width);
    lineStyle_->setCurrentIndex(int(arc.Trait.Style));
    lineColour_.set(arc.Trait.Color);
    fillStyle_->setCurrentIndex(int(arc.Interieur.Style));
    fillColour_.set(arc.Interieur.Color);
}

void TDlg03::restorePlacing()
{
    // Comes first, so that the two angles set below have the last word over whatever it puts in
    // the controls.
    rememberState();
    const DialogState kept = state();
    // A missing or unreadable angle becomes 0 and a fraction is cut off, so "45.7" gives 45.
    start_->setValeurI(int(kept.LireTexte("rondD", "0").toDouble()));
    end_->setValeurI(int(kept.LireTexte("rondF", "0").toDouble()));
}

TArc TDlg03::Ar() const
{
    // Starting from the given arc keeps what no control shows, such as its position.
    TArc arc = initial_;
    arc.Debut = start_->ValeurI();
    arc.Fin = end_->ValeurI();
    arc.Rayon = radius_->hundredths();
    arc.Trait.Color = lineColour_.value<TColor>();
    arc.Trait.Width = width_->hundredths();
    // With nothing selected the list answers -1, which the maximum turns into the first style.
    arc.Trait.Style = TStyloStyle(std::max(0, lineStyle_->currentIndex()));
    arc.Interieur.Style = TArcStyle(std::max(0, fillStyle_->currentIndex()));
    arc.Interieur.Color = fillColour_.value<TColor>();
    // Has to follow the reading of both angles, since it works on the arc as it then stands.
    arc.Simplifier();
    return arc;
}

bool TDlg03::validate()
{
    // Tests the hundredths that Ar() would store, not the typed text. An entry that is not valid
    // is not judged here.
    if (radius_->ValeurValide() && radius_->hundredths() == 0)
        return refuse(tr("Le rayon de l'arc ne peut être nul."), radius_);
    return true;
}

void TDlg03::apply(DocumentEdit& edit)
{
    // index_ is read only in this mode, so a placing can leave it at its default of -1.
    if (mode_ == TDlgActionMode::aModifier)
        edit.document().symbol().LAr.at(index_) = Ar();
}

void TDlg03::saveState(DialogState& kept)
{
    FormDialog::saveState(kept);
    // The selectors follow an entry only while it is valid, so they still hold the last valid
    // angle when the typed text is not one. The keys must match those in restorePlacing().
    kept.EcrireTexte("rondD", QString::number(startSelector_->Angle()));
    kept.EcrireTexte("rondF", QString::number(endSelector_->Angle()));
}

} // namespace quimbel::plenor
