// The pages of the strip generation dialog, their enabling rules and their small buttons.

#include "core/editor/dialogs/drawing/line_style_button.h"
#include "core/editor/dialogs/drawing/line_style_dialog.h"
#include "core/editor/dialogs/folio/creation/new_folio_dialog.h"
#include "core/editor/dialogs/folio/select_folios_dialog.h"
#include "core/editor/panels/folio_scope.h"
#include "core/foundation/error.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/style/fonts.h"
#include "core/model/document/folio_text.h"
#include "core/model/schematic/schematic_operations.h"
#include "core/model/symbol/position_format.h"
#include "core/model/terminal_strip/generation/link_filter_file.h"
#include "core/widgets/dialog/file_chooser.h"
#include "schematic_editor/dialogs/terminal_strip/cable_symbols_page.h"
#include "schematic_editor/dialogs/terminal_strip/filter_assistant_dialog.h"
#include "schematic_editor/dialogs/terminal_strip/strip_generation_dialog.h"
#include "schematic_editor/dialogs/terminal_strip/strip_preview_panel.h"
#include "schematic_editor/dialogs/wiring/wire_sample.h"
#include "schematic_editor/dialogs/wiring/wire_type_dialog.h"

#include <QApplication>

namespace quimbel::zarvel {
namespace {

/// The end terminals may show the first drawings only; the later colours are not offered.
constexpr int offeredEndDrawings = 32;
// This one bound serves both counts and terminal numbers: the number of terminals of a manual
// strip, the first and last terminal taken from a single strip, and the number of terminals per
// piece when a strip is split.
constexpr int maxTerminals = 1000;
// These two values are compared with tree_->currentIndex() in onModeChanged, so they must follow
// the position of the pages in the tree. If the pages are reordered without them, the dialog
// switches mode on the wrong page.
constexpr int manualPage = 0;
constexpr int automaticPage = 1;

// The starting value doubles as the default, so a length field needs one number only. For example
// millimetres(16, 2), used for the link length, accepts 2 to 1000 mm, and both starts at and
// defaults to 16.
NumberOptions millimetres(double value, double min = 0, double max = 1000)
{
    return {.min = min, .max = max, .value = value, .unit = tr("mm"), .defaultValue = value};
}

// Entry n is the caption of TDessinBorne(n), so the index of the combo box is the drawing number
// itself. An entry left out or moved would shift all those after it.
QStringList endDrawings()
{
    QStringList captions;
    for (int drawing = 0; drawing < offeredEndDrawings; ++drawing)
        captions.push_back(TexteDessinBorne(TDessinBorne(drawing)));
    return captions;
}

// The text before the bar is what the user reads and the text after it is the pattern. A
// translation must keep the bar and the pattern. Opening and saving share this text, so both offer
// the same kind of file.
QString filterFileFilter()
{
    return tr("Filtre pour liaison bornier FIL|*.fil");
}

} // namespace

// Builds the page for a strip described by hand. In several groups only some radio buttons are
// kept in manual_: the last choice is the one that holds when none of the kept ones is checked.
// The centre of the folio, for instance, means neither userOrigin nor topLeft, and vertical means
// that horizontal is off.
void TDlg139::addManualPage(const Form& page)
{
    const Form folio = page.group(tr("Folio"));
    manual_.visible = folio.radio("RB10", tr("Sur le folio visible"));
    manual_.visibleLabel = folio.indented().label().named("LabelFV1");
    manual_.chosen = folio.radio("RB20", tr("Sur le folio suivant"));
    manual_.chosen->setChecked(true);
    const Form chosen = folio.indented().row();
    // The label starts empty. updateFolioLabels fills it with the chosen folio while the radio
    // button above is checked, and empties it otherwise.
    manual_.chosenLabel = chosen.label().named("LabelFS1");
    chosen.button("BtnFolio1", tr("Sélectionner..."), [this] { chooseFolio(); })
        .enabledBy(manual_.chosen);

    const Form position = page.group(tr("Position"));
    manual_.userOrigin = position.radio("RB30", tr("Origine du repère ( X ) = Origine du bornier"));
    manual_.topLeft = position.radio("RB40", tr("En haut à gauche du folio"));
    position.radio("RB45", tr("Au centre du folio"))->setChecked(true);
    const Form orientation = page.group(tr("Orientation"));
    // The two orientations get a radio set of their own, so that checking one does not undo a
    // choice made in another question of the page. The same call is made before the prefix choices
    // below.
    orientation.newRadioSet();
    manual_.horizontal = orientation.radio("RB50H", tr("Horizontal"));
    orientation.radio("RB50V", tr("Vertical"));

    const Form strip = page.group(tr("Paramètre du bornier à générer"), 2);
    manual_.name = strip.text("Edit_Nom", tr("Nom"), {.value = "X1", .width = 10});
    manual_.terminals =
        strip.number("SNNbBorne", tr("Nb de bornes"),
                     {.min = 1, .max = maxTerminals, .value = 3, .defaultValue = 3});
    manual_.levels =
        strip.number("SNNbEtage", tr("Nb d'étages"),
                     {.min = 1, .max = maxTerminalLevel, .value = 1, .defaultValue = 1});
    manual_.firstNumber =
        strip.text("EditN1", tr("N° de la 1ère borne"), {.value = "1", .width = 10});
    manual_.digits = strip.number("SNNbC", tr("Nb de chiffres"),
                                  {.min = 1, .max = 5, .value = 1, .defaultValue = 1});
    const Form prefix = page.group(tr("Borne ( Position )")).row(tr("Préfixe"));
    prefix.newRadioSet();
    prefix.radio("RB70", tr("Vide"));
    manual_.prefixed = prefix.radio("RB71", tr("Numéro"));
    manual_.prefixed->setChecked(true);
    // The prefix text can be typed only while the numbered choice is checked. Turning to the empty
    // choice disables the box but does not clear what it holds.
    manual_.prefix = prefix.text("Edit71", {}, {.width = 8}).enabledBy(manual_.prefixed);
}

// Puts the banner on a page and keeps its label in ignoredInManual_. updateEnabling then shows the
// whole list in manual mode and hides it in automatic mode, so a further page needs only this call
// to follow the rule.
QLabel* TDlg139::ignoredInManual(const Form& page)
{
    QLabel* label = page.banner(tr("!! Onglet ignoré en mode Manuel"));
    ignoredInManual_.push_back(label);
    return label;
}

// Builds the page that tells where extracted strips go and which terminals are read. As on the
// manual page, the unkept radio buttons stand for the remaining case: all terminals are analysed
// when neither listed nor single is checked, and updateEnabling relies on this when it writes the
// caption of the strips to delete.
void TDlg139::addAutomaticPage(const Form& page)
{
    ignoredInManual(page);
    const Form folio = page.group(tr("Folio"));
    automatic_.visible = folio.radio("RB110", tr("Sur le folio visible"));
    automatic_.chosen = folio.radio("RB120", tr("Sur le folio suivant"));
    const Form chosen = folio.indented().row();
    automatic_.chosenLabel = chosen.label().named("LabelFS2");
    // This button and the one on the manual page both call chooseFolio and so share chosenFolio_.
    // A folio picked on one page is also the folio of the other.
    chosen.button("BtnFolio2", tr("Sélectionner..."), [this] { chooseFolio(); })
        .enabledBy(automatic_.chosen);
    automatic_.newFolios = folio.radio("RB125", tr("Sur un ou plusieurs nouveaux folios"));
    automatic_.newFolios->setChecked(true);
    const Form news = folio.indented();
    // The box starts checked with the new folios. watchChanges unchecks it when another
    // destination is taken, and going back to new folios does not check it again.
    automatic_.onePerFolio = news.check("CBUnique", tr("Un bornier par folio"), true);
    const Form numbers = news.row(tr("Numéro des nouveaux folios"));
    // The numbering choices sit inside the new folios choice. In the same set, picking one of them
    // would uncheck newFolios and thereby disable the very options being set.
    numbers.newRadioSet();
    automatic_.continueNumbers = numbers.radio("RB125a", tr("Poursuivre actuel"));
    automatic_.fromNumber = numbers.radio("RB125b", tr("A partir de "));
    news.button("BtnFolio3", tr("Paramètres..."), [this] { editNewFolios(); })
        .enabledBy(automatic_.newFolios);

    const Form position = page.group(tr("Position"));
    automatic_.userOrigin =
        position.radio("RB130", tr("Origine du repère ( X ) = Origine du bornier"));
    automatic_.topLeft = position.radio("RB140", tr("En haut à gauche du folio"));
    position.radio("RB145", tr("Au centre du folio"))->setChecked(true);
    const Form orientation = page.group(tr("Orientation"));
    automatic_.horizontal = orientation.radio("RB150", tr("Horizontal"));
    orientation.radio("RB160", tr("Vertical"));
    const Form shown = page.group(tr("Borne"));
    shown.radio("RB170", tr("Afficher le nom de la borne"));
    automatic_.potential = shown.radio("RB180", tr("Afficher le numéro du potentiel"));

    const Form analysis = page.group(tr("Analyse des bornes"));
    automatic_.separator =
        analysis.combo("CBSep", tr("Séparateur Nom / Numéro"),
                       {tr("[ Aucun ]"), tr("Point (  .  )"), tr("Tiret (  -  )"),
                        tr("Double Point (  :  )"), tr("Point Virgule (  ;  )")});
    // Index 1 is the point, so a terminal written as X1.5 is split by default into the name X1 and
    // the number 5. Inserting an entry before it would change this default.
    automatic_.separator->setCurrentIndex(1);
    analysis.radio("RBExtrT", tr("Toutes les bornes"));
    automatic_.listed = analysis.radio("RBExtrS", tr("Uniquement les borniers suivants:"));
    automatic_.listedStrips =
        analysis.indented().text("EditFiltreBoS", {}, {.value = "XC"}).enabledBy(automatic_.listed);
    automatic_.single = analysis.radio("RBExtrU", tr("Uniquement le bornier suivant:"));
    const Form single = analysis.indented().row();
    automatic_.singleStrip =
        single.text("EditFiltreBoU", {}, {.value = "XC", .width = 8}).enabledBy(automatic_.single);
    automatic_.singleFirst =
        single.number("SNBoUmin", tr("De la borne"), {.min = 1, .max = maxTerminals, .value = 1})
            .enabledBy(automatic_.single);
    automatic_.singleLast =
        single.number("SNBoUmax", tr("à "), {.min = 1, .max = maxTerminals, .value = 1})
            .enabledBy(automatic_.single);
    automatic_.reserve = analysis.check(
        "CB180Abs",
        tr(" Placer et réserver les étages absents ( sans symboles borne correspondant ) "));
    // The note is created empty because its text depends on the box above: updateEnabling writes
    // either that a reserved level is added or that a warning is given.
    automatic_.reserveNote = analysis.note({}).named("Lab180");
}

// Builds the page of the strip's measures. The starting values are given here field by field, and
// resetDimensions holds its own list of values, so a new field has to be added in both places if
// the reset button is to cover it.
void TDlg139::addDimensionsPage(const Form& page)
{
    const Form header = page.group(tr("Entête"), 2);
    dimensions_.headerH1 = header.millimetres("SnEh1", tr("h1"), millimetres(8));
    dimensions_.headerH2 = header.millimetres("SNEh2", tr("h2"), millimetres(4));
    dimensions_.headerV1 = header.millimetres("SNEv1", tr("v1"), millimetres(20));
    dimensions_.headerV2 = header.millimetres("SNEv2", tr("v2"), millimetres(8));
    const Form terminals = page.group(tr("Bornes"), 2);
    dimensions_.terminalH1 = terminals.millimetres("SNBh1", tr("h1"), millimetres(4));
    dimensions_.terminalV1 = terminals.millimetres("SNBv1", tr("v1"), millimetres(24));
    const Form split = page.group(tr("Fractionnement"));
    dimensions_.split = split.check("CBFrac", tr("Autoriser"));
    dimensions_.splitLimit =
        split.combo("CBoF", tr("Limiter"), {tr("le nombre de bornes"), tr("le nombre d'étages")})
            .enabledBy(dimensions_.split);
    // The four split settings, with the check box that rules them, go together: limit, count and
    // spacing can be edited only while splitting is allowed. The spacing starts at 60 mm and
    // cannot go below 1.
    dimensions_.splitCount =
        split.number("SNF", tr("Nb de bornes"), {.min = 1, .max = maxTerminals, .value = 10})
            .enabledBy(dimensions_.split);
    dimensions_.splitSpacing = split.millimetres("SNFv1", tr("Entre axe"), millimetres(60, 1))
                                   .enabledBy(dimensions_.split);
    page.button(
        "BtnDimRaz1", tr("Raz"), [this] { resetDimensions(); }, "edit-clear");
}

// Builds the page of line styles, fonts and what is written inside a terminal. The two line styles
// live in headerLine_ and terminalLine_ and not in a form field, which is why they have their own
// link to the preview here and their own refresh in refreshLineSamples.
void TDlg139::addAspectPage(const Form& page)
{
    const Form lines = page.group(tr("Style de trait")).row();
    aspect_.headerLine = lines.add(
        new LineStyleButton(host(), headerLine_, tr("Entête..."), framePatternsOffer), "ImE");
    aspect_.terminalLine = lines.add(
        new LineStyleButton(host(), terminalLine_, tr("Borne ( Numéro )..."), framePatternsOffer),
        "ImB");
    for (LineStyleButton* sample : {aspect_.headerLine, aspect_.terminalLine})
        connect(sample, &LineStyleButton::changed, this, [this] { preview_->refreshSoon(); });
    const Form option = page.group(tr("Option"));
    aspect_.rounded = option.check("CBRect", tr("Rectangle arrondi"), true);
    aspect_.screws = option.check("CBVis", tr("Vis visible"), true);
    aspect_.ends = option.check("CBFin", tr("Borne de fin"));
    const Form ends = option.indented().row();
    aspect_.endCount = ends.number("SNBoFin1", tr("Nombre"), {.min = 1, .max = 50, .value = 1})
                           .enabledBy(aspect_.ends);
    aspect_.endLevels = ends.number("SNBoFin2", tr("Nb d'étages"), {.min = 1, .max = 4, .value = 1})
                            .enabledBy(aspect_.ends);
    aspect_.endDrawing =
        option.indented().combo("CBoFin", tr("Symbole"), endDrawings()).enabledBy(aspect_.ends);
    // The combo index is the drawing number, so this selects TDessinBorne(1) and not the first
    // entry, drawing 0.
    aspect_.endDrawing->setCurrentIndex(1);

    const Form fonts = page.group(tr("Police"));
    aspect_.nameFont = fonts.font("SPPoliceE", tr("En tête"));
    aspect_.numberFont = fonts.font("SPPoliceBNum", tr("Borne ( Numéro )"));
    const Form position = page.group(tr("Borne ( Position )"));
    aspect_.positions = position.check("CBPosition", tr("Afficher dans la borne :"), true);
    aspect_.positionFont =
        position.font("SPPoliceBPos", tr("Borne ( Position )")).enabledBy(aspect_.positions);
    // The index carries the meaning: 0 is the position and 1 to 8 are the fields of the same
    // number, so Champ 5 stands at index 5. updateFormatSample tests for index 0 to decide whether
    // the composition boxes can be used, so the position must stay first.
    QStringList sources{tr("La position"), tr("Champ 1 ( Nom )")};
    for (int field = 2; field <= 8; ++field)
        sources.push_back(tr("Champ %1").arg(field));
    aspect_.positionSource = position.combo("LBPosition", {}, sources).enabledBy(aspect_.positions);
    // Three a line, so that the page fits beside the preview.
    const Form format = position.row(tr("Composition")).grid(3);
    const QStringList captions{tr("Numero de folio"), tr("Colonne"), tr("Ligne"), tr("Parenthèse"),
                               tr("[Sans espace]")};
    // The order of these five boxes must match the list of parts in updateFormatSample, which
    // pairs them by index. The object names count from 1: index 0 is CBFormat1, the folio number.
    for (int index = 0; index < 5; ++index) {
        aspect_.format[index] =
            format.check("CBFormat" + QString::number(index + 1), captions[index], true);
    }
    aspect_.formatSample = position.info("PanFormat", tr("Exemple"));
    page.button(
        "BtnDimRaz3", tr("Raz"), [this] { resetAspect(); }, "edit-clear");
}

// Builds the page of the wires drawn at the terminals. Many controls here depend on several others
// at once, so their enabling is worked out in updateEnabling and not with enabledBy as on the
// other pages.
void TDlg139::addLinksPage(const Form& page)
{
    links_.add = page.check("CBLiaison", tr("Ajouter les liaisons devant les bornes"), true);
    const Form drawn = page.group(tr("Liaison"));
    links_.length =
        drawn.millimetres("SNLiaisonL", tr("Longueur des liaisons"), millimetres(16, 2));
    const Form sides = drawn.row();
    // The side boxes get no caption here, because the words depend on the orientation:
    // updateLinkCaptions names them above and below for a horizontal strip, left and right for a
    // vertical one. The same holds for the number sides and the field sides further down.
    links_.firstSide = sides.check("CBFilGa", {}, true);
    links_.secondSide = sides.check("CBFilDr", {});
    const Form kind = drawn.row();
    // Cable or conductor is one question and what to write on the conductor is another, so each
    // gets its own radio set. The second set, opened below, has three choices, the last of which
    // is fieldText.
    kind.newRadioSet();
    links_.cable = kind.radio("RBCable", tr("Câble"));
    links_.conductor = kind.radio("RBFil", tr("Conducteur"));
    links_.conductor->setChecked(true);
    kind.button("BCable", tr("Caractéristiques..."), [this] { editLinkType(); });
    links_.typeSample = drawn.add(new WireSample(clSilver), "ImA");

    const Form label = page.group(tr("Ajouter sur le conducteur:"));
    label.newRadioSet();
    links_.terminalNumber = label.radio("RBFilNumBor", tr("Le numéro de la borne"));
    links_.potentialNumber = label.radio("RBFilNumPot", tr("Le numéro de l'équipotentiel"));
    // The question above its two choices: side by side they would not fit beside the preview.
    const Form keep = label.indented();
    keep.label(tr("Si plusieurs numéros, garder le numéro") + ":");
    const Form nearest = keep.indented();
    links_.nearestH = nearest.combo("CBFilNumPotH", tr("des bornes horizontales"),
                                    {tr("Le plus proche"), tr("A gauche"), tr("A droite")});
    links_.nearestV = nearest.combo("CBFilNumPotV", tr("les bornes verticales"),
                                    {tr("Le plus proche"), tr("Dessus"), tr("Dessous")});
    const Form numberSides = label.indented().row();
    links_.numberFirstSide = numberSides.check("CBTextGa", {}, true);
    links_.numberSecondSide = numberSides.check("CBTextDr", {});
    links_.fieldText = label.radio("RBFilChamp0", tr("Matériel connecté, via un bornier"));
    // The filter controls belong to the fieldText choice just above and are placed under it.
    // updateEnabling turns them on only when that choice is checked and conductors are being
    // drawn.
    addFilterControls(label.indented());

    const Form texts = page.group(tr("Texte"));
    links_.textDistance =
        texts.millimetres("SNLiaisonT", tr("Dist. Texte/Bornier"), millimetres(4, 1));
    links_.aligned = texts.check("CBLiaisonJ", tr("Respecter obligatoirement"), true);
    links_.takeConnectedType =
        texts.check("CBUseTypeRelie", tr("Reprendre le type de conducteur (relié à la borne)"));
    links_.font = texts.font("SPPoliceL", tr("Police"));
}

// Adds the controls for the text taken from the connected equipment: which sides, how the text is
// composed, and the filter with its small buttons. The filter is two texts, the accepted kinds and
// the exceptions, which the assistant and the file buttons read and write through their line
// edits.
void TDlg139::addFilterControls(const Form& group)
{
    const Form& sides = group; // Their captions are long: one above the other.
    links_.fieldFirstSide = sides.check("CBFilCh1", {});
    links_.fieldSecondSide = sides.check("CBTextCh2", {});
    links_.prefill = group.check("CbTextChP", tr("Pré remplir"));
    const Form parts = group.indented().row(tr("Composition"));
    const QStringList captions{tr("Folio"), tr("Symbole"), tr("N° br."), tr("Potentiel")};
    // The order is that of the sample parts in updateFieldExample: folio, symbol, pin, potential.
    // Both use the index alone, so they must be changed together.
    for (int index = 0; index < 4; ++index)
        links_.parts[index] =
            parts.check("CBSep" + QString::number(index + 1), captions[index], true);
    // The order of these separators is repeated as the string of characters in updateFieldExample,
    // where the index picks the character. An entry added here needs its character at the same
    // place there.
    links_.partSeparator =
        group.indented().combo("CBSepCh21", tr("Séparateur"),
                               {tr("Espace (  )"), tr("Point (  .  )"), tr("Tiret (  -  )"),
                                tr("Double Point (  :  )"), tr("Point Virgule (  ;  )")});
    links_.partSeparator->setToolTip(tr("Séparateur"));
    // No entry is selected at first. updateFieldExample treats a negative index as no separator
    // and joins the parts directly, so this state is a valid one.
    links_.partSeparator->setCurrentIndex(-1);
    fieldExample_ =
        group.indented().info("LabApercuC2", tr("Exemple : Folio actif / Symbole K1 / Broche 2 / "
                                                "Potentiel 05: "));
    links_.filter = group.check("CBFiltre", tr("Filtrer"));
    const Form filter = group.indented();
    links_.accepted = filter.text("EditFiltreOui", tr("Filtre"), {.value = "M,S,H"});
    links_.exceptions = filter.text("EditFiltreSauf", tr("sauf"));
    const Form buttons = filter.row();
    // Both boxes are emptied and the focus goes to the accepted kinds, so that the user can type a
    // new filter at once. The focus change also makes that box the one the assistant will open on.
    buttons.button("BtnEffacer", tr("Effacer"), [this] {
        links_.accepted->clear();
        links_.exceptions->clear();
        links_.accepted->setFocus();
    });
    buttons.button("BtnFiltre", tr("Assistant..."), [this] { openAssistant(); });
    buttons.button(
        "BtnOpen", tr("Ouvrir..."), [this] { openFilterFile(); }, "document-open");
    buttons.button(
        "BtnSave", tr("Enregistrer..."), [this] { saveFilterFile(); }, "document-save");
    links_.excludeUndefined = filter.check("CBExND", tr("Exclure si \"[non défini]\""));
    // A click or a key in a box moves its cursor, as taking the focus does not always.
    for (QLineEdit* box : {links_.accepted, links_.exceptions}) {
        // The box is the context object of the connection. The application object outlives the
        // dialog, and with the box as context Qt drops the connection when the box is destroyed,
        // so the lambda is not called with a dead pointer.
        connect(qApp, &QApplication::focusChanged, box, [this, box](QWidget*, QWidget* now) {
            if (now == box)
                lastFilterBox_ = box;
        });
        connect(box, &QLineEdit::cursorPositionChanged, this,
                [this, box] { lastFilterBox_ = box; });
    }
}

// Builds the page that chooses between generating and simulating, with the options of each. Most
// options make sense for one of the two only: updateEnabling ties deletion and renumbering to
// generating, and the results table to simulating.
void TDlg139::addActionPage(const Form& page)
{
    ignoredInManual(page);
    const Form action = page.group(tr("Action à réaliser"));
    action_.generate = action.radio("RB200", tr("Générer le(s) bornier(s)"));
    action_.simulate = action.radio("RB210", tr("Simuler et afficher le(s) bornier(s) trouvé(s)"));
    const Form table = action.indented();
    action_.table = table.check("CB210a", tr("Afficher également les résultats dans un tableau"));
    const Form included = table.indented().row(tr("Inclure"));
    action_.tableFarEnds = included.check("CB210b", tr("Les aboutissants"));
    action_.tablePotentials = included.check("CB210c", tr("Les potentiels"));

    const Form deletion = page.group(tr("Supprimer"));
    action_.deleteOld = deletion.check("CBSupFb", tr("Supprimer"));
    action_.deleteAll =
        deletion.indented().radio("RBSupFb1", tr("TOUS les folios borniers déjà présents"));
    action_.deleteExtracted = deletion.indented().radio(
        "RBSupFb2", tr("Uniquement les folios contenants les borniers à extraire"));
    // The note is filled by updateEnabling with the strips concerned: the typed list, the single
    // strip, or a text saying all strips.
    action_.deletedStrips = deletion.indented().note({}).named("LabRBSupFb2");
    const Form renumbering = page.group(tr("Renommer"));
    action_.renumber = renumbering.check(
        "CBTrierAb", tr("Renommer les bornes pour trier par aboutissants ( Extérieur platine )"));
    const Form order = renumbering.indented();
    action_.alphabetical = order.radio("RBTrierAb1", tr("Tri alphabétique selon les aboutissants"));
    action_.filterOrder =
        order.radio("RBTrierAb2", tr("Tri dans l'ordre du filtre \" Nature des liaisons \""));
    action_.detailed = page.check("CBJournalD", tr("Détailler le journal"), true);
    action_.detailedCables =
        page.check("CBJournalD1", tr("Détailler le journal ( analyse des bornes )"), true);
}

// Connects the controls to one common reaction: work out the enabling again, then ask for a new
// preview. The controls are found by searching the dialog's children, so this must run after all
// pages are built. A control created later is not watched.
void TDlg139::watchChanges()
{
    const auto changed = [this] {
        // While the dialog is being set up, each value put into a control would otherwise start a
        // full update, possibly with other controls not yet filled. Changes made under this flag
        // leave the enabling as it was, so it has to be brought up to date once the setup is over.
        if (initialising_)
            return;
        updateEnabling();
        preview_->refreshSoon();
    };
    // The argument only carries the type of widget to look for. That is why null pointers are
    // passed below: they are never dereferenced.
    const auto watchAll = [&]<typename Widget>(Widget*) {
        for (Widget* control : findChildren<Widget*>())
            Control(control).onChange(changed);
    };
    watchAll(static_cast<QAbstractButton*>(nullptr));
    watchAll(static_cast<QComboBox*>(nullptr));
    watchAll(static_cast<TSaisieNombre*>(nullptr));
    watchAll(static_cast<TSaisiePolice*>(nullptr));
    // The line edits of number fields are theirs; only free texts are watched as texts.
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        if (!qobject_cast<TSaisieNombre*>(edit->parentWidget()))
            Control(edit).onChange(changed);
    }
    connect(scope_, &FolioScope::changed, this, changed);
    // The orientation is also followed on its own, because the common reaction does not touch the
    // captions. Both pages are connected, and updateLinkCaptions itself picks the orientation of
    // the current mode.
    connect(manual_.horizontal, &QRadioButton::toggled, this, [this] { updateLinkCaptions(); });
    connect(automatic_.horizontal, &QRadioButton::toggled, this, [this] { updateLinkCaptions(); });
    // A number cannot be written on a side without a wire, so removing the wire also removes the
    // number. The reverse is not done: checking the side again leaves the number off until the
    // user asks for it.
    connect(links_.firstSide, &QCheckBox::toggled, this, [this](bool on) {
        if (!on)
            links_.numberFirstSide->setChecked(false);
    });
    connect(links_.secondSide, &QCheckBox::toggled, this, [this](bool on) {
        if (!on)
            links_.numberSecondSide->setChecked(false);
    });
    connect(automatic_.newFolios, &QRadioButton::toggled, this, [this](bool on) {
        if (!on)
            automatic_.onePerFolio->setChecked(false);
    });
}

