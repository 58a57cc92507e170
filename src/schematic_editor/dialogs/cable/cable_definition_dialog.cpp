/*
 * Builds the dialog that places or changes one cable definition, and keeps its working state. The
 * caller's cable is copied twice: source_ is the starting point, draft_ the cable as the controls
 * now describe it. Each page creates its controls; the constructor then fills them, lifts loading_
 * and connects a single refresh, which rebuilds the draft and repaints the preview. Controls must
 * exist before showCable, and the handlers stay quiet until loading_ is cleared.
 */
#include "schematic_editor/dialogs/cable/cable_definition_dialog.h"

#include "core/editor/dialogs/drawing/object_preview.h"
#include "core/editor/dialogs/symbol/text_code_panel.h"
#include "core/editor/workbooks/cell_link_editing.h"
#include "core/foundation/geometry/rectangle.h"
#include "core/foundation/journal/journal.h"
#include "core/model/wiring/wires/attached_wires.h"
#include "core/render/paint_object.h"
#include "schematic_editor/dialogs/cable/cable_products_page.h"
#include "schematic_editor/dialogs/options/options_dialog.h"
#include "schematic_editor/options/color_roles.h"

namespace quimbel::zarvel {

namespace {

QString titleOf(TDlgActionMode mode)
{
    return mode == TDlgActionMode::aModifier ? tr("Modifier un câble ( définition )")
                                             : tr("Placer un câble ( Définition )");
}

} // namespace

// edited_ keeps the address of the caller's cable, not a copy, because the list of other cables
// recognises it by address; the cable must therefore outlive the dialog. It is null when a new
// cable is being placed, and that is how other methods know there is nothing to leave out.
TDlg174::TDlg174(SchematicHost& host, TDlgActionMode mode, const TDefCable& cable, int field)
    : SchematicDialog(host, "Dlg174", titleOf(mode)), mode_(mode),
      edited_(mode == TDlgActionMode::aEditerEtPoser ? nullptr : &cable), source_(cable),
      draft_(cable)
{
    setHelpTopic("Dlg174_PlacerCableDefinition");
    // Must come before the pages: the field combos take their history rows while they are built.
    history_.read();
    // A new cable is not on the folio yet, so it has no wires to look for.
    if (edited_)
        wires_ = ChercherFilSurDefCable(document().ListF, cable);

    TJppPageControl* pages = form().pageTree("TV");
    addDesignatorPage(pages->page(tr("Repère"), "zv-cable-draw"));
    addFields(pages->page(tr("Champs"), "insert-text"));
    addProductsPage(pages->page(tr("Produit / Autre"), "view-list-details"));
    addDrawingPage(pages->page(tr("Dessin"), "draw-brush"));
    addAdvancedPage(pages->page(tr("Avancé"), "configure"));
    addPreview(form().row());
    addButton("BitBtn4", tr("Journal"), [] { journal().Afficher(); });

    // The cable's values go in first, then the kept looks over them. Reversed, the cable would
    // overwrite what was restored.
    showCable();
    // A new cable takes the looks of the last one; a cable that is changed keeps its own.
    rememberState({.controls = false, .placement = true});
    if (mode_ != TDlgActionMode::aModifier)
        restoreDrawnState();
    // From here changes count. The general handler is connected after the filling, and one
    // explicit refresh makes up for the changes that were held back.
    loading_ = false;
    onAnyChange(this, [this] { refresh(); });
    refresh();
    // `field` counts from 1: 3 puts the focus on fields_[2]. A value outside 1 to 6 goes to the
    // designator.
    QWidget* focused = field >= 1 && field <= TDefCable::fieldCount
                           ? static_cast<QWidget*>(fields_[field - 1].text)
                           : designator_;
    focused->setFocus();
}

// Options and history are written however the dialog ends, accepted or not.
TDlg174::~TDlg174()
{
    rememberOptions();
    history_.write();
}

void TDlg174::addDesignatorPage(const Form& page)
{
    addDesignator(page);
    addTypes(page);
    addNotation(page);
    otherCables_ = page.list("LBAutreC").transient();
}

void TDlg174::addDesignator(const Form& column)
{
    const Form designator = column.group(tr("Repère"));
    const Form line = designator.row();
    // The handler also fires while showCable fills the box; showLinkOf returns early then.
    designator_ = line.text("EditRepere", {}).tip(tr("Repère du câble")).onChange([this] {
        showLinkOf(designator_);
    });
    designatorVisible_ = line.check("CBc0", tr("Visible"));
    const Form looks = designator.row();
    designatorAlignment_ = looks.alignment("CBox0", {});
    designatorFont_ = looks.font("SPPolice0", {}).tip(tr("Roulette = Taille -/+"));
    // The font preview uses the drawing's background, so a text colour is judged against what it
    // will stand on.
    designatorFont_->context.CouleurApercuEcran = host().options().Couleur[ColorRole::background];
    designatorFontSpread_ = addSpreadBoxes(designator.row(tr("Appliquer")), "CBNomP1", "CBNomP2");
    addFrame(column);
}

void TDlg174::addFrame(const Form& column)
{
    const Form frame = column.group(tr("Cadre"));
    const Form line = frame.row();
    framed_ = line.check("CBCadreRepere", tr("Encadrer"));
    autoSize_ = line.check("CBTAuto", tr("Taille automatique"), true);
    replaceDesignator_ = frame.check("CBReposition", tr("Repositionner")).transient();
    // The frame is limited to 1 to 100 mm each way, so neither side can be set to zero by hand.
    frameWidth_ =
        frame.millimetres("SNCadreX", tr("Longueur du cadre"), {.min = 1, .max = 100, .value = 10});
    frameHeight_ =
        frame.millimetres("SNCadreY", tr("Largeur du cadre"), {.min = 1, .max = 100, .value = 5});
    frameSpread_ = addSpreadBoxes(frame.row(tr("Appliquer")), "CBNomT1", "CBNomT2");
}

// Returns a pair of boxes that choose which other cables a setting is applied to. They are check
// boxes, so both can be ticked at once. The names are passed in because several groups use the
// same pair.
TDlg174::SpreadBoxes TDlg174::addSpreadBoxes(const Form& row, const QString& first,
                                             const QString& second)
{
    SpreadBoxes boxes;
    const Form stack = row.column();
    boxes.toDesignator = stack.check(first, tr("Aux câbles de même repère")).transient();
    boxes.toAll = stack.check(second, tr("A tous les câbles du schéma")).transient();
    return boxes;
}

void TDlg174::addTypes(const Form& row)
{
    const Form types = row.group(tr("Type"));
    // The order must be that of cableTypes: showCable, chosenType and the saved state match button
    // and type by position, not by name.
    const std::array<std::pair<const char*, QString>, 7> captions{{
        {"RBT1", tr("Simple")},
        {"RBT2", tr("Rectangle")},
        {"RBT3E", tr("Blindé ( Ellipse )")},
        {"RBT3E1", tr("Blindé ( Ellipse + Trait)")},
        {"RBT3R", tr("Blindé ( Rectangle arrondi )")},
        {"RBT3R1", tr("Blindé ( Rectangle arrondi + Trait)")},
        {"RBT4", tr("Câble avec entrées et sorties")},
    }};
    for (std::size_t index = 0; index < captions.size(); ++index)
        types_[index] =
            Control(types.radio(captions[index].first, captions[index].second)).transient();
}

void TDlg174::addNotation(const Form& page)
{
    const Form notation = page.group(tr("Notation des brins"));
    const Form line = notation.row();
    notation_ = line.text("EditNot", {}).named("EditNot");
    coreCount_ = line.label().named("LabNbBrin");
    line.button("BitBtn5", tr("Auto."), [this] { proposeNotation(); })
        .tip(tr("Notation automatique, à partir de la base de donnée Câble"));
    const Form state = notation.row();
    notationStatus_ = state.label().named("LabInfo1");
    automaticStatus_ = state.label().named("PanNotationAuto");
    state.stretch();
    // Run on request; the box below asks for verification when the dialog closes.
    notation.button("BtnVerifDou", tr("Vérifier les doublons de brins"),
                    [this] { checkDuplicateCores(); });
    verifyNotation_ =
        notation.check("CBOpt2", tr("Vérifier à la fermeture de ce dialogue")).transient();
    // Set from the options rather than from the last state of the dialog.
    verifyNotation_->setChecked(host().options().DefCable.Dlg174O2);
}

void TDlg174::addFields(const Form& page)
{
    const Form fields = page.group(tr("Champs"), 4);
    const Form fonts = page.group(tr("Polices des champs"), 2);
    // Each turn adds four items to the first group, label, text, alignment and visibility, and two
    // to the second, matching their column counts. Adding a control here means changing those
    // counts.
    for (int index = 0; index < TDefCable::fieldCount; ++index) {
        // Names and history rows count from 1, the arrays from 0.
        const QString number = QString::number(index + 1);
        const QString& caption = host().options().DefCable.Nom[index];
        FieldControls& field = fields_[index];
        fieldLabels_[index] = fields.label(caption).named("LabDc" + number);
        field.text = fields.editableCombo("E" + number, {}, history_.row(index + 1)).transient();
        field.alignment = fields.alignment("CBox" + number, {});
        field.visible = fields.check("CBc" + number, tr("Visible"));
        fonts.label(caption, Tone::muted);
        field.font = fonts.font("SPPolice" + number, {});
        field.font->context.CouleurApercuEcran = host().options().Couleur[ColorRole::background];
        // A changed text ticks its visibility box, so that a newly filled field shows up on the
        // drawing. It is left alone while the dialog loads, which would lose the cable's own
        // setting, and when the user has chosen to keep visibility from one cable to the next.
        Control(field.text).onChange([this, index] {
            if (!loading_ && !host().options().DefCable.MemoriserVisibiliteChamp)
                fields_[index].visible->setChecked(true);
            showLinkOf(fields_[index].text);
        });
    }
    const Form below = page.row();
    copyFields_ =
        below.check("CBCopie1", tr("Recopier sur les autres câbles de même repère")).transient();
    copyFields_->setChecked(host().options().DefCable.Dlg174O3);
    const Form links = page.group(tr("Liens XLS du champ 1 vers les suivants"), 2);
    const std::array<std::pair<const char*, QString>, 4> expansions{{
        {"BitBtn13", tr("A droite ( 4 champs )")},
        {"BitBtn14", tr("En dessous ( 4 champs )")},
        {"BitBtn15", tr("A droite ( 6 champs )")},
        {"BitBtn16", tr("En dessous ( 6 champs )")},
    }};
    // Even positions go right and odd ones down; the last two fill six fields. Position 1, "En
    // dessous ( 4 champs )", calls expandLinks(false, false), and position 2 calls
    // expandLinks(true, true).
    for (std::size_t index = 0; index < expansions.size(); ++index)
        links.button(expansions[index].first, expansions[index].second,
                     [this, index] { expandLinks(index % 2 == 0, index >= 2); });
    // Enabled once, at construction, according to whether cell link editing is available.
    page.row()
        .button("BtnXLS", tr("Liaison XLS..."), [this] { editCellLinks(); })
        .enabled(host().extension<CellLinkEditing>().available());
    // Created after the boxes whose handlers use it, which is why showLinkOf must not run during
    // loading.
    linkPanel_ = page.add(new FieldCodePanel(host()), "PanXLSInfo");
}

void TDlg174::addProductsPage(const Form& page)
{
    const TOption& options = host().options();
    // The page is given draft_, the same cable that entered() takes the products from; products
    // kept anywhere else would be lost at the next refresh.
    products_ = page.add(new CableProductsPage({.draft = draft_,
                                                .history = history_,
                                                .baseInUse = options.UseTrabel,
                                                .productBaseInUse = options.UseDusquel,
                                                .readNotation = true,
                                                .changed = [this](const QString& notation) {
                                                    if (!notation.isEmpty() &&
                                                        proposeFreeCores_->isChecked())
                                                        automaticNotation(false);
                                                    refresh();
                                                }}));
    const Form options_ = page.group(tr("Options"));
    proposeFreeCores_ =
        options_
            .check("CBOpt1",
                   tr("Proposer automatiquement les brins libres,\nà partir de la colonne "
                      "Notation\nde la base de donnée Câble ( Produit 1 )"))
            .tip(tr("Proposer automatiquement les brins libres, à partir de la colonne "
                    "Notation de la base de donnée Câble ( Produit 1 )"))
            .transient()
            .enabled(options.UseTrabel);
    // Without the cable base there is nothing to propose from, so the box is cleared as well as
    // disabled, whatever the stored option says.
    proposeFreeCores_->setChecked(options.UseTrabel && options.DefCable.Dlg174O1);
    copyProducts_ =
        options_.check("CBCopie2", tr("Recopier sur les autres câbles de même repère")).transient();
    copyProducts_->setChecked(options.DefCable.Dlg174O4);
    showProducts_ = options_.check("CBProd", tr("Liste visible, affichée à 45°")).transient();
    showProducts_->setChecked(options.Afficher.CableDef_Produits);
    const Form end = page.group(tr("Extrémité du câble")).row();
    // showCable checks one of the two; writeControls looks at tenant_ alone and takes the other
    // end when it is not checked.
    tenant_ = end.radio("RBTen", tr("Tenant"));
    aboutissant_ = end.radio("RBAbou", tr("Aboutissant"));
}

void TDlg174::addDrawingPage(const Form& page)
{
    const Form line = page.group(tr("Trait"));
    const Form looks = line.row();
    // Two decimals, because the width is exchanged in hundredths: 0.25 is read back as 25.
    lineWidth_ = looks.millimetres("SNTrait", tr("Epaisseur"),
                                   {.min = 0, .max = 5, .step = 0.1, .decimals = 2});
    // The numbers are the values of TStyloStyle: showCable converts the style to int to select an
    // entry, and writeDesignator casts the entry back. They must not be renumbered for the sake of
    // the display order.
    lineStyle_ = looks.combo("CoB1", tr("Style"),
                             {{0, tr("Continu")},
                              {1, tr("Pointillé fin")},
                              {2, tr("Pointillé long")},
                              {3, tr("Pointillé extra long")},
                              {4, tr("Pointillé (largeur 1 pixel)")},
                              {5, tr("Pointillé axe")}});
    lineColour_ = looks.color("ColorPanelT", tr("Couleur"));
    lineSpread_ = addSpreadBoxes(line.row(tr("Appliquer")), "CBT1", "CBT2");

    const Form sizes = page;
    const Form comb = sizes.group(tr("Peigne"));
    dimensionCount_ =
        comb.number("SNDimNb", tr("Nombre de brins"), {.min = 1, .max = 200, .value = 4});
    // Shared by A, B, C and D; the length below has its own, larger range.
    const NumberOptions length{.min = 0, .max = 1000, .step = 1, .decimals = 1};
    dimensions_[0] = comb.millimetres("SNDimA", "A", length);
    dimensions_[1] = comb.millimetres("SNDimB", "B", length);
    dimensions_[2] = comb.millimetres("SNDimC", "C", length);
    const Form tube = sizes.group(tr("Câble"));
    dimensions_[3] = tube.millimetres("SNDimD", "D", length);
    length_ = tube.millimetres("SNDimE", tr("Longueur"), {.min = 0, .max = 10000, .decimals = 1})
                  .transient();
    // Left empty here: showDimensions fills it, since the sides on offer depend on the cable's
    // direction.
    cablePosition_ = tube.combo("CBoxPosCable", tr("Position"));

    const Form cores = page.group(tr("Repère des brins"));
    const Form coreLooks = cores;
    coreFont_ = coreLooks.font("SPPoliceRb", {});
    coreFont_->context.CouleurApercuEcran = host().options().Couleur[ColorRole::background];
    // showCable may tick and lock this box when the options impose the cut.
    cutAtLastCore_ = coreLooks.check("CBBrin0", tr("Couper au dernier brin"));
    coresVisible_ = coreLooks.check("CBBrin1", tr("Visible"), true);
    coreTextsOutside_ =
        cores.check("CBBrin2", tr("Texte en dehors [ Type Blindé ( Ellipse ) ]"), true);
    coreFontSpread_ = addSpreadBoxes(cores.row(tr("Appliquer")), "CBRep1", "CBRep2");
}

void TDlg174::addAdvancedPage(const Form& page)
{
    const Form cores = page.group(tr("Brins"));
    // Enabled for a cable that is already drawn; one being placed has no wires under it to search.
    cores.button("BitBtn6", tr("Repositionner les brins"), [this] { repositionCores(); })
        .enabled(edited_ != nullptr);
    cores.note(tr("Cherche à nouveau les conducteurs sous le câble, et place un brin sur chacun."));
    const Form options = page.group(tr("Options"));
    options
        .button(
            "BitBtn8", tr("Câbles ( définition )"), [this] { editCableOptions(); }, "configure")
        .tip(tr("Les noms des champs, et les options des câbles"));
    const Form fields = page.group(tr("Champs"));
    // writeFields refers to these three by position, so their order here is part of its logic.
    fieldPlacing_[0] = fields.check("CBChamp1", tr("Repositionner les 6 champs")).transient();
    fieldPlacing_[1] = fields.check("CBchamp2", tr("Sous le champ 1")).transient();
    fieldPlacing_[2] = fields.check("CBChamp3", tr("Sous le repère")).transient();
    page.stretch();
}

// The field names belong to the options and may have changed on return, so the labels are written
// again.
void TDlg174::editCableOptions()
{
    constexpr int cableDefinitionPage = 10;
    editOptions(host(), cableDefinitionPage);
    for (int index = 0; index < TDefCable::fieldCount; ++index)
        fieldLabels_[index]->setText(host().options().DefCable.Nom[index]);
}

void TDlg174::addPreview(const Form& row)
{
    // Both functions read wires_ and draft_ when they are called, not when they are made, so
    // preview_->refresh() is enough after a change. They capture the dialog, which must live as
    // long as the preview.
    const auto paintScene = [this](const PaintContext& context) {
        // The wires stay where they are: the cable is drawn where it stands on the folio.
        for (const TFilBus* wire : wires_)
            paint(context, *wire);
        // The cable is painted after the wires and so lies over them. The cast picks the paint
        // overload for TVisible.
        paint(context, static_cast<const TVisible&>(draft_));
    };
    // The cable sets the scale; its wires run out of the box.
    const auto box = [this](const PaintOptions&) {
        const TTaille extent = draft_.CalculerTaille();
        constexpr double margin = 800;
        // The margin is added on all four sides: an extent 2000 wide gives a box 3600 wide. It
        // keeps a stretch of the wires in view and the box from shrinking to nothing for a very
        // small cable.
        return toRectF(extent.Min(), extent.Max()) + (QMarginsF() + margin);
    };
    // Below the pages, which need the width more than the height.
    constexpr int previewHeight = 210;
    preview_ = row.add(new ObjectPreview(host(), {box, paintScene}, {.value = 0.65}), "SBP");
    // The height is fixed while the width follows the dialog.
    preview_->setFixedHeight(previewHeight);
    preview_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    firstProduct_ = row.label().named("PanProd");
}

} // namespace quimbel::zarvel
