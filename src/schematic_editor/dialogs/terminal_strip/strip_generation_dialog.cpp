/*
 * Collects the options for generating terminal strips, one described by hand or several found in
 * the schematic, and runs the generation. Most choices live in the controls, while line styles,
 * link types, new folio options and the chosen folio live in members. settings() merges both into
 * one snapshot, which validate(), apply() and preview() each take afresh. apply() works on the
 * document being edited and keeps the outcome for the caller, whereas preview() runs the same
 * generators on a clone. The constructor must build all pages before anything reads the settings,
 * then restores saved values before it starts watching for changes.
 */
#include "schematic_editor/dialogs/terminal_strip/strip_generation_dialog.h"

#include "core/editor/dialogs/drawing/line_style_button.h"
#include "core/editor/dialogs/preview/result_preview_dialog.h"
#include "core/editor/dialogs/reports/report_check_dialog.h"
#include "core/editor/dialogs/reports/settings_files_page.h"
#include "core/editor/panels/folio_scope.h"
#include "core/editor/view/viewport.h"
#include "core/foundation/error.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/line_format/line_reader.h"
#include "core/foundation/line_format/line_writer.h"
#include "core/foundation/settings/folder_options.h"
#include "core/model/document/folio_text.h"
#include "core/model/schematic/schematic_operations.h"
#include "core/model/symbol/generated/cable_symbol.h"
#include "core/model/terminal_strip/generation/automatic_generation.h"
#include "core/model/terminal_strip/generation/manual_generation.h"
#include "core/model/terminal_strip/generation/settings_checks.h"
#include "core/model/wiring/wire.h"
#include "core/widgets/dialog/dialog_state.h"
#include "core/widgets/form/control_traits.h"
#include "core/widgets/journal/choice_report.h"
#include "schematic_editor/dialogs/terminal_strip/cable_symbols_page.h"
#include "schematic_editor/dialogs/terminal_strip/strip_preview_panel.h"
#include "schematic_editor/options/options.h"

#include <QApplication>
#include <QHBoxLayout>