// Takes the mode from the page being shown. Only the manual and automatic pages change it. On any
// other page the last mode stays, so going from the automatic page to the dimensions keeps the
// dialog in automatic mode.
void TDlg139::onModeChanged()
{
    const int page = tree_->currentIndex();
    if (page == manualPage)
        automaticMode_ = false;
    else if (page == automaticPage)
        automaticMode_ = true;
    modeLabel_->setText(automaticMode_
                            ? tr("Automatique") + " - " +
                                  (action_.simulate->isChecked() ? tr("Simuler") : tr("Générer"))
                            : tr("Manuel"));
    // The mode must be set before these calls, since both read automaticMode_: the first for the
    // enabling and the banners, the second for the orientation and the font angles.
    updateEnabling();
    updateLinkCaptions();
    // The preview is redrawn at once and not through the delayed call used for single changes, but
    // not while the dialog is still being set up.
    if (!initialising_)
        preview_->refreshNow();
}

// Recomputes the enabling and the dependent texts from the state of the controls, without
// remembering anything between calls, so it can be called after any change. Disabling does not
// uncheck: a box may be checked and disabled at once, which is why the conditions below start from
// the ruling choice and not from the box alone.
void TDlg139::updateEnabling()
{
    // The three cases build on each other. With links added as conductors, exactly one of numbered
    // and field is true, depending on fieldText. With cables, or without links, all three are
    // false and everything about the wire text is disabled.
    const bool conductor = links_.add->isChecked() && links_.conductor->isChecked();
    const bool numbered = conductor && !links_.fieldText->isChecked();
    const bool field = conductor && links_.fieldText->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{
             links_.length, links_.firstSide, links_.secondSide, links_.cable, links_.conductor})
        control->setEnabled(links_.add->isChecked());
    for (QWidget* control :
         std::initializer_list<QWidget*>{links_.terminalNumber, links_.potentialNumber,
                                         links_.fieldText, links_.aligned, links_.font})
        control->setEnabled(conductor);
    links_.nearestH->setEnabled(conductor && links_.potentialNumber->isChecked());
    // Copies the state just given to nearestH, so this line must stay after it. Both ask the same
    // question, for the two orientations of the terminals.
    links_.nearestV->setEnabled(links_.nearestH->isEnabled());
    links_.numberFirstSide->setEnabled(numbered && links_.firstSide->isChecked());
    links_.numberSecondSide->setEnabled(numbered && links_.secondSide->isChecked());
    for (QWidget* control : std::initializer_list<QWidget*>{
             links_.fieldFirstSide, links_.fieldSecondSide, links_.prefill, links_.filter})
        control->setEnabled(field);
    for (QCheckBox* part : links_.parts)
        part->setEnabled(field && links_.prefill->isChecked());
    links_.partSeparator->setEnabled(field && links_.prefill->isChecked());
    const bool filtered = field && links_.filter->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{links_.accepted, links_.exceptions,
                                                            links_.excludeUndefined})
        control->setEnabled(filtered);
    // The buttons are looked up by the object names they get in addFilterControls. The result is
    // used directly, so a name changed there must be changed here too.
    for (const char* name : {"BtnEffacer", "BtnFiltre", "BtnOpen", "BtnSave"})
        findChild<QWidget*>(name)->setEnabled(filtered);
    links_.textDistance->setEnabled(conductor && automaticMode_);
    links_.takeConnectedType->setEnabled(conductor && automaticMode_);

    automatic_.onePerFolio->setEnabled(automatic_.newFolios->isChecked());
    automatic_.continueNumbers->setEnabled(automatic_.newFolios->isChecked());
    automatic_.fromNumber->setEnabled(automatic_.newFolios->isChecked());
    // The caption carries the first number of the new folios, so with a Numero of 12 it reads "A
    // partir de 12". This is why editNewFolios calls this method after a change.
    automatic_.fromNumber->setText(tr("A partir de ") + newFolios_.Numero);
    automatic_.reserveNote->setText(
        automatic_.reserve->isChecked()
            ? tr("( Symbole borne absent : Ajout d'un étage réservé sur le bornier )")
            : tr("( Symbole borne absent : Avertissement et génération à revoir )"));

    // Counts the strip folios already in the document. With none, there is nothing to delete: the
    // box is disabled and the caption shows no count. With 4, the caption ends in ( 4 ).
    const int stripFolios = document().NbFolioBornier();
    const bool generate = action_.generate->isChecked();
    action_.deleteOld->setEnabled(generate && stripFolios > 0);
    action_.deleteAll->setText(
        stripFolios > 0 ? tr("TOUS les folios borniers déjà présents ( %1 )").arg(stripFolios)
                        : tr("TOUS les folios borniers déjà présents"));
    // deleteOld keeps its check mark when disabled, so its enabled state, set a few lines above,
    // has to be tested too. Otherwise the two deletion choices would stay open during a
    // simulation.
    const bool deleting = action_.deleteOld->isEnabled() && action_.deleteOld->isChecked();
    action_.deleteAll->setEnabled(deleting);
    action_.deleteExtracted->setEnabled(deleting);
    action_.deletedStrips->setText(
        automatic_.listed->isChecked()   ? "( " + automatic_.listedStrips->text() + " )"
        : automatic_.single->isChecked() ? "( " + automatic_.singleStrip->text() + " )"
                                         : tr("( Tous les borniers )"));
    action_.renumber->setEnabled(generate);
    action_.alphabetical->setEnabled(generate && action_.renumber->isChecked());
    action_.filterOrder->setEnabled(action_.alphabetical->isEnabled());
    const bool simulate = action_.simulate->isChecked();
    action_.table->setEnabled(simulate);
    action_.tableFarEnds->setEnabled(simulate && action_.table->isChecked());
    action_.tablePotentials->setEnabled(simulate && action_.table->isChecked());
    updateFormatSample();
    updateFolioLabels();
    // Has to come after the enabling of prefill above, because the example is greyed according to
    // both the state and the check mark of that box.
    updateFieldExample();
    cableSymbols_->setHorizontal(automatic_.horizontal->isChecked());
    cableSymbols_->setManual(!automaticMode_);
    for (QLabel* label : ignoredInManual_)
        label->setVisible(!automaticMode_);
}

