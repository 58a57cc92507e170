/*
 * Collects the settings for generated cable symbols and previews them on an example cable. read()
 * checks the numbers and copies the controls into a CableSymbols, and refreshExample() uses the
 * same read() to draw the example, so both follow the same rules. The places of the eight fields
 * have no controls of their own: they live in offsets_, which is changed by dragging in the
 * example, by "Défaut" or by the owner. The owner also supplies the strip's direction, the snap
 * step and the manual mode through the setters.
 */
#include "schematic_editor/dialogs/terminal_strip/cable_symbols_page.h"

#include "core/editor/panels/symbol_preview.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/style/fonts.h"
#include "core/model/symbol/symbol.h"
#include "core/model/terminal_strip/generation/cable_symbols.h"
#include "core/widgets/form/form.h"
#include "schematic_editor/dialogs/terminal_strip/cable_field_drag.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

namespace quimbel::zarvel {
namespace {

// Model units in a millimetre: a body length of 28 mm becomes 2800.
constexpr int hundredths = 100;
constexpr int exampleHeight = 180;
constexpr double exampleZoom = 0.9;
constexpr double minimumZoom = 0.1;
constexpr int captionMargin = 2;
constexpr int captionRise = 20;
// "Défaut" puts the fields a field's height apart, the first one half a step before the origin.
constexpr int defaultFieldSpacing = 300;
constexpr int defaultFieldStart = -150;
constexpr int defaultFieldDistance = 1000;

// The value given is both the starting value and the default, so it must lie between 0 and 100.
NumberOptions whole(double value)
{
    return {.min = 0, .max = 100, .value = value, .unit = QObject::tr("mm"), .defaultValue = value};
}

// Rounds instead of cutting off, because decimal widths are not exact in binary and a product just
// under 20 must still give 20 for 0.2 mm.
int toModel(const TSaisieNombre* field)
{
    return qRound(field->ValeurR() * hundredths);
}

} // namespace

// The order matters: the tabs create the controls that the drag hooks read, and the loop at the
// end can only find widgets that already exist.
CableSymbolsPage::CableSymbolsPage(const QStringList& fieldNames)
{
    const Form page(this);
    add_ = page.check("CBSymCable", tr("Ajouter les symboles câbles"));
    TJppPageControl* tabs = page.tabs("PCSC");
    addDimensions(tabs->page(tr("   Dimensions   ")));
    addInformation(tabs->page(tr("   Informations   ")), fieldNames);
    example_ = page.add(new SymbolPreview(), "SBPSC");
    example_->setMinimumHeight(exampleHeight);
    example_->setZoom({.value = exampleZoom, .min = minimumZoom});
    const Form zoom = page.row();
    QWidget* zoomOut = zoom.button("BtnZoomMoins", tr("Zoom -"), [this] { example_->zoomBy(-1); });
    QWidget* zoomIn = zoom.button("BtnZoomPlus", tr("Zoom +"), [this] { example_->zoomBy(1); });
    zoom.stretch();
    example_->setToolTip(tr("Aperçu d'un câble exemple\n( Le nombre de brin sera automatique à la "
                            "génération )"));
    // A child of the viewport, so that it lies over the picture and moves with it.
    snapCaption_ = new QLabel(example_->viewport());
    snapCaption_->setFont(QFont(QStringLiteral("Arial"), 8));
    connect(example_, &SymbolPreview::resized, this, [this] { placeSnapCaption(); });
    // The hooks read the box and the step at each call, so a change of either needs no new drag
    // object.
    drag_ = new CableFieldDrag(
        *example_, {.active = [this] { return freePlacement_->isChecked(); },
                    .snapStep = [this] { return snapStep_; },
                    .dropped = [this](int field, TPoint offset) { fieldDropped(field, offset); }});
    offsets_ = CableSymbols::defaultCableSymbolLooks().DecalageChamps.Valeur;
    // The end terminals are never part of a cable symbol yet; the box says so, and stays off.
    const QList<QWidget*> ownRules{add_, example_, endTerminals_, zoomOut, zoomIn};
    // The controls beside the free placement box already depend on that box, so the loop below
    // leaves them out. The box itself does follow add_.
    const QList<QWidget*> placement = freePlacement_->parentWidget()->findChildren<QWidget*>();
    for (QWidget* control : findChildren<QWidget*>()) {
        const bool byPlacement = placement.contains(control) && control != freePlacement_;
        // The last test spares the inner widgets of the example, such as its viewport and the snap
        // caption.
        if (!ownRules.contains(control) && !byPlacement && !example_->isAncestorOf(control))
            Control(control).enabledBy(add_);
    }
}

// The starting values here are repeated in reset(), so a change must be made in both.
void CableSymbolsPage::addDimensions(const Form& page)
{
    const Form sizes = page.grid(2);
    width_ = sizes.number("SNSCTrait", tr("Trait: Epaisseur"),
                          {.min = 0.05,
                           .max = 2,
                           .value = 0.2,
                           .step = 0.05,
                           .decimals = 2,
                           .unit = tr("mm"),
                           .defaultValue = 0.2});
    bodyLength_ = sizes.number("SNSCLo", tr("Corps: Longueur"), whole(28));
    bodyWidth_ = sizes.number("SNSCLa", tr("Largeur"), whole(4));
    combA_ = sizes.number("SNSCPa", tr("Peigne: A"), whole(4));
    combB_ = sizes.number("SNSCPb", tr("B"), whole(24));
    combGap_ = sizes.number("SNSCPe", tr("Ecart"), whole(4));
    // Used only for the example; read() does not store it in the settings.
    exampleCores_ = sizes.number("SNSCNbB", tr("Nb de brins"),
                                 {.min = 1, .max = 100, .value = 6, .defaultValue = 6});
    fieldsOffset_ = sizes.number("SNSCDec1", tr("Décalage: Champs"), whole(10));
    textOffset_ = sizes.number("SNSCDec2", tr("Texte"), whole(12));
    combOffset_ = sizes.number("SNSCDec3", tr("Peigne"), whole(0));

    const Form end = page.row(tr("Extrémité"));
    // Starts a separate group, so that choosing a position further down does not clear the choice
    // of end.
    end.newRadioSet();
    cut_ = end.radio("RBSC1", tr("Coupé"));
    circle_ = end.radio("RBSC2", tr("Cercle"));
    arrow_ = end.radio("RBSC3", tr("Cercle et flèche"));
    const Form arrow = page.indented().row();
    arrowLength_ = arrow.number("SNSCLFl", tr("Longueur"), whole(12)).enabledBy(arrow_);
    arrowSize_ = arrow
                     .combo("CBoxSCTf", tr("Taille flèche"),
                            {tr("Petite"), tr("Moyenne"), tr("Grande"), tr("Très grande")})
                     .enabledBy(arrow_);
    const Form position = page.row(tr("Position"));
    position.newRadioSet();
    firstSide_ = position.radio("RBSCPos1", tr("Dessus le bornier"));
    secondSide_ = position.radio("RBSCPos2", tr("Dessous le bornier"));
    // The second side is the starting choice: below a horizontal strip, or to the right of a
    // vertical one.
    secondSide_->setChecked(true);
    endTerminals_ = page.check("CBSCOpt1", tr("Inclure les bornes de fin")).enabled(false);
    unwired_ = page.check("CBSCOpt2", tr("Inclure les bornes non reliées à un brin"));
    addFieldPlacement(page);
    font_ = page.font("SPSCP1", tr("Police"));
    page.button(
        "BtnDimRaz2", tr("Raz"), [this] { reset(); }, "edit-clear");
}

// The constructor finds the hint and the button through the parent widget of the box, so the three
// must stay together.
void CableSymbolsPage::addFieldPlacement(const Form& page)
{
    const Form row = page.row();
    freePlacement_ = row.check("CBSCOpt3", tr("Positionner librement les 8 champs"));
    const Control<QLabel> hint = row.label(tr("( avec la souris sur l'aperçu )"));
    hint->setObjectName("LabCBSCOpt3");
    hint.enabledBy(freePlacement_);
    row.button("BtnCBSCOpt3", tr("Défaut"), [this] { placeFieldsByDefault(); })
        .enabledBy(freePlacement_);
    row.stretch();
}

void CableSymbolsPage::addInformation(const Form& page, const QStringList& fieldNames)
{
    // One list of choices serves the fields and the maker's references alike. read() stores the
    // position in this list and not the text, so the order counts.
    const QStringList choices = cableInformationChoices(fieldNames);
    const Form grid = page.grid(2);
    const QStringList captions{tr("Nom"),     tr("Valeur"),  tr("Champ 3"), tr("Champ 4"),
                               tr("Champ 5"), tr("Champ 6"), tr("Champ 7"), tr("Champ 8")};
    for (int field = 0; field < 8; ++field) {
        Information& row = fields_[field];
        row.shown = grid.check("CBInfo" + QString::number(field + 1), captions[field]);
        row.content =
            grid.combo("CBoInfo" + QString::number(field + 1), {}, choices).enabledBy(row.shown);
    }
    const Form maker = page.group(tr("Référence constructeur"), 2);
    const QStringList references{tr("Nom"), tr("Réf. 1"), tr("Réf. 2")};
    for (int index = 0; index < 3; ++index) {
        Information& row = reference_[index];
        // References use the names CBInfo10 to CBInfo12, clear of the fields' CBInfo1 to CBInfo8.
        const QString number = QString::number(index + 10);
        row.shown = maker.check("CBInfo" + number, references[index]);
        row.content = maker.combo("CBoInfo" + number, {}, choices).enabledBy(row.shown);
    }
    copyProducts_ =
        page.group(tr("Liste des produits")).check("CBInfoPr", tr("Recopier intégralement"));
    showNonEmpty_ = page.check("CBInfoOp1", tr("Rendre visible les champs non vides"));
    cableColour_ = page.check("CBInfoOp2", tr("Reprendre la couleur du câble"));
}

// Changes the wording of the two sides but not which one is chosen. The example is not redrawn
// here, so it shows the new direction only after the next refreshExample().
void CableSymbolsPage::setHorizontal(bool horizontal)
{
    horizontal_ = horizontal;
    firstSide_->setText(horizontal ? tr("Dessus le bornier") : tr("A gauche du bornier"));
    secondSide_->setText(horizontal ? tr("Dessous le bornier") : tr("A droite du bornier"));
}

bool CableSymbolsPage::adds() const
{
    return add_->isChecked();
}

// Checks the numbers before it writes anything, so a false result leaves symbols untouched. With
// withWarnings false, the check is asked to stay quiet, as the example needs.
bool CableSymbolsPage::read(CableSymbols& symbols, bool withWarnings) const
{
    for (const TSaisieNombre* field : findChildren<TSaisieNombre*>()) {
        // Closed fields are not checked: a bad arrow length does not matter while another end is
        // chosen.
        if (field->isEnabled() && !field->ValeurValide(withWarnings))
            return false;
    }
    symbols.add = add_->isChecked();
    TOptionSymboleCable& looks = symbols.looks;
    looks.Extremite = arrow_->isChecked()    ? TExtremite::exRondFleche
                      : circle_->isChecked() ? TExtremite::exRond
                                             : TExtremite::exCoupe;
    looks.Trait.Width = toModel(width_);
    looks.Trait.Couleur.Forcer = cableColour_->isChecked();
    looks.Corps = {toModel(bodyLength_), toModel(bodyWidth_), toModel(arrowLength_)};
    // A list without a selection has index -1, which counts here as its first entry.
    looks.TailleFleche = TTailleFleche(std::max(0, arrowSize_->currentIndex()));
    looks.Peigne.A = toModel(combA_);
    looks.Peigne.B = toModel(combB_);
    looks.Peigne.Ecart = toModel(combGap_);
    looks.Decalage = {toModel(fieldsOffset_), toModel(textOffset_), toModel(combOffset_)};
    looks.Texte.Police = font_->Police();
    // The offsets are handed over even when free placement is off; the flag beside them tells
    // whether it is on.
    looks.DecalageChamps = {freePlacement_->isChecked(), offsets_};
    symbols.secondSide = secondSide_->isChecked();
    symbols.includeUnwired = unwired_->isChecked();
    for (int field = 0; field < 8; ++field) {
        const Information& row = fields_[field];
        // An unticked row gives nullopt and a ticked one the position of its choice, so the third
        // entry gives 2. Position 0 is a real choice and must not be taken for "none".
        symbols.fields[field] = row.shown->isChecked()
                                    ? std::optional(std::max(0, row.content->currentIndex()))
                                    : std::nullopt;
    }
    for (int index = 0; index < 3; ++index) {
        const Information& row = reference_[index];
        symbols.reference[index] = row.shown->isChecked()
                                       ? std::optional(std::max(0, row.content->currentIndex()))
                                       : std::nullopt;
    }
    symbols.copyProducts = copyProducts_->isChecked();
    symbols.showNonEmpty = showNonEmpty_->isChecked();
    return true;
}

// Draws an example cable from the present settings, or shows a message in its place in manual mode
// or when a number is not valid.
void CableSymbolsPage::refreshExample()
{
    // Hidden first, so that both early returns leave no caption over their message.
    snapCaption_->setVisible(false);
    if (manual_) {
        example_->setMessage(tr("Aperçu non disponible.\n( en mode Manuel )"));
        return;
    }
    CableSymbols symbols;
    if (!read(symbols, false)) {
        example_->setMessage(tr("Aperçu non disponible.\n( Saisie utilisateur non valide )"));
        return;
    }
    // A copy, on which the direction, the number of cores and their texts are set for the example
    // alone.
    TOptionSymboleCable looks = symbols.looks;
    looks.ModeGeneration = TModeGenerationSC::mgPeigne;
    const bool second = secondSide_->isChecked();
    // The side and the strip's direction together give the way the cable points: for a horizontal
    // strip down or up, for a vertical one right or left, with the second side named first.
    looks.Sens = horizontal_ ? (second ? TSens::bas : TSens::haut)
                             : (second ? TSens::droite : TSens::gauche);
    looks.Peigne.NbBrin = exampleCores_->ValeurI();
    looks.InitChamps = false;
    QStringList cores;
    // Six cores give the texts "Brin 1" to "Brin 6", one for each tooth of the comb.
    for (int core = 1; core <= looks.Peigne.NbBrin; ++core)
        cores.push_back(tr("Brin %1").arg(core));
    looks.Texte.List = cores;
    TSymbole example;
    example.InitChamps();
    example.Champ[1].Text = "W1";
    // These fields are made visible whatever the user ticked, since the drag finds only visible
    // fields.
    for (int field = 2; field <= 8; ++field) {
        example.Champ[field].Text = tr("Champ %1").arg(field);
        example.Champ[field].Visible = true;
    }
    DefinirSymboleCable(example, looks);
    example_->setSymbol(example);
    // The snap step is of interest only while fields can be dragged.
    snapCaption_->setVisible(freePlacement_->isChecked());
}

void CableSymbolsPage::setManual(bool manual)
{
    manual_ = manual;
    refreshExample();
}

// The step counts from the next mouse move on, as the drag asks for it each time. The caption is
// placed again because its size follows its text.
void CableSymbolsPage::setSnap(double step, const QString& caption)
{
    snapStep_ = step;
    snapCaption_->setText("(" + caption + ")");
    placeSnapCaption();
}

void CableSymbolsPage::setFieldOffsets(const T8ValeurDecalage& offsets)
{
    offsets_ = offsets;
    refreshExample();
}

// Lines the fields up along the strip, 1000 units (10 mm) away from it. Along the strip, field 1
// lies at -150, field 2 at 150 and field 8 at -150 + 7 * 300 = 1950. A vertical strip swaps the
// two coordinates.
void CableSymbolsPage::placeFieldsByDefault()
{
    for (int field = 0; field < int(offsets_.size()); ++field) {
        const int along = defaultFieldStart + defaultFieldSpacing * field;
        offsets_[field] =
            horizontal_ ? TPoint{along, defaultFieldDistance} : TPoint{defaultFieldDistance, along};
    }
    refreshExample();
}

void CableSymbolsPage::fieldDropped(int field, TPoint offset)
{
    // Fields count from 1 and the array from 0. The redraw then builds a new example with the
    // field at its new place.
    offsets_[field - 1] = offset;
    refreshExample();
}

// Runs on each resize, since the caption is held at a distance from the bottom edge: in a viewport
// 180 pixels high, its top is at 160.
void CableSymbolsPage::placeSnapCaption()
{
    snapCaption_->adjustSize();
    snapCaption_->move(captionMargin, example_->viewport()->height() - captionRise);
}

// Nothing changes unless the user confirms.
void CableSymbolsPage::reset()
{
    if (!confirm(tr("Symboles câbles: Onglet Dimensions: \r\rRéinitialiser toutes les valeurs ?")))
        return;
    width_->setValeurR(0.2);
    // The same figures as in addDimensions(), in millimetres except for the number of cores.
    const std::array<std::pair<TSaisieNombre*, double>, 9> values{{{bodyLength_, 28},
                                                                   {bodyWidth_, 4},
                                                                   {combA_, 4},
                                                                   {combB_, 24},
                                                                   {combGap_, 4},
                                                                   {exampleCores_, 6},
                                                                   {fieldsOffset_, 10},
                                                                   {textOffset_, 12},
                                                                   {combOffset_, 0}}};
    for (const auto& [field, value] : values)
        field->setValeurR(value);
    cut_->setChecked(true);
    endTerminals_->setChecked(false);
    font_->setPolice(PoliceParDefaut());
    // Redraws once, after all values are back in place.
    refreshExample();
}

} // namespace quimbel::zarvel
