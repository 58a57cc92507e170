// What the cable dialog shows of the cable, and what it reads back from its controls.

#include "core/editor/dialogs/drawing/object_preview.h"
#include "core/editor/dialogs/symbol/text_code_panel.h"
#include "core/editor/workbooks/cell_link_editing.h"
#include "core/model/cable/cable_cores.h"
#include "core/model/cable/cable_placement.h"
#include "core/model/cable/cable_products.h"
#include "core/model/product/spreadsheet_link.h"
#include "core/model/schematic/links/linked_cells.h"
#include "core/model/schematic/schematic_texts.h"
#include "core/model/wiring/wires/attached_wires.h"
#include "schematic_editor/dialogs/cable/cable_definition_dialog.h"
#include "schematic_editor/dialogs/cable/cable_products_page.h"
#include "schematic_editor/files/linked_workbook.h"

namespace quimbel::zarvel {

namespace {

// In the order of the radio buttons made by addTypes: the position of a button in types_ is the
// position of its type here, as with index 6 for tdc_AvecES. Change both lists together. The saved
// state also stores this position, so a reordering alters the meaning of states already kept.
constexpr std::array cableTypes{
    TTypeDefCable::tdc_simple,           TTypeDefCable::tdc_simple_rectangle,
    TTypeDefCable::tdc_blinde_Ellipse,   TTypeDefCable::tdc_blinde_Ellipse_Trait,
    TTypeDefCable::tdc_blinde_Rectangle, TTypeDefCable::tdc_blinde_Rectangle_Trait,
    TTypeDefCable::tdc_AvecES,
};

void showField(QComboBox* alignment, QCheckBox* visible, TSaisiePolice* font, const TChamp& field)
{
    Control(alignment).set(field.AlignH);
    visible->setChecked(field.Visible);
    font->setPolice(field.Police);
}

void readField(TChamp& field, QComboBox* alignment, QCheckBox* visible, TSaisiePolice* font)
{
    field.AlignH = Control(alignment).value(field.AlignH);
    field.Visible = visible->isChecked();
    field.Police = font->Police();
}

} // namespace

// Fills the controls from source_, not draft_. It runs while loading_ is still set, so the change
// handlers neither refresh nor tick boxes on the way.
void TDlg174::showCable()
{
    const TDefCable& cable = source_;
    designator_->setText(cable.Repere.Text);
    showField(designatorAlignment_, designatorVisible_, designatorFont_, cable.Repere);
    framed_->setChecked(cable.Cadre.Visible);
    autoSize_->setChecked(cable.Cadre.TailleAuto);
    frameWidth_->setHundredths(cable.Cadre.Taille.X);
    frameHeight_->setHundredths(cable.Cadre.Taille.Y);
    lineWidth_->setHundredths(cable.Trait.Width);
    Control(lineStyle_).set(int(cable.Trait.StyleL));
    lineColour_->setColor(cable.Trait.ColorT);
    for (std::size_t index = 0; index < cableTypes.size(); ++index)
        types_[index]->setChecked(cable.TypeDefCable == cableTypes[index]);
    (cable.Extremite == TExtremiteDefCable::ta_Tenant ? tenant_ : aboutissant_)->setChecked(true);
    notation_->setText(cable.Brin.Notation);
    showFields();
    showDimensions();
    coreFont_->setPolice(cable.Brin.Police);
    coresVisible_->setChecked(cable.Brin.Visible);
    coreTextsOutside_->setChecked(cable.Brin.Option_TexteSurEllipse);
    // The option forces the cut: the box is ticked and locked, yet writeControls still reads it.
    // restoreDrawnState relies on the disabled box to leave it out.
    if (host().options().DefCable.CouperAuDernierBrin) {
        cutAtLastCore_->setChecked(true);
        cutAtLastCore_->setEnabled(false);
    }
}

void TDlg174::showFields()
{
    // The controls count from 0 and Champ from 1: fields_[0] shows Champ[1].
    for (int index = 0; index < TDefCable::fieldCount; ++index) {
        const TChamp& field = source_.Champ[index + 1];
        fields_[index].text->setCurrentText(field.Text);
        showField(fields_[index].alignment, fields_[index].visible, fields_[index].font, field);
    }
}

void TDlg174::showDimensions()
{
    const TCableDimension& fan = source_.Dimension;
    dimensionCount_->setValeurI(fan.NbBrin);
    dimensions_[0]->setHundredths(fan.A);
    dimensions_[1]->setHundredths(fan.B);
    dimensions_[2]->setHundredths(fan.C);
    dimensions_[3]->setHundredths(fan.D);
    length_->setHundredths(source_.Longueur());
    // The choice of sides depends on the cable's direction, so the list is rebuilt from empty. If
    // neither direction applies it can stay empty, which writeShape allows for.
    cablePosition_->clear();
    if (source_.IsHorizontal()) {
        cablePosition_->addItem(tr("Haut"), int(TSens::haut));
        cablePosition_->addItem(tr("Bas"), int(TSens::bas));
    } else if (source_.IsVertical()) {
        cablePosition_->addItem(tr("Droite"), int(TSens::droite));
        cablePosition_->addItem(tr("Gauche"), int(TSens::gauche));
    }
    if (source_.HoriVerti()) {
        cablePosition_->addItem(tr("Centré"), int(TSens::centre));
        // findData gives -1 for a side that the list doesn't offer; max turns that into the first
        // entry.
        cablePosition_->setCurrentIndex(std::max(0, cablePosition_->findData(int(fan.PosCable))));
    }
}

// Overwrites what showCable has set, so it must run after it; the side list in particular has to
// be filled before a side can be restored. The designator, the notation, the field texts and the
// length are not in the list and keep the cable's values.
void TDlg174::restoreDrawnState()
{
    // A new cable takes the looks that the user gave the last one.
    const DialogState kept = state();
    if (!kept.exists())
        return;
    // When this option is off, the fields' visibility stays as showCable set it from the cable.
    const bool keepVisibility = host().options().DefCable.MemoriserVisibiliteChamp;
    QWidgetList controls{designatorFont_, designatorAlignment_, designatorVisible_, framed_,
                         tenant_,         aboutissant_,         lineWidth_,         lineStyle_,
                         lineColour_,     frameWidth_,          frameHeight_,       autoSize_,
                         coreFont_,       coresVisible_,        coreTextsOutside_,  cablePosition_};
    for (const FieldControls& field : fields_) {
        controls << field.font << field.alignment;
        if (keepVisibility)
            controls << field.visible;
    }
    for (TSaisieNombre* dimension : dimensions_)
        controls << dimension;
    controls << dimensionCount_;
    if (cutAtLastCore_->isEnabled())
        controls << cutAtLastCore_;
    for (QWidget* control : controls)
        kept.RestaurerEtatControles(control);
    // Counted from 1, so 7 is the last type. A number out of range leaves the button that
    // showCable checked.
    const int type = kept.LireEntier("RBT1", 1);
    if (type >= 1 && type <= int(types_.size()))
        types_[type - 1]->setChecked(true);
}

void TDlg174::saveState(DialogState& kept)
{
    FormDialog::saveState(kept);
    // The looks of an existing cable must not become those of the next new one.
    if (mode_ == TDlgActionMode::aModifier)
        return;
    kept.SauverEtatControles(this);
    // Stored by position plus one, as restoreDrawnState expects. With a reserved type no button is
    // checked, and the entry is not written.
    const auto checked = std::ranges::find_if(types_, &QRadioButton::isChecked);
    if (checked != types_.end())
        kept.EcrireEntier("RBT1", int(checked - types_.begin()) + 1);
}

// Besides greying out controls this decides what is read: writeShape takes the length only while
// its box is enabled. Length is open when placing a cable or with the type tdc_AvecES; the core
// count, A, B, C and the side need both.
void TDlg174::showAvailableControls()
{
    const bool withFan = chosenType() == TTypeDefCable::tdc_AvecES;
    const bool placing = mode_ == TDlgActionMode::aEditerEtPoser;
    dimensions_[3]->setEnabled(withFan);
    length_->setEnabled(placing || withFan);
    const bool fanFree = placing && withFan;
    for (QWidget* control :
         {static_cast<QWidget*>(dimensionCount_), static_cast<QWidget*>(dimensions_[0]),
          static_cast<QWidget*>(dimensions_[1]), static_cast<QWidget*>(dimensions_[2]),
          static_cast<QWidget*>(cablePosition_)})
        control->setEnabled(fanFree);

    const bool boxed = withFan || chosenType() == TTypeDefCable::tdc_simple_rectangle;
    framed_->setText(boxed ? tr("Positionner au centre") : tr("Encadrer"));
    const bool framed = framed_->isEnabled() && framed_->isChecked();
    designatorAlignment_->setEnabled(!framed);
    designatorVisible_->setEnabled(!framed);
    // A framed designator is centred and visible, so both values are forced as well as locked.
    // Disabling the boxes alone would leave older values for readField to pick up.
    if (framed) {
        Control(designatorAlignment_).set(alignCentre);
        designatorVisible_->setChecked(true);
    }
    autoSize_->setEnabled(framed);
    frameSpread_.toDesignator->setEnabled(framed);
    frameSpread_.toAll->setEnabled(framed);
    // A size can be typed only when the frame is on and is not computed from the text.
    frameWidth_->setEnabled(framed && !autoSize_->isChecked());
    frameHeight_->setEnabled(framed && !autoSize_->isChecked());
}

// Brings the draft and everything derived from it up to date after a change. Availability comes
// first because entered() depends on it; the draft comes before the checks because the core count,
// the first product and the preview are taken from it.
void TDlg174::refresh()
{
    if (loading_)
        return;
    showAvailableControls();
    draft_ = entered();
    showNotationCheck();
    showOtherCables();
    const TNewProduitData* first = draft_.LPd.empty() ? nullptr : &draft_.LPd.front();
    // Shown once product 1 has both a class and a code; the null test covers a cable without
    // products.
    firstProduct_->setVisible(first && !first->ClasseVide() && !first->CodeVide());
    firstProduct_->setText(tr("Produit 1: ") + TexteProduitData(draft_, 3, 0));
    preview_->refresh();
}

// A cable being placed gets its cores from the notation, so no number is imposed. Otherwise the
// cores exist already and the notation has to fit their number.
std::optional<int> TDlg174::fixedCoreCount() const
{
    if (mode_ == TDlgActionMode::aEditerEtPoser)
        return std::nullopt;
    return int(source_.LBrinC.size());
}

NotationCheck TDlg174::notationCheck() const
{
    return VerifierNotation(notation_->text(), fixedCoreCount(), verifyNotation_->isChecked());
}

void TDlg174::showNotationCheck()
{
    const NotationCheck check = notationCheck();
    notationStatus_->setText(check.status());
    notationStatus_->setStyleSheet(check.usable() ? QString() : "color: #b00020");
    // The count comes from the draft, not from the text: when the notation of an existing cable is
    // unusable, it still shows the cores the cable really has.
    coreCount_->setText("[ " + QString::number(draft_.LBrinC.size()) + " ]");
}

// edited_ is handed over so that the cable doesn't count itself; it is null for a cable being
// placed.
int TDlg174::othersOfDesignator(const QString& designator) const
{
    return document().ListDCa.NombreRepere(designator, edited_);
}

void TDlg174::showOtherCables()
{
    const QString designator = designator_->text();
    const int others = othersOfDesignator(designator);
    otherCables_->clear();
    copyFields_->setVisible(others > 0);
    copyProducts_->setVisible(others > 0);
    const QString own = " ( " + tr("ce câble") + " )";
    if (others == 0) {
        otherCables_->addItems({tr("Pas d'autres câbles de même repère."), tr("Rappel: "),
                                designator + own + ": " + notation_->text()});
        return;
    }
    // This cable is added to the others: two others give a count of 3.
    otherCables_->addItem(tr("Nombre de câble %1: %2").arg(designator).arg(others + 1));
    otherCables_->addItem(own.trimmed() + ": " + notation_->text());
    for (const TDefCable& cable : document().ListDCa) {
        // The cable itself was listed just above with the notation being typed, so its stored
        // definition is skipped. For a new cable edited_ is null and skips nothing.
        if (&cable == edited_ || cable.Repere.Text != designator)
            continue;
        QString line = PositionObjet(document(), cable) + ": " + cable.Brin.Notation;
        if (!cable.LPd.empty())
            line += " [" + cable.LPd.front().Classe + "/" + cable.LPd.front().Code + "]";
        otherCables_->addItem(line);
    }
}

void TDlg174::showLinkOf(QWidget* box)
{
    // The boxes are connected before linkPanel_ is created and are filled by showCable, so their
    // early changes must stop here.
    if (loading_)
        return;
    // One function serves the line edit of the designator and the combo boxes of the fields;
    // another kind of widget gives an empty text.
    const auto* line = qobject_cast<QLineEdit*>(box);
    const auto* combo = qobject_cast<QComboBox*>(box);
    linkPanel_->analyse(line ? line->text() : combo ? combo->currentText() : QString(), nullptr);
}

TTypeDefCable TDlg174::chosenType() const
{
    const auto checked = std::ranges::find_if(types_, &QRadioButton::isChecked);
    // A reserved type checks no button, and stays.
    return checked == types_.end() ? source_.TypeDefCable
                                   : cableTypes[std::size_t(checked - types_.begin())];
}

// Used to size the automatic frame, which needs the text after TexteLienXLS rather than the raw
// entry.
QString TDlg174::shownDesignator(const QString& designator) const
{
    return TexteLienXLS(document(), designator, host().extension<LinkedWorkbook>().OExport());
}

// Starts from source_ each time, so what has no control is kept and repeated refreshes don't pile
// up changes. The products are the exception: they live in draft_, and without this copy each
// refresh would bring the original ones back.
TDefCable TDlg174::entered() const
{
    TDefCable cable = source_;
    cable.LPd = draft_.LPd;
    writeControls(cable);
    return cable;
}

// The order matters. Shape comes before the tests on TypeDefCable, which compare the chosen type
// with the original one. The cores are settled before they are positioned or cut, and the fields
// are written after the designator they may be placed under.
void TDlg174::writeControls(TDefCable& cable) const
{
    writeDesignator(cable);
    writeShape(cable);
    cable.Extremite =
        tenant_->isChecked() ? TExtremiteDefCable::ta_Tenant : TExtremiteDefCable::ta_Aboutissant;
    // When placing, the notation determines the cores, whatever its state. On an existing cable an
    // unusable notation is not applied, and the cores keep the names they had in source_.
    if (mode_ == TDlgActionMode::aEditerEtPoser) {
        cable.Brin.Notation = notation_->text();
        InitialiserSelonNotation(cable, true);
    } else if (notationCheck().usable()) {
        ModifierNotationBrin(cable, notation_->text());
    }
    if (cable.TypeDefCable != source_.TypeDefCable)
        InitPositionRepere(cable);
    // The simple rectangle has its cores positioned at each call, the other types only when the
    // type has changed.
    if (cable.TypeDefCable != source_.TypeDefCable ||
        cable.TypeDefCable == TTypeDefCable::tdc_simple_rectangle)
        InitPositionBrinCable(cable, false);
    writeFields(cable);

    cable.Brin.Police = coreFont_->Police();
    if (cutAtLastCore_->isChecked())
        CouperAuDernierBrin(cable);
    cable.Brin.Visible = coresVisible_->isChecked();
    cable.Brin.Option_TexteSurEllipse = coreTextsOutside_->isChecked();
}

void TDlg174::writeDesignator(TDefCable& cable) const
{
    cable.Repere.Text = designator_->text();
    readField(cable.Repere, designatorAlignment_, designatorVisible_, designatorFont_);
    cable.Cadre.Visible = framed_->isChecked();
    cable.Cadre.TailleAuto = cable.Cadre.Visible && autoSize_->isChecked();
    // These two cases give up the designator's present position; otherwise it stays where source_
    // has it.
    if (replaceDesignator_->isChecked() || mode_ == TDlgActionMode::aTracerEtModifier)
        InitPositionRepere(cable);
    cable.Trait.Width = lineWidth_->hundredths();
    cable.Trait.StyleL = TStyloStyle(Control(lineStyle_).value(0));
    cable.Trait.ColorT = lineColour_->Color();
    // The automatic size is computed from the text and font written above, so this must stay after
    // them. The boxes for width and height are ignored here, but are stored when the frame is
    // hidden or sized by hand.
    if (cable.Cadre.TailleAuto) {
        InitPositionRepere(cable);
        CalculerTailleCadreAuto(cable, shownDesignator(cable.Repere.Text));
    } else {
        cable.Cadre.Taille = {frameWidth_->hundredths(), frameHeight_->hundredths()};
    }
}

void TDlg174::writeShape(TDefCable& cable) const
{
    cable.TypeDefCable = chosenType();
    TCableDimension& fan = cable.Dimension;
    fan.NbBrin = dimensionCount_->ValeurI();
    fan.A = dimensions_[0]->hundredths();
    fan.B = dimensions_[1]->hundredths();
    fan.C = dimensions_[2]->hundredths();
    fan.D = dimensions_[3]->hundredths();
    // While the box is disabled the cable keeps its own length.
    if (length_->isEnabled())
        cable.ModifierLongueur(length_->hundredths());
    // The index is -1 when the list of sides is empty, and there would be no side to read.
    if (cable.HoriVerti() && cablePosition_->currentIndex() >= 0)
        fan.PosCable = TSens(cablePosition_->currentData().toInt());
}

void TDlg174::writeFields(TDefCable& cable) const
{
    for (int index = 0; index < TDefCable::fieldCount; ++index) {
        TChamp& field = cable.Champ[index + 1];
        field.Text = fields_[index].text->currentText();
        readField(field, fields_[index].alignment, fields_[index].visible, fields_[index].font);
    }
    // Runs after the loop because it depends on the texts just written, and may override a ticked
    // visibility box.
    cable.MasquerChampVide();
    // The three boxes are independent and are applied in this order: where two of them move the
    // same field, the later one decides.
    if (fieldPlacing_[0]->isChecked())
        InitPositionChamp(cable);
    if (fieldPlacing_[1]->isChecked())
        PlacerChampSousChamp1(cable, false);
    if (fieldPlacing_[2]->isChecked())
        PlacerChampSousRepere(cable, false);
}

// Changes source_ itself, since entered() would otherwise rebuild the draft with the old cores.
// The old cores are cleared before new ones are added for the wires found. The notation box then
// takes the new text, so that the check compares it with the new core count. The wires are kept
// for the preview too.
void TDlg174::repositionCores()
{
    wires_ = ChercherFilSurDefCable(document().ListF, source_);
    source_.LBrinC.clear();
    AjouterBrin(source_, wires_);
    notation_->setText(source_.Brin.Notation);
    refreshAll_ = true;
    refresh();
}

void TDlg174::editCellLinks()
{
    // The links are edited on a copy; when run returns false the dialog stays as it was.
    // Afterwards just the designator and the six field texts are taken back, through their boxes.
    TDefCable linked = entered();
    if (!host().extension<CellLinkEditing>().run(
            this, {.DefC = {&linked, document().ListDCa.indexOf(edited_)}}, linkEdits_))
        return;
    designator_->setText(linked.Repere.Text);
    for (int index = 0; index < TDefCable::fieldCount; ++index)
        fields_[index].text->setCurrentText(linked.Champ[index + 1].Text);
    refreshAll_ = true;
}

void TDlg174::expandLinks(bool rightward, bool sixFields)
{
    const QString first = fields_[0].text->currentText();
    const auto links = DevelopperLienXLSChamps(first, rightward, !rightward);
    if (!links) {
        AfficherMessage(first + ": " + tr("Ce nom n'est pas un lien XLS valide"));
        return;
    }
    // Field 1 is the source and is not rewritten. The captions count it, so "4 champs" fills 3
    // more and "6 champs" fills 5. A shorter list of links fills fewer.
    const int filled = sixFields ? TDefCable::fieldCount - 1 : 3;
    for (int index = 0; index < filled && index < links->size(); ++index)
        fields_[index + 1].text->setCurrentText(links->at(index));
}

} // namespace quimbel::zarvel