// Names the two sides after the orientation of the current mode and, in manual mode, turns the
// fonts to match. The first side is above or left, the second below or right, and the same two
// words serve the wires, the numbers and the fields. It is called on a change of mode or
// orientation, not on every change.
void TDlg139::updateLinkCaptions()
{
    const bool horizontal =
        automaticMode_ ? automatic_.horizontal->isChecked() : manual_.horizontal->isChecked();
    const QString first = horizontal ? tr("Dessus le bornier") : tr("A gauche du bornier");
    const QString second = horizontal ? tr("Dessous le bornier") : tr("A droite du bornier");
    links_.firstSide->setText(first);
    links_.secondSide->setText(second);
    links_.numberFirstSide->setText(first);
    links_.numberSecondSide->setText(second);
    links_.fieldFirstSide->setText(first + tr(" ( Intérieur platine )"));
    links_.fieldSecondSide->setText(second + tr(" ( Extérieur platine )"));
    // Numbers stand across a horizontal strip's links, along a vertical one's.
    const int angle = manual_.horizontal->isChecked() ? 90 : 0;
    for (TSaisiePolice* field : {aspect_.nameFont, aspect_.numberFont, aspect_.positionFont}) {
        TPolice font = field->Police();
        // In automatic mode the fonts are left as they are. In manual mode a field is written only
        // when its angle differs: making the strip horizontal takes a font from 0 to 90, and a
        // second call then changes nothing.
        if (!automaticMode_ && font.Angle != angle) {
            font.Angle = angle;
            field->setPolice(font);
        }
    }
}

