/*
 * Lets the user choose how the wires of a schematic are numbered: method, folios, placement, wire
 * types and actions, with live samples of the result. The constructor builds the pages, restores
 * the saved settings and then connects changes to `refresh`, which updates enabling, captions and
 * samples in that order. The personal style, the extra wire type and the pair of sample folios
 * live in members beside the controls, so they are saved, restored or reset by code of their own.
 */
#include "schematic_editor/dialogs/numbering/numbering_dialog.h"

#include "core/editor/panels/folio_scope.h"
#include "core/foundation/files/path_resolver.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/number_text.h"
#include "schematic_editor/dialogs/numbering/current_number.h"
#include "schematic_editor/dialogs/numbering/number_samples.h"
#include "schematic_editor/dialogs/numbering/personal_method_dialog.h"
#include "schematic_editor/dialogs/wiring/wire_sample.h"
#include "schematic_editor/dialogs/wiring/wire_type_dialog.h"
#include "schematic_editor/options/color_roles.h"

#include <QListWidget>

namespace quimbel::zarvel {

namespace {

// Seven samples: four for the first folio and three for the next. `NumberSamples` groups its
// labels by four too, so the two must agree.
constexpr int sampleCount = 7;
constexpr int samplesOnFirstFolio = 4;
constexpr int largestNumber = 100000;

const QString styleFileKey = QStringLiteral("file_stn");
const QString otherTypeKey = QStringLiteral("autre_");

// Stands for the extra wire type until the user picks one or a saved one is restored.
TCaracFil undefinedType()
{
    return {.Designation = tr("[Non défini]"), .Width = 20, .Color = clBlack};
}

QString typeLine(int number, const TCaracFil& type)
{
    return QStringLiteral("%1 - %2").arg(number).arg(type.Designation);
}

} // namespace

TDlg136::TDlg136(SchematicHost& host)
    : SchematicDialog(host, "Dlg136", tr("Numéroter le schéma")), otherType_(undefinedType())
{
    setHelpTopic("Dlg136_NumeroterSchema");
    addMethodPage();
    addFolioPage();
    addPlacementPage();
    addAdvancedPage();
    addButton(
        "SpeedButton1", tr("Aperçu"), [this] { preview(); }, "view-preview")
        ->setToolTip(tr("Aperçu complet du schéma après numérotation"));
    // The pages must exist by here, since `restoreOwnState` reads and sets their controls. Changes
    // are connected after restoring, so loaded settings do not set off a refresh through that
    // connection; the call at the end brings everything up to date once.
    rememberState();
    restoreOwnState();
    onAnyChange(this, [this] { refresh(); });
    connect(scope_, &FolioScope::changed, this, [this] {
        // -1 is no folio index, so the refresh picks the first two folios of the new scope instead
        // of keeping a pair from the old one.
        First = Next = -1;
        refresh();
    });
    First = Next = -1;
    refresh();
}

void TDlg136::addMethodPage()
{
    const Form page = addPage(tr("Méthode"), "format-list-ordered");
    // One group, so that the methods of both columns exclude each other.
    const Form methods = page.group(tr("Méthode de numérotation")).row();
    addMethods(methods.column());
    addComposedMethods(methods.column());
    addSamplesAndFont(page.row());
}

void TDlg136::addMethods(const Form& column)
{
    using enum TMethodeNum;
    // Each button is stored at the index of its enum value, which lets `MethodeNum` turn the
    // position of the checked button back into a method.
    methods_[int(mnNone)] = column.radio("RB10", tr("Aucune"));
    initialNumber_ = column.indented()
                         .text("Edit10", tr("Numéro initial"), {.value = "1", .width = 10})
                         .enabledBy(methods_[int(mnNone)]);
    methods_[int(mS0)] = column.radio("RB11", tr("Simple ( 1, 2, 3... )"));
    methods_[int(mS2)] = column.radio("RB12", tr("Simple, 2 chiffres ( 01, 02, 03... )"));
    methods_[int(mS3)] = column.radio("RB13", tr("Simple, 3 chiffres ( 001, 002, 003... )"));
    methods_[int(mL0)] = column.radio("RB14", tr("Ligne ( L1, L2, L3...)"));
    methods_[int(mL2)] = column.radio("RB15", tr("Ligne, 2 chiffres ( L01, L02, L03...)"));
    methods_[int(mL3)] = column.radio("RB16", tr("Ligne, 3 chiffres ( L001, L002, L003...)"));

    const Form personal = column.row();
    methods_[int(mPerso)] = personal.radio("RB30", tr("Personnalisée"));
    editStyle_ = personal.button("Btn30", tr("Modifier..."), [this] { editStyle(); })
                     .enabledBy(methods_[int(mPerso)]);
    styleName_ = column.indented().label().named("Label30").enabledBy(methods_[int(mPerso)]);
}

void TDlg136::addComposedMethods(const Form& column)
{
    using enum TMethodeNum;
    methods_[int(mFolNum)] = column.radio("RB17", tr("Folio / Numéro"));
    const Form settings = column.indented();
    separator_ = settings
                     .combo("CBox17", tr("Séparateur"),
                            {tr("( Aucun )"), tr("Schlash ( / )"), tr("Tiret ( - )"),
                             tr("Point ( . )"), tr("Virgule ( , )"), tr("Point virgule ( ; )")})
                     .reportedAs(tr("Séparateur"))
                     .enabledBy(methods_[int(mFolNum)]);
    padded_ = settings.check("CB17", tr("Formater")).enabledBy(methods_[int(mFolNum)]);
    const NumberOptions digits{
        .min = 1, .max = 3, .value = 2, .unit = tr("chiffres"), .defaultValue = 2};
    folioDigits_ = settings.number("SNfn1", tr("Folio"), digits).reportedAs(tr("Folio") + " ( F )");
    numberDigits_ =
        settings.number("SNfn2", tr("Numéro"), digits).reportedAs(tr("Numéro") + " ( N )");
    methods_[int(mFolColNum)] = column.radio("RB18", tr("Folio / Colonne / Numéro"));
    // Two methods share these digit fields, so a condition over both buttons is needed here, where
    // the other fields depend on a single button.
    enableIf([this] { return isOn(methods_[int(mFolNum)]) || isOn(methods_[int(mFolColNum)]); },
             {methods_[int(mFolNum)], methods_[int(mFolColNum)]}, {folioDigits_, numberDigits_});

    methods_[int(mNumInc)] = column.radio("RB19", tr("Numéro / Incrément"));
    const Form steps = column.indented();
    firstNumber_ = steps
                       .number("SN19a", tr("Numéro initial"),
                               {.max = largestNumber, .value = 100, .defaultValue = 100})
                       .enabledBy(methods_[int(mNumInc)]);
    // The minimum is negative, so a decreasing step can be entered.
    increment_ =
        steps
            .number("SN19b", tr("Incrément"),
                    {.min = -largestNumber, .max = largestNumber, .value = 10, .defaultValue = 10})
            .enabledBy(methods_[int(mNumInc)]);
}

void TDlg136::addSamplesAndFont(const Form& row)
{
    const Form example = row.group(tr("Exemple"));
    samples_ = example.add(new NumberSamples(sampleCount));
    const Form folios = example.row();
    // The labels and buttons sit in one widget, so `showSamples` can hide them together for
    // methods that do not use the folio.
    folioButtons_ = folios.widget();
    for (int index = 0; index < int(sampleFolios_.size()); ++index)
        sampleFolios_[index] = folios.label().named(QString("LabFolio%1").arg(index + 1));
    folios.iconButton("BtnFolioMoins", "go-previous", tr("Folio précédent"),
                      [this] { moveSampleFolios(-1); });
    folios.iconButton("BtnFolioPlus", "go-next", tr("Folio suivant"),
                      [this] { moveSampleFolios(1); });
    folios.button("BtnFolioRAZ", tr("RAZ"), [this] {
        First = Next = -1;
        refresh();
    });
    const Form looks = row.group(tr("Police"));
    folioMode_ = looks.info("LabGNF", tr("Identification des folios"));
    // The font is saved and reloaded by `saveState` and `restoreOwnState`.
    font_ = looks.font("SPPolice", {}).unreported();
    alignment_ = looks.alignment("CBAlign1", tr("Alignement"));
}

void TDlg136::addFolioPage()
{
    const Form page = addPage(tr("Folio"), "document-multiple");
    scope_ = page.group(tr("Folio concerné")).add(new FolioScope(host(), *this));
    isolate_ = page.group(tr("Liaisons électriques inter folios"))
                   .check("CBInterF", tr("Isoler le(s) folio(s) concerné(s)"));
    page.stretch();
}

void TDlg136::addPlacementPage()
{
    const Form page = addPage(tr("Placement"), "zv-number");
    const Form where = page.group(tr("Placement des numéros"));
    onLongest_ = where.radio("RBP1a", tr("Sur les conducteurs les plus longs"));
    onTheLongest_ = where.radio("RBP1b", tr("Sur le conducteur le plus long"));
    onAll_ = where.radio("RBP2", tr("Sur tous les conducteurs"));
    const Form longer = where.row();
    onLong_ = longer.radio("RBP3", tr("Sur les conducteurs"));
    minimumLength_ =
        longer
            .millimetres(
                "SNP3", {},
                {.min = 1, .max = 1000, .value = 20, .unit = tr("mm minimum"), .defaultValue = 20})
            .reportedAs(tr("Sur les conducteurs"))
            .enabledBy(onLong_);
    // Gives the group a choice before saved settings are applied. It relies on a priority
    // condition being ticked, as both are by default below.
    onTheLongest_->setChecked(true);

    const Form priority = page.group(tr("Conditions prioritaires"));
    everyNet_ = priority.check("CBP1", tr("Numéroter chaque équipotentiel"), true);
    everyFolio_ = priority.check("CBP2", tr("Placer un numéro minimum par folio"), true);

    const Form count = page.group(tr("Nombre de numéros par conducteur"));
    single_ = count.radio("RBN1", tr("Un seul, au milieu"));
    const Form spaced = count.row();
    several_ = spaced.radio("RBN2", tr("Plusieurs, espacés de"));
    spacing_ =
        spaced
            .millimetres("SNN2", {},
                         {.min = 1, .max = 1000, .value = 80, .unit = tr("mm"), .defaultValue = 80})
            .reportedAs(tr("Plusieurs, espacés de"))
            .enabledBy(several_);
    addTypes(page);
}

void TDlg136::addTypes(const Form& page)
{
    const Form group = page.group(tr("Type de conducteur"));
    ignoreTypes_ = group.radio("RB300", tr("Ignorer le type de conducteur"));
    chosenTypes_ = group.radio("RB310", tr("Type de conducteur concernés"));
    const Form chosen = group.indented();
    types_ = chosen.list("CLB").enabledBy(chosenTypes_);
    types_->setMinimumHeight(90);
    const T30CaracFil& wireTypes = host().options().Fil.CaracEcran;
    const TColor background = host().options().Couleur[ColorRole::background];
    types_->setIconSize(wireIconSize);
    // The list shows types from 1 while its rows count from 0: row 0 reads "1 - " followed by the
    // designation.
    for (int index = 0; index < wireTypeCount; ++index) {
        auto* item = new QListWidgetItem(wireIcon(*this, wireTypes[index], background),
                                         typeLine(index + 1, wireTypes[index]), types_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // Connected after the rows are filled, because setting their check state emits `itemChanged`,
    // and `refresh` uses the count label and the sample that are created further down.
    connect(types_, &QListWidget::itemChanged, this, [this] { refresh(); });
    const Form other = chosen.row();
    other_ = other.check("CBA", tr("Autre")).enabledBy(chosenTypes_);
    chooseOther_ = other.button("BtnA", tr("Sélectionner..."), [this] { chooseOtherType(); })
                       .enabledBy(other_);
    otherSample_ = other.add(new WireSample(background, otherType_), "ImA");
    enableWhen(other_, otherSample_);
    other.stretch();
    const Form tally = chosen.row();
    typeCount_ = tally.label().named("LabCLB");
    tally.stretch();
    tally
        .button("BtnRAZ", tr("RAZ"),
                [this] {
                    // Clearing a tick emits `itemChanged`, so the count follows by itself. The box
                    // for the other type is left as it is.
                    for (int index = 0; index < types_->count(); ++index)
                        types_->item(index)->setCheckState(Qt::Unchecked);
                })
        .enabledBy(chosenTypes_);
}

void TDlg136::addAdvancedPage()
{
    const Form page = addPage(tr("Avancé"), "configure");
    addActions(page);
    addPosition(page);
    const Form direction = page.group(tr("Direction de la numérotation"));
    // Qt shows a doubled ampersand as one; a single one would mark a shortcut key.
    horizontalFirst_ =
        direction.radio("RB400", tr("Horizontale ( de gauche à droite && de haut en bas )"));
    direction.radio("RB410", tr("Verticale ( de haut en bas && de droite à gauche )"));
    showJournal_ = page.check("CBJournal", tr("Afficher le Journal"), true);
}

void TDlg136::addActions(const Form& page)
{
    const Form group = page.group(tr("Action"));
    // The first two captions are empty because `updateActionCaptions` writes them, depending on
    // whether wire types are ignored.
    actions_[0] = group.radio("RBAction1", {});
    extend_ = group.indented().check(
        "CBEttendre", tr("Etendre la numérotation aux équipotentiels déjà numérotés"));
    actions_[1] = group.radio("RBAction2", {});
    onOldNumbers_ =
        group.indented().check("CBSurAN", tr("Utiliser les paramètres des anciens numéros "));
    actions_[2] =
        group.radio("RBAction3", tr("Ne pas numéroter, supprimer TOUS les numéros présents"));
    actions_[3] = group.radio(
        "RBAction4",
        tr("Ne pas numéroter, supprimer les numéros des types de conducteurs sélectionnés"));
    actions_[4] = group.radio("RBAction5", tr("Actualiser les numéros déjà présents"));
    ignoreStrips_ =
        group.check("CBFilBornier", tr("Ignorer les conducteurs reliés à des borniers"), true);
    mergeWires_ = group.check("CBO", tr("Fusionner les conducteurs contigus"));
}

void TDlg136::addPosition(const Form& page)
{
    const Form group = page.group(tr("Position"));
    defaultPosition_ = group.check("CBPos", tr("Recopier Options/Numéro/Position (par défaut)"));
    // Ticking the box copies the options at once; clearing it keeps the sides as they are, ready
    // to be changed by hand.
    connect(defaultPosition_, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            copyDefaultPosition();
    });
    const Form sides = group.row();
    const Form vertical = sides.group(tr("Conducteur vertical"), 2);
    left_ = vertical.radio("RBf1", tr("A gauche"));
    right_ = vertical.radio("RBf2", tr("A droite"));
    right_->setChecked(true);
    // Starts a second exclusive set, so that the writing direction can be chosen independently of
    // the side.
    vertical.newRadioSet();
    vertical.radio("RBf1a", tr("Ecriture horizontale"));
    vertical_ = vertical.radio("Rbf1b", tr("Ecriture verticale"));
    const Form horizontal = sides.group(tr("Conducteur horizontal"));
    above_ = horizontal.radio("RBf3", tr("Dessus"));
    below_ = horizontal.radio("RBf4", tr("Dessous"));
}

void TDlg136::restoreOwnState()
{
    const DialogState state = this->state();
    S.FileName = state.LireTexte(styleFileKey);
    // The style file is read just when the personal method is selected and the file can be found.
    // Otherwise `S` keeps the file name, which `saveState` writes back, so the link to the file is
    // not lost.
    if (methods_[int(TMethodeNum::mPerso)]->isChecked() && !S.FileName.isEmpty() &&
        findPath(S.FileName))
        S.ReadFromFile();
    const CurrentNumber& current = Courant_Numero(host());
    // Without a saved font for this dialog, the font of the window's current number serves as
    // default.
    font_->setPolice(state.LirePoliceOuDefaut(current.Police));
    otherType_.Designation = state.LireTexte(otherTypeKey + "designation", otherType_.Designation);
    otherType_.Width = state.LireEntier(otherTypeKey + "width", otherType_.Width);
    otherType_.Color.value = state.LireEntier(otherTypeKey + "color", otherType_.Color.value);
    otherType_.StyleL =
        TStyloStyle(state.LireEntier(otherTypeKey + "style", int(otherType_.StyleL)));
    // Copied again after restoring, because the options may have changed since the position was
    // saved.
    if (defaultPosition_->isChecked())
        copyDefaultPosition();
}

// The base class saves first, then come the values it has no control for. The keys must match
// those read by `restoreOwnState`. Of the personal style, just the file name is kept.
void TDlg136::saveState(DialogState& state)
{
    SchematicDialog::saveState(state);
    state.EcrireTexte(styleFileKey, S.FileName);
    state.EcrirePoliceCle(font_->Police());
    state.EcrireTexte(otherTypeKey + "designation", otherType_.Designation);
    state.EcrireEntier(otherTypeKey + "width", otherType_.Width);
    state.EcrireEntier(otherTypeKey + "color", otherType_.Color.value);
    state.EcrireEntier(otherTypeKey + "style", int(otherType_.StyleL));
}

void TDlg136::editStyle()
{
    TDlg129 dialog(this, host().options(), S);
    // Cancelling leaves `S` untouched, since the dialog's style is copied back after acceptance.
    if (!dialog.run())
        return;
    S = dialog.style();
    S.Init();
    font_->setPolice(font_->Police());
    refresh();
}

void TDlg136::chooseOtherType()
{
    TDlg124 dialog(host(), TTipeCableFil::fil, otherType_);
    if (!dialog.run())
        return;
    otherType_ = dialog.CaracFil();
    // The type is held in a member rather than a control, so the refresh must be asked for here to
    // update its sample.
    refresh();
}

// An exclusive radio button that is checked ignores `setChecked(false)`; it gives way when another
// one of its set is checked. If the options hold both sides, the one set last, right or below,
// therefore ends up selected.
void TDlg136::copyDefaultPosition()
{
    const TPositionNumero& position = host().options().PositionNumero;
    left_->setChecked(position.has(TSens::gauche));
    right_->setChecked(position.has(TSens::droite));
    above_->setChecked(position.has(TSens::haut));
    below_->setChecked(position.has(TSens::bas));
    vertical_->setChecked(position.AnglePoliceV == 90);
    // Returning to horizontal writing needs this button checked, since clearing `vertical_` has no
    // effect while it is the selected one. An angle other than 0 or 90 leaves the choice as it
    // was.
    if (position.AnglePoliceV == 0)
        findChild<QRadioButton*>("RBf1a")->setChecked(true);
}

void TDlg136::moveSampleFolios(int step)
{
    const std::vector<int> folios(scope_->folios().begin(), scope_->folios().end());
    // A pair needs two folios; with fewer, the upper bound of the clamp below would fall under its
    // lower bound.
    if (folios.size() < 2)
        return;
    const auto at = std::ranges::find(folios, First);
    const int rank = int(at - folios.begin());
    // The last possible start is the second to last folio. With folios 2, 5, 7 and 9 and `First`
    // at 5, a step of 1 gives rank 2 and the pair 7 and 9; another step forward stays there.
    const int next = std::clamp(rank + step, 0, int(folios.size()) - 2);
    First = folios[next];
    Next = folios[next + 1];
    refresh();
}

void TDlg136::refresh()
{
    const TSetFolio& folios = scope_->folios();
    // The pair is kept while its first folio is still in the scope, so browsing survives other
    // changes. Otherwise it restarts: folios {3, 6} give 3 and 6, and {3} gives 3 and -1, where -1
    // means that there is no second folio. An empty scope leaves both as they are.
    if (!folios.contains(First) && !folios.empty()) {
        First = *folios.begin();
        const auto second = std::next(folios.begin());
        Next = second == folios.end() ? -1 : *second;
    }
    // Runs first because it may move the placement choice, and it also brings the style name and
    // the count up to date.
    updateEnabling();
    updateActionCaptions();
    showSamples();
}

void TDlg136::updateEnabling()
{
    const bool priority = everyNet_->isChecked() || everyFolio_->isChecked();
    // The two choices about the longest wires require a priority condition. When the last one is
    // cleared, the selection moves to all wires before they are disabled, so no disabled button
    // stays selected. A refresh set off by this finds the new choice already made and does not
    // repeat it.
    if (!priority && (onLongest_->isChecked() || onTheLongest_->isChecked()))
        onAll_->setChecked(true);
    onLongest_->setEnabled(priority);
    onTheLongest_->setEnabled(priority);

    isolate_->setEnabled(scope_->choice() != FolioScope::Choice::all);
    // True when the chosen folios already hold wire numbers; without them there is no numbering to
    // extend. `as_const` makes the list be read through its const access.
    const bool numbered =
        !std::as_const(host().document()).ListN.GarderSelonFolio(scope_->folios()).empty();
    extend_->setEnabled(actions_[0]->isChecked() && numbered);
    onOldNumbers_->setEnabled(actions_[1]->isChecked());

    int ticked = 0;
    for (int index = 0; index < types_->count(); ++index)
        ticked += types_->item(index)->checkState() == Qt::Checked;
    typeCount_->setText(tr("Sélectionné: %1").arg(ticked));
    otherSample_->setType(otherType_);
    styleName_->setText(S.Nom);
    const TGestionNumeroFolio mode = host().document().Dive0.GestionNumeroFolio;
    folioMode_->setText(mode == TGestionNumeroFolio::gnfOrdre ? tr("Ordre")
                        : mode == TGestionNumeroFolio::gnfNom ? tr("Nom")
                                                              : tr("Numéro"));
}

// Both captions end with the wire types concerned, so they are rebuilt whenever the choice between
// all types and the selected ones may have changed.
void TDlg136::updateActionCaptions()
{
    const QString types = ignoreTypes_->isChecked()
                              ? tr("Tous les types de conducteurs")
                              : tr("Uniquement les types de conducteurs sélectionnés");
    actions_[0]->setText(tr("Numéroter, en gardant les numéros déjà présents ( ") + types + " )");
    actions_[1]->setText(tr("Numéroter, en supprimant les numéros déjà présents ( ") + types +
                         " )");
}

QString TDlg136::folioLabel(int folio) const
{
    const TSchema& schema = host().document();
    // A folio missing from the document has no name or number to show, so its index is given in
    // brackets, counted from 1: index 4 shows as "[5]".
    if (!schema.ListFo.FolioValide(folio))
        return "[" + QString::number(folio + 1) + "]";
    switch (schema.Dive0.GestionNumeroFolio) {
    case TGestionNumeroFolio::gnfNom:
        return TexteNomFolio(schema, folio);
    case TGestionNumeroFolio::gnfNumero:
        return NumeroFolio(schema, folio);
    // Covers identification by order, and any other mode.
    default:
        return TexteFolio(schema, folio, TCodeFormatFolio::f_);
    }
}

void TDlg136::showFolioSamples(TMethodeNum method)
{
    const TSchema& schema = host().document();
    const bool second = Next >= 0;
    QStringList numbers;
    if (method == TMethodeNum::mFolNum) {
        TOptionFolNum format{separator_->currentIndex(), padded_->isChecked(),
                             folioDigits_->ValeurI(), numberDigits_->ValeurI()};
        // The folio's own number is formatted to the chosen digits first, then joined with the
        // wire number according to the separator and padding.
        const auto onFolio = [&](int folio, int number) {
            return ComposerNumeroFolio(folio, number,
                                       NumeroFolio(schema, folio, format.NbChiffreFolio),
                                       schema.Dive0.GestionNumeroFolio, format);
        };
        for (int number = 1; number <= samplesOnFirstFolio; ++number)
            numbers << onFolio(First, number);
        // Numbering restarts at 1 on the second folio: 7 - 4 + 1 is 4, so numbers 1, 2 and 3 are
        // shown. Without a second folio the loop does not start.
        for (int number = 1; second && number < sampleCount - samplesOnFirstFolio + 1; ++number)
            numbers << onFolio(Next, number);
    } else {
        // These endings are fixed examples: a folio labelled 5 gives 520, 521, 522 and 530, then
        // the next folio adds three of its own.
        for (const char* column : {"20", "21", "22", "30"})
            numbers << folioLabel(First) + column;
        for (const char* column : {"20", "21", "22"})
            if (second)
                numbers << folioLabel(Next) + column;
    }
    // With no second folio the list holds four numbers, and this call hides the labels after the
    // fourth.
    samples_->showNumbers(numbers, true, second);
    sampleFolios_[0]->setText(folioLabel(First));
    sampleFolios_[1]->setText(second ? folioLabel(Next) : QString());
    sampleFolios_[1]->setVisible(second);
    sampleFolios_[2]->setVisible(false);
}

void TDlg136::showSamples()
{
    using enum TMethodeNum;
    const TMethodeNum method = MethodeNum();
    folioButtons_->setVisible(method == mFolNum || method == mFolColNum);
    // The increment is read at each call, so the series follows the field; the method in force
    // decides how the text is advanced.
    const auto next = [&](const QString& text) {
        return NumeroSuivantSelonMethode(text, method, increment_->ValeurI());
    };
    switch (method) {
    case mnNone:
        // An empty start gives nothing to count from, so the reason is shown instead of a series.
        if (initialNumber_->text().isEmpty())
            return samples_->showError({tr("Numéro initial vide")});
        return samples_->showSeries(initialNumber_->text(), next);
    case mFolNum:
    case mFolColNum:
        return showFolioSamples(method);
    case mPerso:
        // `S` is passed by value, so showing samples does not advance the style kept by the
        // dialog.
        return samples_->showStyle(S);
    case mNumInc:
        // Both fields are tested for a valid number before their values are used to build the
        // series.
        if (!firstNumber_->number() || !increment_->number())
            return samples_->showError(
                {tr("Numéro initial non valide"), tr("ou Incrément non valide")});
        return samples_->showSeries(QString::number(firstNumber_->ValeurI()), next);
    // The remaining methods need no settings: the first number comes from the method itself.
    default:
        return samples_->showSeries(TexteStyleNumero(method), next);
    }
}

TMethodeNum TDlg136::MethodeNum() const
{
    // The position of the checked button is the enum value, so `methods_` must keep the order of
    // `TMethodeNum`. With no button checked, the result is `mnNone`.
    const auto checked = std::ranges::find_if(methods_, isOn);
    return checked == methods_.end() ? TMethodeNum::mnNone
                                     : TMethodeNum(checked - methods_.begin());
}

void MenuNumeroterSchema(SchematicHost& host)
{
    TDlg136 dialog(host);
    // Runs modally, so the dialog can live on the stack; its result is not used here.
    dialog.exec();
}

} // namespace quimbel::zarvel
