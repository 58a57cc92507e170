/*
 * Edits one folio reference, with a live picture of its start and its arrival. `R` holds the
 * working state: `reference()` copies it and lays the control values over the copy, and
 * `refresh()` updates captions, warnings and pictures from that result. Device texts and the font
 * also travel the other way, from `R` to the controls, through `AfficherTA()` and `changeKind()`.
 * Code that alters `R` therefore first stores `reference()` in it, or the user's latest input
 * would be lost.
 */
#include "schematic_editor/dialogs/wiring/folio_reference_dialog.h"

#include "core/editor/hints/picture_hint.h"
#include "core/foundation/style/fonts.h"
#include "core/model/document/folio_text.h"
#include "core/model/schematic/schematic_texts.h"
#include "core/model/wiring/nets/net_search.h"
#include "core/model/wiring/nets/reference_devices.h"
#include "core/render/canvas/shapes.h"
#include "core/render/wiring/folio_reference_painter.h"
#include "core/widgets/controls/paint_box.h"
#include "schematic_editor/dialogs/wiring/wire_sample.h"
#include "schematic_editor/options/color_roles.h"
#include "schematic_editor/window/schematic_host.h"

#include <QHelpEvent>
#include <QTimer>

namespace quimbel::zarvel {

namespace {

// Sides index `R.R` directly, whereas `controls()` subtracts 1 to reach its two-element array, so
// 0 is not a valid side there.
constexpr int startSide = 1;
constexpr int arrivalSide = 2;
// Upper bound of `scaleStep_`, which is divided by 100 when painting: 20 gives a scale of 0.20,
// and the initial 7 gives 0.07.
constexpr int largestReferenceScale = 20;

bool isUpright(TSens direction)
{
    return direction == TSens::haut || direction == TSens::bas;
}

// The folio may not exist, as with the -1 that an empty selection in the arrival list gives; the
// caption then says so and no folio text is requested.
QString referenceFolioCaption(const TSchema& schema, int folio)
{
    return schema.FolioValide(folio) ? tr("Folio ") + TexteFolioPublic(schema, folio)
                                     : tr("Folio non valide");
}

} // namespace

// The order matters. The pages and previews create the controls that `restoreChoices()` and
// `reference()` read. `AfficherTA()` fills the device fields, which `addTexts()` leaves empty;
// without it a T/A reference would be read back with blank device texts. The handlers are
// connected only after that, so that restoring does not set them off, and the closing `refresh()`
// makes up for the changes they did not see. `placed_` points to the caller's object, which must
// outlive the dialog.
TDlg126::TDlg126(SchematicHost& host, TDlgActionMode mode, const TRenvoiFolio& reference)
    : FormDialog(host.widget(), "Dlg126",
                 mode == TDlgActionMode::aPlacer ? tr("Placer un renvoi de folio")
                                                 : tr("Modifier un renvoi de folio")),
      host_(host), placed_(mode == TDlgActionMode::aPlacer ? nullptr : &reference), R(reference)
{
    setHelpTopic("Dlg126_PlacerRenvoiDeFolio");
    addStartPage();
    addArrivalPage();
    addFontPage();
    addRepetitionPage();
    addOptionPage();
    addPreviews();
    restoreChoices();
    AfficherTA();
    watchControls();
    refresh();
    if (isPlacing())
        revealControl(folioList_);
    // The zero delay puts the message off until the event loop runs, after construction is over.
    // Passing `this` as context drops the call if the dialog is destroyed first.
    QTimer::singleShot(0, this, [this] { warnOfEmptyComposition(); });
}

void TDlg126::addStartPage()
{
    const Form page = addPage(tr("Départ"), "go-first");
    page.heading(referenceFolioCaption(host_.document(), R.Folio)).named("LabelF1");
    const Form groups = page.row();
    controls(startSide).direction = groups.group(tr("Direction ( flèche vers...)"))
                                        .radios("direction1", {},
                                                {{TSens::haut, tr("Le haut"), "RBH1"},
                                                 {TSens::bas, tr("Le bas"), "RBB1"},
                                                 {TSens::droite, tr("La droite"), "RBD1"},
                                                 {TSens::gauche, tr("La gauche"), "RBG1"}})
                                        .set(R.R[startSide].Sens);

    const Form kind = groups.group(tr("Type"));
    standard_ = kind.radio("RBTypeStd", tr("Standard"));
    withDevices_ =
        kind.radio("RBTypeTAsC", tr("Tenant / Aboutissant ( sans cadre )")).set(R.IsTypeTA());
    addTexts(page, startSide);
}

void TDlg126::addArrivalPage()
{
    const Form page = addPage(tr("Arrivée"), "go-last");
    const Form groups = page.row();
    addArrivalFolios(groups.group(tr("Folio")));

    const Form right = groups.column();
    // The left and right captions are swapped compared with the start page, because the question
    // here is where the arrow comes from: choosing "La gauche" stores `TSens::droite`. Up and down
    // are not swapped. `paintSide()` makes the matching correction.
    controls(arrivalSide).direction = right.group(tr("Direction ( flèche depuis...)"))
                                          .radios("direction2", {},
                                                  {{TSens::haut, tr("Le haut"), "RBH2"},
                                                   {TSens::bas, tr("Le bas"), "RBB2"},
                                                   {TSens::droite, tr("La gauche"), "RBD2"},
                                                   {TSens::gauche, tr("La droite"), "RBG2"}})
                                          .set(R.R[arrivalSide].Sens);
    const Form position = right.group(tr("Position"));
    atTopLeft_ = position.check("CBPos", tr("En haut à gauche du folio"));
    // Disabling the group disables the check box in it, and `followUp()` ignores a disabled box,
    // so this position is never asked for when modifying.
    position.box().enabled(isPlacing());

    const Form kind = page.row(tr("Type"));
    kind_ = kind.label().named("LabType");
    kind.stretch();
    // Checks whichever of the two radio buttons is off. The change then takes the same path as a
    // click on the start page, through the handler set in `watchControls()`.
    kind.button("BitBtn6", tr("<==> Modifier"),
                [this] { (standard_->isChecked() ? withDevices_ : standard_)->setChecked(true); });
    addTexts(page, arrivalSide);
}

// Fills a combo box and a list with the same folios and keeps them on the same row. The row number
// serves as the folio number: `reference()` stores it in `Folio2` as it is.
void TDlg126::addArrivalFolios(const Form& group)
{
    const QStringList folios = folioTexts(host_.document());
    folioCombo_ = group.combo("CBox", {}, folios);
    folioCombo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    folioCombo_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    folioList_ = group.list("LBFolioDlg126", {}, folios).tip(tr("Liste des folios"));
    // Qt sends the tooltip events of a scrolling view to its viewport, so the filter has to be
    // installed there and not on the list.
    folioList_->viewport()->installEventFilter(this);

    // An arrival folio that is not valid becomes -1, which selects nothing; `validate()` then
    // refuses OK until a folio is chosen.
    const int folio = host_.document().FolioValide(R.Folio2) ? R.Folio2 : -1;
    folioCombo_->setCurrentIndex(folio);
    folioList_->setCurrentRow(folio);
    // Each control drives the other. This does not loop, since setting a row that is already
    // current emits no signal.
    connect(folioList_, &QListWidget::currentRowChanged, folioCombo_, &QComboBox::setCurrentIndex);
    connect(folioCombo_, &QComboBox::currentIndexChanged, this,
            [this](int row) { folioList_->setCurrentRow(row); });
}

// The device field and its box get no value here; `AfficherTA()` supplies both. The field obeys
// two rules: it needs the T/A type, and its automatic box must be off.
void TDlg126::addTexts(const Form& page, int side)
{
    const bool isStart = side == startSide;
    SideControls& own = controls(side);
    const Form texts = page.group(tr("Texte"), 2);
    own.automaticPosition = texts.check(isStart ? "CB1p" : "CB2P",
                                        tr("Texte automatique ( Position )"), R.R[side].IsAuto);
    own.position = texts.text(isStart ? "Edit1P" : "Edit2P", {}, {.value = R.R[side].Text});
    own.automaticDevice = isStart ? texts.check("CB1A", tr("Texte automatique ( Aboutissant )"))
                                  : texts.check("CB2T", tr("Texte automatique ( Tenant )"));
    own.device = texts.text(isStart ? "Edit1A" : "Edit2T", {});
    disableWhen(own.automaticPosition, own.position);
    disableWhen(own.automaticDevice, own.device);
    enableWhen(withDevices_, own.automaticDevice, own.device);
}

void TDlg126::addFontPage()
{
    // When the document's option makes the text follow the arrow, the font control does not offer
    // an orientation, and a reminder on the page tells the user why.
    const bool followsArrow = host_.document().Dive0.AffRenvoiF_Pol == 1;
    const Form page = addPage(tr("Police"), "font");
    font_ = page.font("SPPolice", {}, {.OrientationV = !followsArrow})
                .set(R.Police)
                .tip(tr("Roulette = Taille -/+"));
    font_->context.CouleurApercuEcran = host_.options().Couleur[ColorRole::background];
    font_->context.TexteIn = tr("Le folio Arrivée doit être sélectionné");
    fontForAll_ = page.check("CBPolice", tr("Appliquer à tous les renvois de folio"));
    if (followsArrow) {
        page.group(tr("Rappel"))
            .label(tr("L'option : Orientation du texte : Selon la flèche\r"
                      "(Menu Fichier / Préférences / Renvoi de folio )\rest active."),
                   Tone::muted)
            .named("LabPol1");
    }
}

void TDlg126::addRepetitionPage()
{
    const Form page = addPage(tr("Plusieurs"), "zv-wires");
    const Form group = page.group(tr("Placer plusieurs "));
    // Copies are laid across the arrow. A level start can be repeated on the wires below it, an
    // upright one on the wires to its right, so at most one of the two boxes is enabled.
    const bool upright = isUpright(R.R[startSide].Sens);
    repeatBelow_ = group.check("CBPlusV", tr("Sur les conducteurs situés dessous"))
                       .enabled(isPlacing() && !upright);
    repeatToTheRight_ = group.check("CBPlusH", tr("Sur les conducteurs situés à droite"))
                            .enabled(isPlacing() && upright);
    maxDistance_ =
        group.number("SNDMax", tr("Eloignés au maximum de"),
                     {.min = 4, .max = 200, .value = 50, .unit = "mm", .defaultValue = 50});
    // The page is hidden, not left out, because `refresh()` calls `followUp()` in both modes and
    // that reads the controls created here.
    if (!isPlacing())
        pages()->setPageVisible(page, false);
}

void TDlg126::addOptionPage()
{
    const Form page = addPage(tr("Option"), "configure");
    forbidOneFolio_ =
        page.check("CBMFolio", tr("Interdire le départ et l'arrivée sur un même folio"), true);
    const Form jump = page.row();
    goToArrival_ = jump.check("CBSaut", tr("Aller au folio Arrivée"), true);
    arrivalReminder_ = jump.label({}, Tone::muted).named("LabFA2");

    const Form closing = page.group(tr("A la fermeture"));
    // The order must match `ReferenceFollowUp::Choice`, since `followUp()` turns position + 1 into
    // a choice. The last button, checked by default, is at position 3 and gives 4,
    // `dragThenReferenceTool`.
    closingActions_ = {
        closing.radio("RBOp1", tr("Activer le mode \" Déplacer un objet \"")),
        closing.radio("RBOp2", tr("Rester en mode \" Placer un renvoi de folio \"")),
        closing.radio("RBOp3", tr("Placer l'arrivée + mode \" Déplacer un objet \"")),
        closing.radio("RBOp4", tr("Placer l'arrivée + mode \" Placer un renvoi de folio \""))
            .set(true)};
    enableIf([this] { return isPlacing() && goToArrival_->isChecked(); }, {goToArrival_},
             {closing});
}

void TDlg126::addPreviews()
{
    const Form row = form().row();
    for (const int side : {startSide, arrivalSide}) {
        const bool isStart = side == startSide;
        const Form column = row.column();
        const Form title = column.row();
        title.heading(isStart ? tr("Départ") : tr("Arrivée"));
        controls(side).folio = title.label({}, Tone::muted).named(isStart ? "LabFD" : "LabFA");
        // The painting callback keeps the side by value, since the loop variable is gone by the
        // time the box is painted.
        controls(side).picture = column.add(
            new TScrollBoxPaint([this, side](QPainter& painter) { paintSide(painter, side); }),
            isStart ? "ImD" : "ImA");
        controls(side).picture->Effacer(clSilver);
        controls(side).picture->setFixedHeight(130);
    }
    // Each button copies this lambda, because the local one ends with the method. The step stays
    // between 1 and 20, so the scale can reach neither zero nor a negative value, by which
    // `paintSide()` could not divide.
    const auto zoomBy = [this](int steps) {
        scaleStep_ = std::clamp(scaleStep_ + steps, 1, largestReferenceScale);
        refresh();
    };
    const Form buttons = row.column();
    buttons.label();
    buttons.iconButton("BtnZp", "zoom-in", tr("Zoom +"), [=] { zoomBy(1); });
    buttons.iconButton("BtnZm", "zoom-out", tr("Zoom -"), [=] { zoomBy(-1); });

    oneFolioWarning_ = form()
                           .banner(tr("Le départ et l'arrivée sur un même folio sont interdits"))
                           .named("PanInfo");
    repetitionNotice_ = form().banner(tr("Placer plusieurs ")).named("PanInfoPl");
}

// Shared by `restoreChoices()` and `saveState()`, so that what is saved is what is restored. When
// modifying, only the one-folio rule is kept: the type must come from the reference being changed,
// and the other choices only concern placing.
std::vector<QWidget*> TDlg126::rememberedControls() const
{
    if (!isPlacing())
        return {forbidOneFolio_};
    std::vector<QWidget*> kept = {forbidOneFolio_, goToArrival_, repeatBelow_, repeatToTheRight_,
                                  maxDistance_,    standard_,    withDevices_};
    kept.insert(kept.end(), closingActions_.begin(), closingActions_.end());
    return kept;
}

void TDlg126::restoreChoices()
{
    rememberState({.controls = false, .onlyOnOk = true});
    const DialogState kept = state();
    for (QWidget* control : rememberedControls())
        kept.RestaurerEtatControles(control);
    if (!isPlacing())
        return;
    // The order counts. `changeKind()` takes the font from the control into `R` and afterwards
    // reloads the control from `R`, so the default has to be set before it and the remembered font
    // after it. With no remembered font, the one left by `changeKind()` stays.
    font_->setPolice(PoliceParDefaut());
    changeKind();
    font_->setPolice(kept.LirePoliceOuDefaut(font_->Police()));
}

void TDlg126::saveState(DialogState& state)
{
    for (QWidget* control : rememberedControls())
        state.SauverEtatControles(control);
    // When modifying, the font belongs to the reference being changed and must not become the next
    // default for placing.
    if (isPlacing()) {
        TPolice font = font_->Police();
        CompleterPolice(font);
        state.EcrirePoliceCle(font);
    }
}

void TDlg126::watchControls()
{
    // `changeKind()` has to come first, because the warning looks at the type held in `R`, not at
    // the radio button.
    Control(withDevices_).onChange([this] {
        changeKind();
        warnOfEmptyComposition();
    });
    for (const int side : {startSide, arrivalSide}) {
        // `clicked` is emitted for the user's actions only, whereas `toggled` would also react to
        // the `setChecked()` in `AfficherTA()` and search again. Unticking the box leaves the
        // current text in place as a starting point for typing.
        connect(controls(side).automaticDevice, &QCheckBox::clicked, this, [this](bool automatic) {
            if (!automatic)
                return;
            // Brings the newly ticked box into `R` before the search works on it; `AfficherTA()`
            // then shows the outcome.
            R = reference();
            attempt([this] { searchDevices(); });
            AfficherTA();
        });
    }
    onAnyChange(this, [this] { refresh(); });
}

// Brings the type in `R` into line with the radio buttons. `reference()` goes by the type in `R`,
// so a switch has no effect on the result until this has run. Going to T/A searches for the
// devices; going back to standard clears the device data of both sides.
void TDlg126::changeKind()
{
    const ColorTable& colours = host_.options().Couleur;
    R = reference();
    if (withDevices_->isChecked()) {
        R.ForcerTypeEnTA(colours[ColorRole::deviceReference]);
        searchDevices();
    } else {
        R.ForcerTypeEnStd(colours[ColorRole::folioReference]);
        R.R[startSide].TA = R.R[arrivalSide].TA = {};
    }
    // The control has to be reloaded from `R`, because the next `reference()` copies the control's
    // font over the one in `R`.
    font_->setPolice(R.Police);
    AfficherTA();
}

void TDlg126::searchDevices()
{
    const TSchema& schema = host_.document();
    ChercherReseau_TenantAboutissant(schema, NetSearch(schema, host_.options().LiaisonParNumero),
                                     R);
}

void TDlg126::warnOfEmptyComposition() const
{
    if (R.IsTypeTA() && host_.document().Dive0.AffRenvoiF_TA == TSetAffPosition()) {
        AfficherMessage(tr("Attention, la composition du texte des renvois de folio\r"
                           "de type T/A est vide: Le texte T/A est donc non visible.\r\r"
                           "Menu Fichier / Préférence : Onglet Renvoi de folio : Texte type T/A\r"
                           "pour définir cette composition."));
    }
}

void TDlg126::AfficherTA()
{
    for (const int side : {startSide, arrivalSide}) {
        controls(side).automaticDevice->setChecked(R.R[side].TA.Text.IsAuto);
        controls(side).device->setText(R.R[side].TA.Text.Valeur);
    }
}

void TDlg126::refresh()
{
    const TSchema& schema = host_.document();
    const TRenvoiFolio entered = reference();
    for (const int side : {startSide, arrivalSide}) {
        const SideControls& own = controls(side);
        // Setting the text moves the cursor to the end, so it is done only when the text differs;
        // otherwise typing in the middle of the field would be disturbed at each key.
        if (own.position->text() != entered.R[side].Text)
            own.position->setText(entered.R[side].Text);
        own.folio->setText(referenceFolioCaption(schema, entered.folioOf(side)));
        own.picture->update();
    }
    // Reuses the caption that the loop has just set for the arrival side, so it must follow the
    // loop.
    arrivalReminder_->setText("( " + controls(arrivalSide).folio->text() + " )");
    kind_->setText(TexteTypeRenvoiFolio(entered.TypeRF, true));
    oneFolioWarning_->setVisible(isWronglyOnOneFolio());
    repetitionNotice_->setVisible(followUp().repeatBelow || followUp().repeatToTheRight);
}

// The start folio is fixed and comes from `R`; only the arrival can be chosen. Both the banner and
// `validate()` rely on this test.
bool TDlg126::isWronglyOnOneFolio() const
{
    return forbidOneFolio_->isChecked() && folioList_->currentRow() == R.Folio;
}

void TDlg126::paintSide(QPainter& painter, int side) const
{
    TRenvoiFolio shown = reference();
    // The painted folio is 0. For the arrival side, `Folio` becomes 1 and `Folio2` becomes 0,
    // which leaves the start out of the picture.
    shown.Folio = side == startSide ? 0 : 1; // Only one side is on the folio painted.
    shown.Folio2 = 1 - shown.Folio;
    T1RenvoiFolio& end = shown.R[side];
    end.Pos = {};

    // A level arrival stores the way that the current goes, not the side of its dart.
    const bool mirrored = side == arrivalSide && !isUpright(end.Sens);
    const QPointF outward = unitToward(end.Sens) * (mirrored ? -1 : 1);
    const QRectF area = controls(side).picture->area();
    // Sets the reference a quarter of the box behind the centre, leaving room for its arrow and
    // text. In a box 200 wide, a start towards the right gives `back` = (50, 0), so the reference
    // is drawn at x = 50.
    const QPointF back(outward.x() * area.width() / 4, outward.y() * area.height() / 4);
    const ViewTransform view{scaleStep_ / 100.0, area.center() - back};

    PaintOptions options = host_.previewOptions();
    options.document = &host_.document();
    options.folio = 0;
    const PaintContext context(painter, view, options);
    // The wire's far end, converted from pixels to drawing units. With `back.x()` = 50 and a scale
    // of 0.07, -50 / 0.07 rounds to -714, which is drawn 50 pixels left of the reference, at the
    // edge of the box.
    const QPoint edge = (-back / view.scale).toPoint();
    paintWireRun(context, {{edge.x(), edge.y()}, end.Pos}, {});
    paint(context, shown);
}

bool TDlg126::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == folioList_->viewport() && event->type() == QEvent::ToolTip) {
        // Over the blank area below the last folio the index is invalid and its row is -1, which
        // is passed on as such.
        const QModelIndex row = folioList_->indexAt(static_cast<QHelpEvent*>(event)->pos());
        return showFolioHint(*folioList_->viewport(), folioList_->visualRect(row), host_,
                             row.row());
    }
    return FormDialog::eventFilter(watched, event);
}