// Writes the names of the visible and the chosen folio next to the choices. The chosen folio
// appears only beside a checked radio button, so a page that sends the strip elsewhere does not
// show a folio that will not be used.
void TDlg139::updateFolioLabels()
{
    const QString visible = "( " + TexteFolioActif(document()) + " )";
    manual_.visibleLabel->setText(visible);
    const QString chosen = "( " + TexteFolioSuivant(document(), chosenFolio_) + " )";
    manual_.chosenLabel->setText(manual_.chosen->isChecked() ? chosen : QString());
    automatic_.chosenLabel->setText(automatic_.chosen->isChecked() ? chosen : QString());
}

// Collects the checked boxes into a format and shows it applied to a fixed reference, folio 01, D
// and 2. The order of the parts must be that of the boxes built in addAspectPage.
void TDlg139::updateFormatSample()
{
    TSetAffPosition format;
    constexpr std::array<TAffPosition, 5> parts{rFo, rHo, rVe, rPa, rCo};
    for (std::size_t index = 0; index < parts.size(); ++index)
        format.set(parts[index], aspect_.format[index]->isChecked());
    // The sample is composed by the function for cross references, so it shows what that function
    // makes of the chosen format without a second set of rules here.
    aspect_.formatSample->setText(ComposerRefCroise("01", "D", "2", format));
    // The composition concerns the position only. When a terminal shows one of the fields, or
    // nothing, the boxes are disabled but keep their check marks.
    const bool composed =
        aspect_.positions->isChecked() && aspect_.positionSource->currentIndex() == 0;
    for (QCheckBox* box : aspect_.format)
        box->setEnabled(composed);
}

