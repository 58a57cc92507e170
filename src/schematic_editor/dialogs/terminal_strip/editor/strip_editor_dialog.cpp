/*
 * Loads a terminal strip into the dialog's controls, reads them back as one set of wanted
 * parameters, then checks and applies it. The constructor builds the pages before loading, because
 * loading writes into controls that the pages create. On OK, validate starts the journal, records
 * the choices and may refuse; apply then continues that same journal and closes it. Both obtain
 * the wanted values from LireParametres, which falls back on the strip itself for whatever the
 * controls do not show.
 */
#include "schematic_editor/dialogs/terminal_strip/editor/strip_editor_dialog.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/model/schematic/schematic.h"
#include "core/model/terminal_strip/editor/strip_journal.h"
#include "core/model/terminal_strip/report/level_attachments.h"
#include "core/widgets/grid/grid.h"
#include "core/widgets/journal/choice_report.h"

namespace quimbel::zarvel {

namespace {

// The strip stores its lengths in hundredths of the millimetres that the fields show: 12 in a
// field is 1200 in the strip. Loading divides by this and LireParametres multiplies.
constexpr int hundredths = 100;

// Builds the journal heading, for example "Modifier un bornier [Paramètre/Dimension/Aspect]".
QString operationTitle(const QString& caption, const QString& tabs)
{
    return caption + " [" + tabs + "]";
}

} // namespace

// The two line styles are copied from the strip in the initialiser list because addAspectPage
// hands them to its line buttons, before ChargerBornier runs.
TDlg140::TDlg140(SchematicHost& host, const TBornier& strip, bool advancedFirst)
    : SchematicDialog(host, "Dlg140", tr("Modifier un bornier")), B(strip),
      records_(levelAttachments(host.document(), strip)), headerLine_(strip.Dim.EnTete.Trait),
      terminalLine_(strip.Dim.Borne.Trait)
{
    setWindowTitle(windowTitle() + ": " + strip.name());
    setHelpTopic("Dlg140_ModifierBornier");
    // The order of these calls sets the page indices: validate and JournalChoixParametre take
    // pages 0, 1 and 2 to be the three tabs that OK applies.
    addParameterPage();
    addDimensionPage();
    addAspectPage();
    addAdvancedPage();
    showJournal_ = form().check("CBJournal", tr("Afficher le Journal"), true);
    showJournal_->setToolTip(tr("Afficher le journal à la fin"));
    ChargerBornier();
    rememberState({.controls = true, .placement = true});
    ActualiserAvance();
    if (advancedFirst)
        pages()->setCurrentPage(advancedPage_);
}

// Counterpart of LireParametres: a control loaded here is read back there, so the two have to
// change together. It needs the pages built, as the control pointers are null until then.
void TDlg140::ChargerBornier()
{
    name_->setText(B.name());
    (B.OrientHV == TOrientationHV::Hori ? horizontal_ : vertical_)->setChecked(true);
    fillGrid();

    headerH1_->setValeurI(B.Dim.EnTete.h1 / hundredths);
    headerH2_->setValeurI(B.Dim.EnTete.h2 / hundredths);
    headerV1_->setValeurI(B.Dim.EnTete.v1 / hundredths);
    headerV2_->setValeurI(B.Dim.EnTete.v2 / hundredths);
    terminalH1_->setValeurI(B.Dim.Borne.h1 / hundredths);
    terminalV1_->setValeurI(B.Dim.Borne.v1 / hundredths);
    splitAllowed_->setChecked(!B.IsFractionnerAucun());
    // Index 1 limits by levels and index 0 by terminals; LireParametres decodes the same two
    // indices.
    splitLimit_->setCurrentIndex(B.IsFractionnerMaxEtage() ? 1 : 0);
    splitCount_->setValeurI(B.Dim.Fractionner.NbBorne);
    splitSpacing_->setValeurI(B.Dim.Fractionner.EntreAxe / hundredths);

    const StripLooks looks = looksOf(B);
    showNumbers_->setChecked(looks.showNumbers);
    showPositions_->setChecked(looks.showPositions);
    nameFont_->setPolice(looks.nameFont);
    numberFont_->setPolice(looks.numberFont);
    positionFont_->setPolice(looks.positionFont);
    // The boxes show the strip's own format, so that an OK without change keeps it.
    const PositionFormatBoxes boxes = AfficherFormatRefCroise(B.Dim.Position.Format);
    // This order is also that of the captions in addAspectPage and of the arguments given to
    // CoderFormatRefCroise. Moving one entry alone would tie a box to the wrong part of the
    // position.
    const std::array<bool, 5> ticks{boxes.Feuille, boxes.PosH, boxes.PosV, boxes.Parenthese,
                                    boxes.Compact};
    for (std::size_t index = 0; index < ticks.size(); ++index)
        formatBoxes_[index]->setChecked(ticks[index]);
    screwsVisible_->setChecked(B.IsVisVisible());
    roundedFrame_->setChecked(B.Option.FormeDst == TDessinSansTexte::dst_recA);
    // Called directly because a strip with all five parts off changes no box, and a Qt check box
    // signals only a change of state.
    refreshFormatSample();
}

// Starts from the strip's present parameters and overwrites what the first three tabs show, so
// anything without a control keeps its value. It changes nothing, which lets validate and apply
// each call it.
StripParameters TDlg140::LireParametres() const
{
    StripParameters wanted = parametersOf(B);
    wanted.name = name_->text();
    wanted.renameSymbols = renameSymbols_->isChecked();
    wanted.orientation = horizontal_->isChecked() ? TOrientationHV::Hori : TOrientationHV::Verti;

    TDimBornier& dim = wanted.dim;
    dim.EnTete.h1 = headerH1_->ValeurI() * hundredths;
    dim.EnTete.h2 = headerH2_->ValeurI() * hundredths;
    dim.EnTete.v1 = headerV1_->ValeurI() * hundredths;
    dim.EnTete.v2 = headerV2_->ValeurI() * hundredths;
    dim.Borne.h1 = terminalH1_->ValeurI() * hundredths;
    dim.Borne.v1 = terminalV1_->ValeurI() * hundredths;
    dim.EnTete.Trait = headerLine_;
    dim.Borne.Trait = terminalLine_;
    // Mode is a set of flags: a ticked box with the second limit gives mfBloc | mfMaxEtage, an
    // unticked one gives mfAucun alone.
    dim.Fractionner.Mode = splitAllowed_->isChecked() ? mfBloc : mfAucun;
    if (splitAllowed_->isChecked()) {
        dim.Fractionner.Mode |= splitLimit_->currentIndex() == 0 ? mfMaxBorne : mfMaxEtage;
        dim.Fractionner.NbBloc = 0;
        dim.Fractionner.NbFolio = 1;
        // Unsplit, the strip keeps its own limits, which the fields may not be able to show.
        dim.Fractionner.NbBorne = splitCount_->ValeurI();
        dim.Fractionner.EntreAxe = splitSpacing_->ValeurI() * hundredths;
    }
    // These two fonts are also written to wanted.looks below, from the same controls, so both
    // places agree.
    dim.Borne.Defaut.Police = numberFont_->Police();
    dim.Position.Defaut.Police = positionFont_->Police();
    // The parts that the five boxes do not show stay as the strip has them.
    const int shown = CoderFormatRefCroise({true, true, true, true, true}).bits;
    const int chosen =
        CoderFormatRefCroise({formatBoxes_[0]->isChecked(), formatBoxes_[1]->isChecked(),
                              formatBoxes_[2]->isChecked(), formatBoxes_[3]->isChecked(),
                              formatBoxes_[4]->isChecked()})
            .bits;
    // With sample values, if shown is 0x1F, the strip has 0x25 and chosen is 0x03, the mask leaves
    // 0x20 and the result is 0x23.
    dim.Position.Format = TSetAffPosition::fromBits((B.Dim.Position.Format.bits & ~shown) | chosen);

    // Only the screws' bit is the box's: the other flags of the strip stay as they are.
    wanted.option.Flag =
        screwsVisible_->isChecked() ? B.Option.Flag | fbVisVisible : B.Option.Flag & ~fbVisVisible;
    // ModifierBornier opens this dialog only for pbFR strips, so this keeps the value they already
    // have.
    wanted.option.Pays = TPaysBornier::pbFR;
    wanted.option.FormeDst =
        roundedFrame_->isChecked() ? TDessinSansTexte::dst_recA : TDessinSansTexte::dst_rect;

    wanted.looks = {nameFont_->Police(), showNumbers_->isChecked(), numberFont_->Police(),
                    showPositions_->isChecked(), positionFont_->Police()};
    // The rows below are copied in either case; this flag records whether a cell changed since
    // fillGrid or the positions were cleared.
    wanted.rowsTyped = Must_Generer;
    wanted.recomputePositions = recomputePositions_->isChecked();
    // Relies on grid row N describing the same level as wanted.rows[N]. Columns 3 to 6 are the
    // "Nouveau" group; 0 to 2 only show the current state.
    for (int row = 0; row < int(wanted.rows.size()); ++row) {
        LevelRow& level = wanted.rows[row];
        level.number = grid_->text(row, 3);
        level.level = grid_->text(row, 4);
        level.drawing = grid_->text(row, 5);
        level.position = grid_->text(row, 6);
    }
    return wanted;
}

// Line styles come from the members and fonts from their controls, listed after the three pages
// under the captions of what they style. The lines belong between DebutListeChoix and
// FinListeChoix.
void TDlg140::JournalChoixParametre()
{
    DebutListeChoix();
    JournalChoixDialogue(pages()->widget(0), pages()->title(0), ChoiceLine::page);
    JournalChoixDialogue(pages()->widget(1), pages()->title(1), ChoiceLine::page);
    JournalChoixDialogue(pages()->widget(2), pages()->title(2), ChoiceLine::page);
    JournalChoixTrait(tr("Entête"), headerLine_);
    JournalChoixTrait(tr("Borne (Numéro)"), terminalLine_);
    JournalChoixPoliceLibelle(tr("Entête"), nameFont_->Police());
    JournalChoixPoliceLibelle(tr("Borne (Numéro)"), numberFont_->Police());
    JournalChoixPoliceLibelle(tr("Borne (Position)"), positionFont_->Police());
    FinListeChoix(true);
}

bool TDlg140::validate()
{
    // Tested before the journal is erased, so this refusal leaves the previous journal intact.
    // With no operation chosen, OK works from this tab too and applies the other three.
    if (pages()->currentPage() == advancedPage_ && chosenOperation()) {
        AfficherMessage(tr("Pour réaliser une opération de l'onglet Avancé,\r"
                           "il faut utiliser le bouton de l'onglet Avancé\r"
                           "et non pas le bouton OK."),
                        MessageKind::Information);
        return false;
    }
    journal().EffacerTout();
    journal().SetEnTete(
        TSoft::ZV, document().FileName,
        operationTitle(tr("Modifier un bornier"),
                       pages()->title(0) + "/" + pages()->title(1) + "/" + pages()->title(2)));
    JournalChoixParametre();
    JournalDebutOperation(tr("Modifier un bornier"));

    const StripParameters wanted = LireParametres();
    // The split is checked before anything is renamed, so that a refusal changes nothing.
    if (const SplitCheck split = checkParameters(B, wanted); !split) {
        JournalErreurFatale(true, {split.refusal});
        JournalBilan();
        // A refusal passes true whatever "Afficher le Journal" says; only apply follows that box.
        journal().Terminer(true);
        AfficherMessage(split.refusal);
        return false;
    }
    // A new name without renaming the symbols needs no confirmation, and a ticked box with an
    // unchanged name asks nothing either.
    if (isRenamed(B, wanted) && wanted.renameSymbols) {
        const QString question =
            tr("Le nom du bornier va changer: ") + "\r" + tr("Ancien nom: ") + B.name() + "\r" +
            tr("Nouveau nom: ") + wanted.name + "\r\r" +
            tr("Renommer également les symboles bornes") + "\r" + tr("présents sur le schéma") +
            " ?" + "\r\r" + "( " + tr("Utiliser le bouton ") + "\"" +
            tr("Lister les symboles bornes") + "\"" + tr(" pour") + "\r" +
            tr("obtenir la liste détaillée des symboles bornes de ce bornier") + " )" + "\r\r" +
            tr("Poursuivre  ?");
        if (!confirm(question)) {
            // The journal is already open here, so giving up has to be noted and the journal
            // closed before leaving.
            journal().LigneVide();
            journal().Texte(tr("Abandon par l'utilisateur"), clRed, fsBold);
            journal().TerminerFin(false);
            return false;
        }
    }
    return true;
}

void TDlg140::apply(DocumentEdit& edit)
{
    // Read before the edit starts, since LireParametres takes its base values from B.
    const StripParameters wanted = LireParametres();
    TSchema& schematic = edit.document();
    TBornier& strip = edit.change(B);
    // Both journal entries print the same strip object, so this one must come before
    // applyStripParameters to show the old state.
    JournalBornier(schematic, strip, tr("Avant modification"));
    applyStripParameters(schematic, strip, wanted);
    JournalBornier(schematic, strip, tr("Après modification"));
    JournalBilan();
    journal().Terminer(showJournal_->isChecked());
}

} // namespace quimbel::zarvel
