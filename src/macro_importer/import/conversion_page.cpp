/*
 * Builds the page of conversion settings and turns its controls into `ConversionOptions`. The
 * constructor creates the groups from top to bottom, then sets which controls are enabled. After
 * that, a change by the user refreshes the dependent controls or the offset summary where needed,
 * and most controls also call `changed`. `read` checks the fields and copies them out. Margins and
 * text offsets are shown in millimetres and handed on in hundredths.
 */
#include "macro_importer/import/conversion_page.h"

#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"
#include "macro_importer/options/bravik_options.h"

#include <QLineEdit>

namespace quimbel::bravik {
namespace {

constexpr double largestFactor = 5000;
constexpr double factorStep = 10;
constexpr double largestOffset = 100;
constexpr double mostParts = 255;
constexpr double defaultParts = 24;
constexpr double largestMargin = 100;
constexpr double defaultMargin = 4;
constexpr double largestDistance = 5;
constexpr double largestSlope = 10;
// From the page's millimetres to hundredths of one: a margin of 4 becomes 400.
constexpr int hundredths = 100;

// In the order of `formatChoices`, since `read` uses the position in that list as the index here.
// Add or move a format in both.
const QList<TDimFormat> offeredFormats{
    TDimFormat::ftA4, TDimFormat::ftA3,       TDimFormat::ftA2,      TDimFormat::ftA1,
    TDimFormat::ftA0, TDimFormat::ftUSlettre, TDimFormat::ftUSlegal, TDimFormat::ftUSExecutif};

Choices formatChoices()
{
    return QStringList{tr("A4"), tr("A3"),        tr("A2"),       tr("A1"),
                       tr("A0"), tr("Lettre US"), tr("Légal US"), tr("Exécutif US")};
}

QString pairText(double x, double y)
{
    return "[" + ReelEnTexte(2, x) + "," + ReelEnTexte(2, y) + "]";
}

// Turns millimetres into hundredths and changes the sign of Y: 1.25 and 0.5 give 125 and -50. The
// products are rounded because 0.29 times 100 falls just short of 29 in floating point, and a
// plain cast would give 28.
TPoint offsetOf(const TSaisieNombre& x, const TSaisieNombre& y)
{
    return {int(std::lround(x.ValeurR() * hundredths)),
            -int(std::lround(y.ValeurR() * hundredths))};
}

// The box is also the connection's context, so the connection ends with it.
void watch(QCheckBox* box, const std::function<void()>& changed)
{
    QObject::connect(box, &QCheckBox::toggled, box, [changed] { changed(); });
}

// Listens to the text, so a change is reported at each keystroke, even while the number is
// incomplete; `read` does the checking.
void watch(TSaisieNombre* field, const std::function<void()>& changed)
{
    QObject::connect(field->edit(), &QLineEdit::textChanged, field, [changed] { changed(); });
}

} // namespace

ConversionPage::ConversionPage(const Form& page) : panel_(page.widget())
{
    buildFactors(page);
    buildFormat(page);
    buildTexts(page);
    buildConversion(page);
    buildFile(page);
    page.stretch();
    // Comes last, because it touches controls from several of the groups.
    ActualiserControlesConversion();
}

void ConversionPage::buildFactors(const Form& page)
{
    const Form group = page.group(tr("Facteur de conversion"));
    group.note(tr("( Unité ZV = Facteur de conversion x Unité DXF )"));
    singleFactor_ = group.check("CBC", tr("Utiliser un facteur de conversion unique"));
    const Form drawing = group.row();
    drawingFactor_ = drawing
                         .number("SNCD", tr("Dessin"),
                                 {.min = 1, .max = largestFactor, .value = 100, .step = factorStep})
                         .get();
    // Calls `automaticFactor` only when one has been set; the button computes nothing itself.
    autoFactor_ = drawing
                      .iconButton("BtnDAuto", "zoom-fit-best",
                                  tr("Calcul automatique: Utiliser le folio entier"),
                                  [this] {
                                      if (automaticFactor)
                                          automaticFactor();
                                  })
                      .get();
    textFactor_ = group
                      .number("SNCT", tr("Texte"),
                              {.min = 1, .max = largestFactor, .value = 50, .step = factorStep})
                      .get();
    // The connections follow the creation of the fields, so their initial values raise no change.
    watch(singleFactor_, [this] {
        ActualiserControlesConversion();
        changed();
    });
    watch(drawingFactor_, [this] { changed(); });
    watch(textFactor_, [this] { changed(); });
}

void ConversionPage::buildFormat(const Form& page)
{
    const Form group = page.group(tr("Format du folio"));
    page.newRadioSet();
    automatic_ = group.radio("RBFormat1", tr("Format automatique ( autour du schéma )")).get();
    imposed_ = group.radio("RBFormat2", tr("Imposer le format")).get();
    const Form imposed = group.indented();
    size_ = imposed.combo("CBTaille", tr("Taille"), formatChoices()).get();
    orientation_ =
        imposed
            .combo("CBOrientation", tr("Orientation"), QStringList{tr("Portrait"), tr("Paysage")})
            .get();
    group.label(tr("Marge"));
    const Form margins = group.indented();
    const NumberOptions margin{
        .min = -largestMargin, .max = largestMargin, .value = defaultMargin, .unit = tr("mm")};
    marginX_ = margins.number("SNMargeX", tr("X"), margin).get();
    marginY_ = margins.number("SNMargeY", tr("Y"), margin).get();
    alignOnGrid_ = group.check("CBAligner", tr("Aligner sur la grille"), true);
    // Switching toggles both radios, one off and one on. Acting only on the one turned on gives a
    // single refresh and a single change.
    for (QRadioButton* radio : {automatic_, imposed_}) {
        QObject::connect(radio, &QRadioButton::toggled, radio, [this](bool on) {
            if (!on)
                return;
            ActualiserControlesConversion();
            changed();
        });
    }
    for (QComboBox* list : {size_, orientation_})
        QObject::connect(list, &QComboBox::currentIndexChanged, list, [this] { changed(); });
    watch(marginX_, [this] { changed(); });
    watch(marginY_, [this] { changed(); });
    watch(alignOnGrid_, [this] { changed(); });
}

void ConversionPage::buildTexts(const Form& page)
{
    const Form group = page.group(tr("Textes"));
    resolvedSize_ = group.check("CBTRes", tr("Taille : Rés. max."), true);
    forceFirst_ = group.check("CBFSP", tr("Position : Forcer SP"));
    blackTexts_ = group.check("CBNoirT", tr("Mettre les textes en noir"));
    shiftTexts_ = group.check("CBDecT", tr("Décaler les textes"));
    const NumberOptions offset{
        .min = -largestOffset, .max = largestOffset, .value = 0, .decimals = 2, .unit = tr("mm")};
    const Form horizontal = group.indented();
    shiftX_ = horizontal.number("SNTX", tr("X"), offset).get();
    shiftY_ = horizontal.number("SNTY", tr("Y"), offset).get();
    // The click action is empty; being checkable, the button works as a switch, and its toggled
    // signal shows or hides the panel below.
    verticalTexts_ = group.button("SBTexteV", tr("Textes verticaux"), [] {}).get();
    verticalTexts_->setCheckable(true);
    auto* vertical = new QWidget;
    verticalPanel_ = vertical;
    group.add(vertical);
    const Form panel(vertical);
    shiftVertical_ = panel.check("CBDecTV", tr("Décaler les textes verticaux différemment ")).get();
    const Form verticalRow = panel.indented();
    verticalX_ = verticalRow.number("SNTXv", tr("X"), offset).get();
    verticalY_ = verticalRow.number("SNTYv", tr("Y"), offset).get();
    vertical->hide();
    offsetSummary_ = group.label().get();
    offsetSummary_->setObjectName("PanDecalage");

    QObject::connect(verticalTexts_, &QPushButton::toggled, vertical, &QWidget::setVisible);
    // These two boxes also decide which fields are enabled, so they need the full refresh and not
    // just the report of a change.
    for (QCheckBox* box : {shiftTexts_, shiftVertical_}) {
        watch(box, [this] {
            ActualiserControlesConversion();
            changed();
        });
    }
    for (QCheckBox* box : {resolvedSize_, forceFirst_, blackTexts_})
        watch(box, [this] { changed(); });
    // The summary shows these four values, so it is rewritten as they are typed.
    for (TSaisieNombre* field : {shiftX_, shiftY_, verticalX_, verticalY_}) {
        watch(field, [this] {
            AfficherDecalageTextes();
            changed();
        });
    }
}

void ConversionPage::buildConversion(const Form& page)
{
    const Form group = page.group(tr("Lors de la conversion"));
    group.label(tr("Splines et ellipses"));
    const Form parts = group.indented();
    const NumberOptions count{.min = 1, .max = mostParts, .value = defaultParts};
    splineParts_ = parts.number("SNSp", tr("Splines"), count).get();
    ellipseParts_ = parts.number("SNEl", tr("Ellipses"), count).get();
    bulges_ = group.check("CBBulge", tr("Simplifier les petits demi-cercles"), true);
    blackOutlines_ = group.check("CBNoirC", tr("Mettre les contours en noir"));
    optimise_ = group.check("CBOptimiserKVS", tr("Optimiser après la conversion"));
    const Form tolerances = group.indented();
    distance_ = tolerances
                    .number("SNOpti1", tr("Dist. min"),
                            {.min = 0,
                             .max = largestDistance,
                             .value = 0.1,
                             .step = 0.1,
                             .decimals = 2,
                             .hint = tr("Distance [Segment,Point]")})
                    .get();
    slope_ = tolerances
                 .number("SNOpti2", tr("Tol. Coef dir"),
                         {.min = 0,
                          .max = largestSlope,
                          .value = 0,
                          .hint = tr("Tolérance coeficient directeur")})
                 .get();
    // Changes to the optimisation box and its tolerances are not reported here; `read` picks them
    // up when the options are asked for.
    for (TSaisieNombre* field : {splineParts_, ellipseParts_})
        watch(field, [this] { changed(); });
    for (QCheckBox* box : {bulges_, blackOutlines_})
        watch(box, [this] { changed(); });
}

void ConversionPage::buildFile(const Form& page)
{
    const Form group = page.group(tr("Schéma KVS"));
    fileName_ = group.text("EditSKVS", tr("Nom du fichier")).get();
    saveBeside_ = group.check("CBSKVS", tr("Sauver dans le dossier des fichiers DXF/DWG"));
    open_ = group.check("CBWR", tr("Ouvrir le schéma"));
}

// Asks the imposed radio, so the format also counts as automatic while neither is chosen.
bool ConversionPage::automaticFormat() const
{
    return !imposed_->isChecked();
}

// Whole millimetres to hundredths: 4 and 10 give 400 and 1000. `read` repeats this conversion for
// the options, so change the two together.
QPoint ConversionPage::margins() const
{
    return {marginX_->ValeurI() * hundredths, marginY_->ValeurI() * hundredths};
}

// Works out each enabled state afresh from the boxes and radios, so it can be called at any time
// once the page is built. It leaves the values of disabled fields alone.
void ConversionPage::ActualiserControlesConversion()
{
    // With a single factor the text factor has no effect; `read` then uses the drawing factor for
    // both.
    textFactor_->setEnabled(!singleFactor_->isChecked());
    const bool imposed = imposed_->isChecked();
    autoFactor_->setEnabled(imposed);
    size_->setEnabled(imposed);
    orientation_->setEnabled(imposed);
    const bool shifted = shiftTexts_->isChecked();
    shiftX_->setEnabled(shifted);
    shiftY_->setEnabled(shifted);
    verticalTexts_->setEnabled(shifted);
    verticalX_->setEnabled(shiftVertical_->isChecked());
    verticalY_->setEnabled(shiftVertical_->isChecked());
    AfficherDecalageTextes();
}

// The summary has four states: hidden without a shift, a warning when a horizontal field holds no
// valid number, two pairs when vertical texts have valid values of their own, and one pair
// otherwise.
void ConversionPage::AfficherDecalageTextes()
{
    if (!shiftTexts_->isChecked()) {
        // Unchecking the button hides the vertical panel through the toggled signal. The button is
        // disabled without a shift, so the user could not close the panel with it.
        verticalTexts_->setChecked(false);
        offsetSummary_->hide();
        return;
    }
    offsetSummary_->show();
    offsetSummary_->setStyleSheet("background: rgb(255, 170, 0); padding: 4px;");
    if (!shiftX_->number() || !shiftY_->number()) {
        offsetSummary_->setText(tr(" Valeur(s) non valide(s)"));
        return;
    }
    const QString horizontal = pairText(shiftX_->ValeurR(), shiftY_->ValeurR());
    // Uses the same test as `read`: without two valid vertical numbers the horizontal offset
    // serves for both, so the summary tells what will be applied.
    if (shiftVertical_->isChecked() && verticalX_->number() && verticalY_->number()) {
        offsetSummary_->setText(tr(" Décalage : H # V: ") + tr("H") + " " + horizontal + " " +
                                tr("V") + " " +
                                pairText(verticalX_->ValeurR(), verticalY_->ValeurR()));
        return;
    }
    offsetSummary_->setText("<b>" + tr(" Décalage : H = V: ") + horizontal + "</b>");
}

// Stops at the first problem and returns a text for the user. Some options may have been filled by
// then, so a caller should use them only when nullopt comes back.
std::optional<QString> ConversionPage::read(ConversionOptions& options) const
{
    for (const TSaisieNombre* field :
         {drawingFactor_, textFactor_, splineParts_, ellipseParts_, marginX_, marginY_}) {
        if (!field->number())
            return field->Texte1() + ": " + tr("Valeur non valide");
    }
    DrawingImportSettings& import = options.import;
    import.CoefD = drawingFactor_->ValeurI();
    import.CoefT = singleFactor_->isChecked() ? import.CoefD : textFactor_->ValeurI();
    import.DepTH = import.DepTV = {};
    // Without a shift both offsets keep the default just given. With one, vertical texts start
    // from the horizontal offset and get their own only when the box is checked and both fields
    // are valid.
    if (shiftTexts_->isChecked()) {
        if (!shiftX_->number() || !shiftY_->number())
            return tr("Décaler les textes") + ": " + tr("Valeur non valide");
        import.DepTH = import.DepTV = offsetOf(*shiftX_, *shiftY_);
        if (shiftVertical_->isChecked() && verticalX_->number() && verticalY_->number())
            import.DepTV = offsetOf(*verticalX_, *verticalY_);
    }
    import.splineParts = splineParts_->ValeurI();
    import.ellipseParts = ellipseParts_->ValeurI();
    import.simplifySmallBulges = bulges_->isChecked();
    import.resolvedTextSize = resolvedSize_->isChecked();
    import.forceFirstPoint = forceFirst_->isChecked();
    const TOption& programOptions = Option();
    import.useLineTypeCorrespondences = programOptions.UseCorresLigne;
    import.lineTypes = programOptions.CorresLigne;
    import.replacementFont = programOptions.NomPoliceTexte;

    options.format.automatic = automaticFormat();
    // No selection gives index -1, for which `value` returns A4.
    options.format.format = offeredFormats.value(size_->currentIndex(), TDimFormat::ftA4);
    // Index 1 is the landscape entry of the list; anything else, no selection included, means
    // portrait.
    options.format.orientation = orientation_->currentIndex() == 1
                                     ? TPrinterOrientation::poLandscape
                                     : TPrinterOrientation::poPortrait;
    options.format.margins = {marginX_->ValeurI() * hundredths, marginY_->ValeurI() * hundredths};
    options.format.alignOnGrid = alignOnGrid_->isChecked();
    options.blackOutlines = blackOutlines_->isChecked();
    options.blackTexts = blackTexts_->isChecked();
    options.optimise = optimise_->isChecked();
    // The tolerances are checked only when the optimisation is on, so a bad value does not block a
    // conversion without it.
    if (options.optimise && (!distance_->number() || !slope_->number()))
        return distance_->Texte1() + " " + tr("ou") + " " + slope_->Texte1() + ": " +
               tr("Valeur non valide");
    options.tolerances = {distance_->ValeurR(), double(slope_->ValeurI())};
    options.recordTexts = programOptions.ListeTexte.Generer;
    return std::nullopt;
}

} // namespace quimbel::bravik