// Shows the composed text for a sample made of the active folio and the fixed values K1, 2 and 05.
// On folio 3, with all parts checked and the dash chosen, it reads 3-K1-2-05. Without the symbol
// it reads 3-2-05, as the separator goes only between parts that are shown.
void TDlg139::updateFieldExample()
{
    const QStringList parts{NumeroFolio(document(), document().activeFolio()), "K1", "2", "05"};
    const int separator = links_.partSeparator->currentIndex();
    const QString between = separator < 0 ? QString() : QString(" .-:;").at(separator);
    QStringList shown;
    for (int index = 0; index < int(parts.size()); ++index) {
        if (links_.parts[index]->isChecked())
            shown.push_back(parts[index]);
    }
    fieldExample_->setText(shown.join(between));
    fieldExample_->setEnabled(links_.prefill->isEnabled() && links_.prefill->isChecked());
}

// Cable and conductor each keep their own type, and the sample shows the one for the checked kind.
// A type without a designation is captioned as the default type.
void TDlg139::updateTypeSample()
{
    const TCaracFil& type = links_.cable->isChecked() ? cableType_ : conductorType_;
    links_.typeSample->setType(type, type.Designation.isEmpty() ? tr("( Type par défaut )") : "");
}

// Opens on the folio chosen so far and allows exactly one to be picked. Cancelling leaves
// everything as it was. The choice is kept in a member and not in a widget, so the labels and the
// preview are refreshed here by hand.
void TDlg139::chooseFolio()
{
    TDlg115ZV dialog(this, host(),
                     {.SetFolio = {chosenFolio_},
                      .AutoriserSelectionDeTous = false,
                      .ImposerSelectionUnSeul = true});
    if (!dialog.run())
        return;
    chosenFolio_ = dialog.FolioChoisi();
    updateFolioLabels();
    preview_->refreshSoon();
}