// Leaves `R` untouched. Device texts are read only for a T/A reference, and `Folio2` is -1 while
// no folio is selected. `PositionRenvoiFolio()` comes last because it works on the entered values;
// `refresh()` then shows the position texts that result.
TRenvoiFolio TDlg126::reference() const
{
    TRenvoiFolio entered = R;
    for (const int side : {startSide, arrivalSide}) {
        const SideControls& own = controls(side);
        T1RenvoiFolio& end = entered.R[side];
        end.IsAuto = own.automaticPosition->isChecked();
        end.Text = own.position->text();
        end.Sens = own.direction.value<TSens>();
        if (entered.IsTypeTA())
            end.TA.Text = {own.device->text(), own.automaticDevice->isChecked()};
    }
    entered.Folio2 = folioList_->currentRow();
    entered.Police = font_->Police();
    PositionRenvoiFolio(host_.document(), entered, host_.document().Dive0.AffRenvoiF_Std);
    return entered;
}

ReferenceFollowUp TDlg126::followUp() const
{
    // A remembered tick can be restored on a box that is disabled for this reference, so a tick
    // alone does not count as a request.
    const auto isAsked = [](const QCheckBox* box) { return box->isChecked() && box->isEnabled(); };
    const auto action = std::ranges::find_if(closingActions_, isOn) - closingActions_.begin();
    return {.Choix = goToArrival_->isChecked() ? ReferenceFollowUp::Choice(action + 1)
                                               : ReferenceFollowUp::stay,
            .goToArrival = goToArrival_->isChecked(),
            .arrivalAtTopLeft = isAsked(atTopLeft_),
            .repeatToTheRight = isAsked(repeatToTheRight_),
            .repeatBelow = isAsked(repeatBelow_),
            .maxDistance = maxDistance_->ValeurI()};
}

void TDlg126::applyToOthers(TSchema& schema) const
{
    if (!fontForAll_->isChecked())
        return;
    for (TRenvoiFolio& other : schema.ListR)
        other.Police = font_->Police();
}

// The missing selection is tested first so that the user gets the message that fits; the one-folio
// test only compares row numbers.
bool TDlg126::validate()
{
    if (folioList_->currentRow() < 0)
        return refuse(tr("Le folio Arrivée doit être sélectionné."), folioList_);
    if (isWronglyOnOneFolio()) {
        return refuse(tr("Le départ et l'arrivée du renvoi de folio,\r"
                         "sur un même folio sont interdits.\r\r"
                         "( Voir onglet Option de ce dialogue )"),
                      folioList_);
    }
    return true;
}

void TDlg126::apply()
{
    if (isPlacing())
        return;
    // The reference and, if asked for, the fonts of the others are changed within the same edit,
    // so one commit covers them all.
    SchematicEdit edit(host_, windowTitle());
    edit.change(*placed_) = reference();
    applyToOthers(edit.document());
    edit.commitIfChanged();
}

} // namespace quimbel::zarvel