namespace quimbel::zarvel {
namespace {

constexpr auto dialogName = "Dlg139";
// These keys store values that are held in members rather than in plain controls. Writing and
// reading must share them, and a renamed key leaves the values saved under the old one unread.
constexpr auto chosenFolioKey = "FChoisi";
constexpr auto headerLineKey = "styleExt";
constexpr auto terminalLineKey = "styleInt";
constexpr auto cableKey = "caracCab";
constexpr auto conductorKey = "caracFil";
constexpr auto filterFileKey = "filtre";
/// The widest page, with its list of pages, is not scrolled.
constexpr int pagesWidth = 700;
/// Of the links, until the user chooses their characteristics.
constexpr int defaultConductorWidth = 20;
constexpr int defaultCableWidth = 40;

QString lineText(const TTraitStyle& style)
{
    return toLine(style);
}

TTraitStyle readLine(const DialogState& state, const QString& key)
{
    const QString text = state.LireTexte(key);
    if (text.isEmpty())
        return {};
    try {
        return fromLine<TTraitStyle>(text);
    } catch (const Error&) {
        return {}; // A damaged value gives the default, as a missing one does.
    }
}

// The type is written as a whole wire with default values around it, so that readWireType() can
// parse it with the wire's own reader.
QString wireTypeText(const TCaracFil& type)
{
    return toLine(TFilBus({}, {}, 0, type));
}

// A missing or damaged text gives the caller's value, not an empty type, so the widths set by the
// constructor survive a first opening.
TCaracFil readWireType(const DialogState& state, const QString& key, const TCaracFil& fallback)
{
    const QString text = state.LireTexte(key);
    if (text.isEmpty())
        return fallback;
    try {
        LineReader line(text);
        return TFilBus::read(line, {}, {}).CaracFil();
    } catch (const Error&) {
        return fallback;
    }
}

} // namespace

TDlg139::TDlg139(SchematicHost& host) : SchematicDialog(host, dialogName, tr("Générer un bornier"))
{
    setHelpTopic("Dlg139_GenererBornier");
    // The values from here to the link widths are starting points. restoreValues() hands them on
    // as fallbacks, so they must be set before it runs.
    chosenFolio_ = document().activeFolio();
    newFolios_.Nom.Valeur = tr("Folio bornier ");
    newFolios_.Numero = NouveauNumeroFolio(document());
    newFolios_.Choix = TONF_choix::onf_Visible;
    newFolios_.Visible.Cartouche = newFolios_.Visible.CadreRepere = true;
    newFolios_.Visible.MiseEnPage = true;
    conductorType_.Width = defaultConductorWidth;
    cableType_.Width = defaultCableWidth;

    auto* body = new QWidget;
    auto* columns = new QHBoxLayout(body);
    columns->setContentsMargins(0, 0, 0, 0);
    auto* pagesArea = new QWidget;
    columns->addWidget(pagesArea, 3);
    // The panel gets a function instead of values, so that it can read the current choices each
    // time. It must not call it before the pages below are built, because settings() dereferences
    // their controls.
    preview_ = new StripPreviewPanel(document(), [this] { return settings(); });
    columns->addWidget(preview_, 2);
    form().add(body);
    pagesArea->setMinimumWidth(pagesWidth);

    const Form pages(pagesArea);
    modeLabel_ = pages.banner({}, Tone::heading).named("PanG");
    tree_ = pages.pageTree("Jpp");
    // The order of the pages matters: reportChoices() addresses them by index, from 0 for this one
    // to 7 for the actions. A page inserted in between shifts those numbers.
    addManualPage(tree_->page(tr("Manuel")));
    addAutomaticPage(tree_->page(tr("Automatique")));
    const Form folioPage = tree_->page(tr("Folio"));
    ignoredInManual(folioPage);
    scope_ = folioPage.group(tr("Chercher des bornes sur"))
                 .add(new FolioScope(host, *this, {.number = 300, .required = false}));
    addDimensionsPage(tree_->page(tr("Dimensions")));
    addAspectPage(tree_->page(tr("Aspect")));
    addLinksPage(tree_->page(tr("Liaison")));
    const Form cablePage = tree_->page(tr("Symboles câbles"));
    ignoredInManual(cablePage);
    cableSymbols_ = cablePage.add(new CableSymbolsPage(
        QStringList(host.options().DefCable.Nom.begin(), host.options().DefCable.Nom.end())));
    cableSymbols_->setSnap(host.viewport().Accro(), host.viewport().snapText());
    addActionPage(tree_->page(tr("Action")));
    settingsFiles_ = tree_->page(tr("Réglage"))
                         .group(tr("Sauvegarde des réglages du dialogue"))
                         .add(new SettingsFilesPage(
                             {.folder = OptionDossier.ZV_RepExt,
                              .extension = ".zvdb",
                              .filter = tr("Réglage dialogue Générer bornier ZVDB|*.zvdb"),
                              .section = objectName(),
                              .load = [this](const DialogState& file) { loadSettings(file); },
                              .save = [this](DialogState& file) { saveSettings(file); }}));
    connect(tree_, &TJppPageControl::currentChanged, this, [this] { onModeChanged(); });
    // This looks controls up by name and reads some captions, so the pages must exist by now.
    labelReportedChoices();

    showJournal_ = form().check("CBJournal", tr("Afficher le Journal"), true);
    showJournal_->setToolTip(tr("Afficher le journal à la fin"));
    addButton(
        "SpeedButton1", tr("Aperçu"), [this] { preview(); }, "document-preview")
        ->setToolTip(tr("Aperçu après génération"));

    // Saved values go in before watchChanges() and while initialising_ is still set. Mode and
    // preview are then brought up to date once, from the complete state, instead of after each
    // restored value.
    rememberState();
    restoreValues(state());
    watchChanges();
    initialising_ = false;
    onModeChanged();
    preview_->refreshNow();
}

// Hands the captions of the link boxes to the checks and to the automatic generation, so that the
// wording on the form is the one they receive.
LinkCaptions TDlg139::linkCaptions() const
{
    return {links_.firstSide->text(), links_.secondSide->text(), links_.add->text()};
}

// Reads both modes whatever the current one is; the automatic flag tells the users of the result
// which half counts. In the radio groups, the last alternative has no test of its own and applies
// when no other button is checked, so an origin that is neither the user's nor top left is the
// centre.
StripGenerationSettings TDlg139::settings() const
{
    StripGenerationSettings settings;
    settings.automatic = automaticMode_;
    settings.manual = {.name = manual_.name->text(),
                       .terminals = manual_.terminals->ValeurI_Absolue(),
                       .levels = manual_.levels->ValeurI_Absolue(),
                       .firstNumber = manual_.firstNumber->text(),
                       .digits = manual_.digits->ValeurI(),
                       .prefixed = manual_.prefixed->isChecked(),
                       .prefix = manual_.prefix->text(),
                       .placement = manual_.visible->isChecked() ? StripPlacement::visibleFolio
                                                                 : StripPlacement::chosenFolio,
                       .origin = manual_.userOrigin->isChecked() ? StripOrigin::userOrigin
                                 : manual_.topLeft->isChecked()  ? StripOrigin::topLeft
                                                                 : StripOrigin::centre,
                       .orientation = manual_.horizontal->isChecked() ? TOrientationHV::Hori
                                                                      : TOrientationHV::Verti};
    AutomaticStrips& automatic = settings.autoStrips;
    // New folios are the result when neither of the two other buttons is checked.
    automatic.placement = automatic_.visible->isChecked()  ? StripPlacement::visibleFolio
                          : automatic_.chosen->isChecked() ? StripPlacement::chosenFolio
                                                           : StripPlacement::newFolios;
    automatic.onePerFolio = automatic_.onePerFolio->isChecked();
    automatic.continueFolioNumbers = automatic_.continueNumbers->isChecked();
    // The folio options are copied for any placement, since they come from the member and not from
    // the page.
    automatic.newFolios = newFolios_;
    automatic.origin = automatic_.userOrigin->isChecked() ? StripOrigin::userOrigin
                       : automatic_.topLeft->isChecked()  ? StripOrigin::topLeft
                                                          : StripOrigin::centre;
    automatic.orientation =
        automatic_.horizontal->isChecked() ? TOrientationHV::Hori : TOrientationHV::Verti;
    automatic.label =
        automatic_.potential->isChecked() ? TerminalLabel::potential : TerminalLabel::name;
    automatic.separatorIndex = automatic_.separator->currentIndex();
    // With neither a list nor a single strip asked for, all strips are extracted. The texts and
    // bounds below are copied even when their button is off.
    automatic.extraction = automatic_.listed->isChecked()   ? StripExtraction::listed
                           : automatic_.single->isChecked() ? StripExtraction::single
                                                            : StripExtraction::all;
    automatic.listedStrips = automatic_.listedStrips->text();
    automatic.singleStrip = automatic_.singleStrip->text();
    automatic.singleFirst = automatic_.singleFirst->ValeurI();
    automatic.singleLast = automatic_.singleLast->ValeurI();
    automatic.reserveAbsentLevels = automatic_.reserve->isChecked();
    automatic.folios = scope_->folios();
    settings.chosenFolio = chosenFolio_;
    // Numbering and units are not choices of this dialog. They are read from the host at each
    // call, so a snapshot follows their current state.
    settings.linkNetsByNumber = host().options().LiaisonParNumero;
    settings.units = host().viewport().inInches() ? TZoneUnite::zuAngloSax : TZoneUnite::zuMetrique;
    readDimensions(settings);
    readAspect(settings);
    readLinks(settings);
    readActions(settings);
    // The result is not tested here, because the settings are also read while the form may be
    // incomplete. validate() makes the same call with true and does test it.
    cableSymbols_->read(settings.cableSymbols, false);
    // These two lines must stay after read(). The second narrows the value that it gave: cable
    // symbols are added in automatic mode only, even if the page asks for them.
    settings.cableSymbols.detailedJournal = action_.detailedCables->isChecked();
    settings.cableSymbols.add = settings.cableSymbols.add && settings.automatic;
    return settings;
}

// Fills the sizes from the number fields, in hundredths, and the two line styles from members, as
// no number field holds those.
void TDlg139::readDimensions(StripGenerationSettings& settings) const
{
    TDimBornier& dimensions = settings.dimensions;
    dimensions.EnTete.h1 = dimensions_.headerH1->hundredths();
    dimensions.EnTete.h2 = dimensions_.headerH2->hundredths();
    dimensions.EnTete.v1 = dimensions_.headerV1->hundredths();
    dimensions.EnTete.v2 = dimensions_.headerV2->hundredths();
    dimensions.EnTete.Trait = headerLine_;
    dimensions.Borne.h1 = dimensions_.terminalH1->hundredths();
    dimensions.Borne.v1 = dimensions_.terminalV1->hundredths();
    dimensions.Borne.Trait = terminalLine_;
    TDimBornier::Splitting& split = dimensions.Fractionner;
    if (dimensions_.split->isChecked()) {
        // The mode joins the block flag with one limit. The first entry of the list limits by
        // mfMaxBorne, and any other index, including -1 for no selection, by mfMaxEtage.
        split.Mode =
            mfBloc | (dimensions_.splitLimit->currentIndex() == 0 ? mfMaxBorne : mfMaxEtage);
        split.NbBloc = 0;
        split.NbFolio = 1;
    } else {
        split.Mode = mfAucun;
    }
    // The count and the spacing are copied even when splitting is off; the mode alone says that
    // they do not apply.
    split.NbBorne = dimensions_.splitCount->ValeurI();
    split.EntreAxe = dimensions_.splitSpacing->hundredths();
}

// Spreads the page over three places: fonts and position format in the dimensions, the name font
// in the settings themselves, and the drawing choices in the options.
void TDlg139::readAspect(StripGenerationSettings& settings) const
{
    settings.dimensions.Borne.Defaut.Police = aspect_.numberFont->Police();
    settings.dimensions.Position.Defaut.Police = aspect_.positionFont->Police();
    settings.nameFont = aspect_.nameFont->Police();
    TOptionBornier& options = settings.options;
    // The flags are assigned whole, so any other bit set earlier in this field is lost.
    options.Flag = aspect_.screws->isChecked() ? fbVisVisible : 0;
    options.FormeDst =
        aspect_.rounded->isChecked() ? TDessinSansTexte::dst_recA : TDessinSansTexte::dst_rect;
    // Country and location have no control on the page and are the same for each strip generated
    // from here.
    options.Pays = TPaysBornier::pbFR;
    options.Localisation = TLocalisationBornier::flbArmoire;
    // The end terminals are reset first, so an unticked box leaves them at their default values
    // whatever the fields below it show.
    options.BorneFin = {};
    if (aspect_.ends->isChecked()) {
        // The index of the drawing list is cast straight to the enumeration, so the entries must
        // keep the order of its values.
        options.BorneFin = {.NbBorne = aspect_.endCount->ValeurI(),
                            .NbEtage = aspect_.endLevels->ValeurI_Absolue(),
                            .Dessin = TDessinBorne(aspect_.endDrawing->currentIndex())};
    }
    // This order must match that of the format boxes on the page. With the first and third boxes
    // ticked, the format holds rFo and rVe.
    constexpr std::array<TAffPosition, 5> parts{rFo, rHo, rVe, rPa, rCo};
    TSetAffPosition format;
    for (std::size_t index = 0; index < parts.size(); ++index)
        format.set(parts[index], aspect_.format[index]->isChecked());
    settings.dimensions.Position.Format = format;
    settings.positionsVisible = aspect_.positions->isChecked();
    settings.positionSource = aspect_.positionSource->currentIndex();
}

// Turns the links page into link options. The type of cable and of conductor are both copied from
// members, and the kind says which one applies.
void TDlg139::readLinks(StripGenerationSettings& settings) const
{
    StripLinks& links = settings.links;
    links.add = links_.add->isChecked();
    links.length = links_.length->hundredths();
    links.firstSide = links_.firstSide->isChecked();
    links.secondSide = links_.secondSide->isChecked();
    links.kind = links_.cable->isChecked() ? LinkKind::cable : LinkKind::conductor;
    links.cable = cableType_;
    links.conductor = conductorType_;
    // The terminal number is the label when neither of the other two buttons is checked.
    links.label = links_.potentialNumber->isChecked() ? LinkLabel::potentialNumber
                  : links_.fieldText->isChecked()     ? LinkLabel::fieldText
                                                      : LinkLabel::terminalNumber;
    // Both lists must offer at most three entries, in the order of these arrays. Index 2 gives
    // right here and below in the next one.
    constexpr std::array horizontalChoices{TLePlusProche::lppProche, TLePlusProche::lppAGauche,
                                           TLePlusProche::lppADroite};
    constexpr std::array verticalChoices{TLePlusProche::lppProche, TLePlusProche::lppDessus,
                                         TLePlusProche::lppDessous};
    // An empty selection has index -1. Raising it to 0 keeps the access inside the array and picks
    // the nearest.
    links.nearestHorizontal = horizontalChoices[std::max(0, links_.nearestH->currentIndex())];
    links.nearestVertical = verticalChoices[std::max(0, links_.nearestV->currentIndex())];
    links.numberFirstSide = links_.numberFirstSide->isChecked();
    links.numberSecondSide = links_.numberSecondSide->isChecked();
    links.fieldFirstSide = links_.fieldFirstSide->isChecked();
    links.fieldSecondSide = links_.fieldSecondSide->isChecked();
    links.prefill = links_.prefill->isChecked();
    links.filter = links_.filter->isChecked();
    links.accepted = links_.accepted->text();
    links.exceptions = links_.exceptions->text();
    links.excludeUndefined = links_.excludeUndefined->isChecked();
    // The loop is bounded by the settings' array, so the page needs at least as many boxes, in the
    // same order.
    for (std::size_t part = 0; part < links.fieldParts.size(); ++part)
        links.fieldParts[part] = links_.parts[part]->isChecked();
    const int separator = links_.partSeparator->currentIndex();
    // The list must offer these five characters in this order: index 2 gives "-". Index -1, no
    // selection, gives an empty separator instead of an access before the start of the text.
    links.fieldSeparator = separator < 0 ? QString() : QString(" .-:;").at(separator);
    links.textDistance = links_.textDistance->hundredths();
    links.textAligned = links_.aligned->isChecked();
    links.takeConnectedType = links_.takeConnectedType->isChecked();
    links.font = links_.font->Police();
}

// Reads what the run is to do besides drawing the strips: simulate, delete old folios, build the
// table or renumber.
void TDlg139::readActions(StripGenerationSettings& settings) const
{
    StripActions& actions = settings.actions;
    actions.simulate = action_.simulate->isChecked();
    // A disabled box keeps its tick, so the tick alone is not enough: without the first test,
    // folios could be deleted by a choice that the form shows as unavailable.
    actions.deleteOldFolios = action_.deleteOld->isEnabled() && action_.deleteOld->isChecked();
    actions.deleted =
        action_.deleteAll->isChecked() ? OldStripFolios::all : OldStripFolios::extracted;
    actions.table = action_.table->isChecked();
    actions.tableFarEnds = action_.tableFarEnds->isChecked();
    actions.tablePotentials = action_.tablePotentials->isChecked();
    // The same double test as for the deletion, because a greyed box may still be ticked.
    actions.renumberByFarEnd = action_.renumber->isEnabled() && action_.renumber->isChecked();
    actions.order =
        action_.filterOrder->isChecked() ? FarEndOrder::filter : FarEndOrder::alphabetical;
    actions.detailedJournal = action_.detailed->isChecked();
}

// Checks one snapshot and stops at the first refusal. The question about deleted folios comes
// last, so that the user is not asked to agree to a deletion and then told that the settings are
// refused.
bool TDlg139::validate()
{
    const StripGenerationSettings chosen = settings();
    // The folios to search matter to the automatic mode only, so a wrong entry there does not
    // block a manual strip.
    if (chosen.automatic && !scope_->validate(tr("Folio")))
        return false;
    // The symbols read here are thrown away; the call is made for its check. In manual mode it is
    // skipped, since settings() has already cleared the flag.
    if (CableSymbols symbols; chosen.cableSymbols.add && !cableSymbols_->read(symbols, true))
        return false;
    if (const SettingsRefusal refusal = checkLinks(chosen, linkCaptions()))
        return refuse(refusal.message(), links_.add);
    // The manual strip is checked only when it is the one to be generated, so leftover values on
    // that page do not stop an automatic run.
    if (!chosen.automatic) {
        if (const SettingsRefusal refusal = checkManualStrip(chosen))
            return refuse(refusal.message(), manual_.levels);
    }
    // The question is asked only if folios would really go: a simulation deletes nothing, and an
    // empty set needs no consent.
    if (chosen.automatic && chosen.actions.deleteOldFolios && !chosen.actions.simulate) {
        const TSetFolio doomed = oldStripFolios(document(), chosen);
        if (!doomed.empty() &&
            !confirm(tr("Les folios borniers suivants vont être supprimés:\r%1\r\rPoursuivre  ?")
                         .arg(TexteSetFolio(document(), doomed, FolioSetText::Sentence))))
            return false;
    }
    return true;
}

// Gives the controls the names under which the journal lists them. It finds them by object name,
// so renaming a control on its page means changing it here too.
void TDlg139::labelReportedChoices()
{
    // Where a control's own caption says too little in the journal, its group's name comes first.
    const auto label = [this](const char* name, const QString& first, const QString& second) {
        // An empty second part leaves no stray comma: "Nom" stays "Nom", while two parts give
        // "Borne ( Numéro ), N° de la 1ère borne".
        setReportLabel(findChild<QWidget*>(name), second.isEmpty() ? first : first + ", " + second);
    };
    // Puts the group's name before the label that the control already has. A second run would add
    // it again, so the labels are set once, from the constructor.
    const auto withOwnCaption = [&](const char* name, const QString& first) {
        label(name, first, reportLabel(findChild<QWidget*>(name)));
    };
    label("Edit_Nom", tr("Nom"), {});
    for (const char* count : {"SNNbBorne", "SNNbEtage"})
        label(count, tr("Nombre de bornes && Etages"), {});
    label("EditN1", tr("Borne ( Numéro )"), tr("N° de la 1ère borne"));
    withOwnCaption("SNNbC", tr("Borne ( Numéro )"));
    label("CBSep", tr("Analyse des bornes"), tr("Séparateur Nom / Numéro"));
    label("EditFiltreBoS", tr("Extraire"), automatic_.listed->text());
    label("EditFiltreBoU", tr("Extraire"), automatic_.single->text());
    // The search by object name distinguishes capitals, so the spelling of each entry has to be
    // exactly that of its control.
    for (const char* header : {"SnEh1", "SNEh2", "SNEv1", "SNEv2"})
        withOwnCaption(header, tr("Entête"));
    for (const char* terminal : {"SNBh1", "SNBv1"})
        withOwnCaption(terminal, tr("Bornes"));
    for (const char* split : {"SNF", "SNFv1"})
        withOwnCaption(split, tr("Fractionnement"));
    for (const char* end : {"SNBoFin1", "SNBoFin2"})
        withOwnCaption(end, tr("Borne de fin"));
    label("CBoFin", tr("Symbole"), {});
    label("EditFiltreOui", tr("Filtre"), tr("Filtrer"));
    label("EditFiltreSauf", tr("Filtrer"), tr("sauf"));
    label("CBSepCh21", tr("Séparateur"), {});
}

// Opens the journal report and lists the user's choices in it. apply() calls this before
// generating, so that the choices precede the messages of the run, and closes the report in
// finishJournal().
void TDlg139::reportChoices() const
{
    beginJournalReport(document().FileName, windowTitle());
    DebutListeChoix();
    JournalChoixDialogue(tree_->widget(0), tr("Manuel"), ChoiceLine::page);
    JournalChoixDialogue(tree_->widget(1), tr("Automatique"), ChoiceLine::page);
    // The folio page is written from the resulting set of folios rather than by walking through
    // its controls, so the journal names the folios themselves.
    JournalChoixLigne(tr("Folio"), ChoiceLine::page);
    JournalChoixFolios(TexteSetFolio(document(), scope_->folios(), FolioSetText::Sentence));
    // These are the pages for dimensions, aspect and links. The indices follow the order in which
    // the constructor creates the pages.
    for (int page = 3; page <= 5; ++page)
        JournalChoixDialogue(tree_->widget(page), tree_->title(page), ChoiceLine::page);
    // The line styles are taken from the members, which are what settings() uses.
    JournalChoixTrait(tr("Entête"), headerLine_);
    JournalChoixTrait(tr("Borne ( Numéro )"), terminalLine_);
    JournalChoixDialogue(tree_->widget(7), tree_->title(7), ChoiceLine::page);
    FinListeChoix(true);
}

// Tells the user, on screen and in the journal, which link texts a manual strip cannot have. The
// names are read from the buttons, so the message follows their captions. The report must already
// be open, hence the call after reportChoices().
void TDlg139::announceManualLinkTexts() const
{
    const QString potential = links_.potentialNumber->text();
    const QString field = links_.fieldText->text();
    const QString start =
        tr("En mode manuel, le schéma n'est pas analysé, donc\rsur les liaisons, il ne peut pas "
           "y avoir: ");
    AfficherMessage(start + "\r - " + potential + "\r - " + field + ".", MessageKind::Information);
    JournalAvertissement(true, {start, " - " + potential, " - " + field});
}

// Runs the generation on the document being edited. The order is report, generation, end of
// journal, and then messages and table. A refused run leaves before the filter texts are stored.
void TDlg139::apply(SchematicEdit& edit)
{
    const StripGenerationSettings chosen = settings();
    reportChoices();
    // The warning is needed only if a manual strip gets conductors with a label other than the
    // terminal number, the one label that needs no analysis of the schematic.
    if (!chosen.automatic && chosen.links.conductors() &&
        chosen.links.label != LinkLabel::terminalNumber)
        announceManualLinkTexts();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The outcome goes into a member because NouveauFolio() is asked for it after the dialog has
    // closed.
    outcome_ = chosen.automatic ? GenererBornierAuto(edit.document(), chosen, linkCaptions())
                                : GenererBornierManuel(edit.document(), chosen);
    QApplication::restoreOverrideCursor();
    finishJournal(outcome_);
    if (outcome_.refused) {
        // A refused run has changed nothing: the user may change the options.
        if (!outcome_.refusal.isEmpty())
            AfficherMessage(outcome_.refusal);
        // The form stays open, so outcome_ may be replaced by a later attempt.
        keepOpen();
        return;
    }
    if (outcome_.table)
        showTable(*outcome_.table);
    if (chosen.automatic && chosen.actions.simulate)
        return; // A simulation leaves the document, its filter texts included, as it was.
    // The filters are kept in the document, from which restoreValues() fills the two boxes at the
    // next opening.
    edit.document().Filtre.FiltreOUI = links_.accepted->text();
    edit.document().Filtre.FiltreSAUF = links_.exceptions->text();
    if (outcome_.offGrid)
        AfficherMessage(snapWarningMessage());
}

// Writes the summary and ends the report. A refusal passes true even if the user did not ask for
// the journal, since the reasons are to be read there.
void TDlg139::finishJournal(const GenerationOutcome& outcome)
{
    JournalBilan();
    journal().TerminerFin(showJournal_->isChecked() || outcome.refused);
}

// The table is modal: exec() returns when it is closed, and the rest of apply() waits until then.
void TDlg139::showTable(const TTabString& table)
{
    TDlg155(this, host(), table,
            {.caption = tr("Tableau d'analyse des symboles bornes"),
             .PanInfoHaut = tr("Folio concerné") + ": " +
                            TexteSetFolio(document(), scope_->folios(), FolioSetText::Short)})
        .exec();
}

// Generates on a copy and shows the result, leaving the document as it was. The outcome stays
// local instead of going to outcome_, so folios created for a preview are not taken for real ones
// by NouveauFolio().
void TDlg139::preview()
{
    const StripGenerationSettings chosen = settings();
    if (chosen.automatic && !scope_->validate(tr("Folio")))
        return;
    if (!validateFields())
        return;
    // The copy is owned here and must outlive the preview dialog, which works on it until the last
    // line returns.
    const std::unique_ptr<FolioDocument> copy = document().clone();
    // The cast is not checked at run time. It relies on the clone of a schematic being a TSchema
    // as well.
    auto& schema = static_cast<TSchema&>(*copy);
    beginJournalReport(document().FileName, windowTitle());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const GenerationOutcome outcome = chosen.automatic
                                          ? GenererBornierAuto(schema, chosen, linkCaptions())
                                          : GenererBornierManuel(schema, chosen);
    QApplication::restoreOverrideCursor();
    // Here the journal is written to its file without going through finishJournal(), so the box
    // that shows it plays no part.
    JournalBilan();
    journal().EcrireFichierAvecPartage();

    TParamApercuSchema173 texts =
        generationPreview(schema, tr("Nombre de folio Bornier: %1").arg(schema.NbFolioBornier()));
    texts.Caption = tr("Aperçu complet du schéma après génération [ Bornier ] ");
    texts.PanApTitre = chosen.automatic ? tr("Mode automatique : Aperçu du schéma après génération")
                                        : tr("Mode manuel : Aperçu réel du bornier à générer");
    texts.fatalConsequence = tr("Aucun bornier (et/ou symbole câble ) ne peut donc être généré.") +
                             "\n" + tr("( Consulter le Journal pour plus de détails. )");
    // The lines of the side panel go in first. A refusal with a text replaces them further down,
    // as it explains why there is no result.
    texts.PanApNV = preview_->unavailableLines();
    if (preview_->run().warningRepeated)
        texts.PanApAV = preview_->warningLines();
    // A refusal separates its lines with "\r", so "A\rB" becomes two entries.
    if (outcome.refused && !outcome.refusal.isEmpty())
        texts.PanApNV = outcome.refusal.split('\r');
    // A manual preview opens on the folio picked for the strip. An automatic one opens on the
    // first new folio or, when that index is negative because none was added, on the copy's active
    // folio.
    int shown = chosen.automatic ? schema.activeFolio() : ChoisirFolioManuel(schema, chosen);
    if (chosen.automatic && outcome.firstNewFolio >= 0)
        shown = outcome.firstNewFolio;
    TDlg173(this, host(), schema, shown, texts).exec();
}

// Adds the values held in members to what the base class saves. Anything added here needs its
// counterpart in restoreValues().
void TDlg139::saveState(DialogState& state)
{
    FormDialog::saveState(state);
    state.EcrireEntier(chosenFolioKey, chosenFolio_);
    state.EcrireTexte(headerLineKey, lineText(headerLine_));
    state.EcrireTexte(terminalLineKey, lineText(terminalLine_));
    state.EcrireTexte(cableKey, wireTypeText(cableType_));
    state.EcrireTexte(conductorKey, wireTypeText(conductorType_));
    state.EcrireTexte(newFolioOptionsKey, TexteOptionNouveauFolio(newFolios_));
    state.EcrireTexte(filterFileKey, filterFile_);
    SauverT8VDecal(dialogName, state.file(), cableSymbols_->fieldOffsets());
}

// Reads back what saveState() wrote, each value with its own fallback, so a first opening without
// saved state works too. It needs the pages to exist, since it writes into their controls.
void TDlg139::restoreValues(const DialogState& state)
{
    const int folio = state.LireEntier(chosenFolioKey, chosenFolio_);
    // The saved index may come from a larger schematic. With 5 folios, a saved 7 is out of the
    // range 0 to 4 and the active folio is taken instead.
    chosenFolio_ = folio >= 0 && folio < document().folioCount() ? folio : document().activeFolio();
    headerLine_ = readLine(state, headerLineKey);
    terminalLine_ = readLine(state, terminalLineKey);
    refreshLineSamples();
    cableType_ = readWireType(state, cableKey, cableType_);
    conductorType_ = readWireType(state, conductorKey, conductorType_);
    newFolios_ = LireTexteOptionNouveauFolio(state.LireTexte(newFolioOptionsKey), newFolios_);
    filterFile_ = state.LireTexte(filterFileKey);
    cableSymbols_->setFieldOffsets(ChargerT8VDecal(dialogName, state.file()));
    // The filter texts belong to the document, so they come from it and not from the saved state.
    links_.accepted->setText(document().Filtre.FiltreOUI);
    links_.exceptions->setText(document().Filtre.FiltreSAUF);
    // The labels and the sample show the values read above, so they are refreshed last.
    updateFolioLabels();
    updateTypeSample();
}

// Applies a settings file to the open form. initialising_ is raised while many controls change at
// once, and onModeChanged() then runs once on the finished state. The chosen folio and the link
// types are not read and keep their current values.
void TDlg139::loadSettings(const DialogState& file)
{
    initialising_ = true;
    file.RestaurerEtatControles(this);
    headerLine_ = readLine(file, headerLineKey);
    terminalLine_ = readLine(file, terminalLineKey);
    refreshLineSamples();
    cableSymbols_->setFieldOffsets(ChargerT8VDecal(dialogName, file.file()));
    initialising_ = false;
    onModeChanged();
}

// Writes a settings file that may be used with another schematic. The chosen folio, an index into
// this document, is left out, as are the link types and the name of the filter file.
void TDlg139::saveSettings(DialogState& file)
{
    file.SauverEtatControles(this);
    file.EcrireTexte(headerLineKey, lineText(headerLine_));
    file.EcrireTexte(terminalLineKey, lineText(terminalLine_));
    file.EcrireTexte(newFolioOptionsKey, TexteOptionNouveauFolio(newFolios_));
    SauverT8VDecal(dialogName, file.file(), cableSymbols_->fieldOffsets());
}

void GenererBornier(SchematicHost& host)
{
    TDlg139 dialog(host);
    // The outcome is read while the dialog object still exists, and only after an accepted run.
    // Folio indices start at 0, so with 12 folios the last one is 11.
    if (dialog.run() && dialog.NouveauFolio())
        host.ChangerFolio(host.document().folioCount() - 1);
}

} // namespace quimbel::zarvel