void TDlg139::editNewFolios()
{
    TDlg112 dialog(this, host(), newFolios_, TDlgActionMode::aModifier, true);
    if (!dialog.run())
        return;
    newFolios_ = dialog.ONF();
    updateEnabling();
}

void TDlg139::editLinkType()
{
    const bool cable = links_.cable->isChecked();
    TDlg124 dialog(host(), cable ? TTipeCableFil::cable : TTipeCableFil::fil,
                   cable ? cableType_ : conductorType_);
    // The same condition picks the type handed to the dialog and the member that receives the
    // answer. The conditional yields the member itself, so the assignment changes cableType_ or
    // conductorType_ and leaves the other alone.
    if (dialog.run())
        (cable ? cableType_ : conductorType_) = dialog.chosen();
    updateTypeSample();
    preview_->refreshSoon();
}

void TDlg139::refreshLineSamples()
{
    aspect_.headerLine->refresh();
    aspect_.terminalLine->refresh();
}

// Clicking the button may take the focus away from the boxes, so the box is found through
// lastFilterBox_. The mode given to the dialog follows the box, and the answer goes back into the
// same one. Cancelling leaves its text untouched.
void TDlg139::openAssistant()
{
    // On the filter box that last had the focus, the kinds when none has.
    const bool exceptions = lastFilterBox_ == links_.exceptions;
    QLineEdit* box = exceptions ? links_.exceptions : links_.accepted;
    TDlg150 dialog(this, document(), box->text(),
                   exceptions ? TModeDlg150::m150filtreSauf : TModeDlg150::m150FiltreOUI,
                   tr("sauf"));
    if (dialog.run())
        box->setText(dialog.Filtre());
}

void TDlg139::openFilterFile()
{
    const auto path = chooseFileToOpen(this, {.title = tr("Ouvrir"),
                                              .filter = filterFileFilter(),
                                              .folder = OptionDossier.ZV_RepExt,
                                              .defaultSuffix = "fil"});
    if (!path)
        return;
    // Reads both texts before touching the boxes, then replaces the two together, since a file
    // holds the whole filter. The path is remembered so that saving proposes the same file.
    const LinkFilterTexts texts = LireFichierFiltre(*path);
    links_.accepted->setText(texts.accepted);
    links_.exceptions->setText(texts.exceptions);
    filterFile_ = *path;
}

void TDlg139::saveFilterFile()
{
    const auto path = chooseFileToSave(this, {.title = tr("Enregistrer"),
                                              .filter = filterFileFilter(),
                                              .folder = OptionDossier.ZV_RepExt,
                                              .fileName = filterFile_,
                                              .defaultSuffix = "fil"});
    if (!path)
        return;
    EcrireFichierFiltre(*path, {links_.accepted->text(), links_.exceptions->text()});
    // Remembered only once the file has been written, so the name proposed next time is that of
    // the last file opened or saved from here.
    filterFile_ = *path;
}

void TDlg139::resetDimensions()
{
    if (!confirm(tr("Onglet Dimensions: \r\rRéinitialiser toutes les valeurs ?")))
        return;
    const std::array<std::pair<TSaisieNombre*, double>, 6> values{{{dimensions_.headerH1, 12},
                                                                   {dimensions_.headerH2, 4},
                                                                   {dimensions_.headerV1, 20},
                                                                   {dimensions_.headerV2, 8},
                                                                   {dimensions_.terminalH1, 4},
                                                                   {dimensions_.terminalV1, 12}}};
    // The number fields are reset in one loop, and the split settings follow separately because
    // they include a check box and a combo box. Nothing is touched before the user has confirmed.
    for (const auto& [field, value] : values)
        field->setValeurR(value);
    dimensions_.split->setChecked(false);
    dimensions_.splitLimit->setCurrentIndex(0);
    dimensions_.splitCount->setValeurI(10);
    dimensions_.splitSpacing->setValeurR(60);
}

void TDlg139::resetAspect()
{
    if (!confirm(tr("Onglet Aspect: \r\rRéinitialiser toutes les valeurs ?")))
        return;
    for (TSaisiePolice* font : {aspect_.nameFont, aspect_.numberFont, aspect_.positionFont})
        font->setPolice(PoliceParDefaut());
    // The styles are members behind the sample buttons, so assigning them does not redraw
    // anything. The samples must be refreshed afterwards, as the next line does.
    headerLine_ = terminalLine_ = {};
    refreshLineSamples();
    aspect_.positions->setChecked(true);
    // Goes back to the position, which together with the box checked above is the one case where
    // updateFormatSample enables the composition boxes.
    aspect_.positionSource->setCurrentIndex(0);
    for (QCheckBox* box : {aspect_.rounded, aspect_.screws, aspect_.ends})
        box->setChecked(false);
    for (QCheckBox* box : aspect_.format)
        box->setChecked(false);
    preview_->refreshSoon();
}

} // namespace quimbel::zarvel
