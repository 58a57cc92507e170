/*
 * Edits paper, orientation, margins and frame model through FolioAct, a private copy of the
 * visible folio. Any change on the pages leads to showPage(), which has readControls() bring
 * FolioAct up to date and then paints it through SchApercuDirect, an excerpt used only for the
 * side preview. Choosing a format or an orientation also rewrites the width and height fields. On
 * OK, validate() reads the controls once more, and apply() gives FolioAct to the chosen folios,
 * each of which keeps its own name and number.
 */
#include "core/editor/dialogs/folio/page/page_setup_dialog.h"

#include "core/editor/dialogs/folio/page/frame_marks_dialog.h"
#include "core/editor/dialogs/folio/page/page_pictures.h"
#include "core/editor/dialogs/folio/page/printer_fit.h"
#include "core/editor/dialogs/preview/document_excerpt.h"
#include "core/editor/dialogs/preview/result_preview_dialog.h"
#include "core/editor/panels/folio_preview_panel.h"
#include "core/editor/panels/folio_scope.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/program/program_profile.h"
#include "core/foundation/text/number_text.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/folios/folio_management.h"
#include "core/model/document/position_text.h"
#include "core/widgets/printer/printer.h"

namespace quimbel {
namespace {

// Page lengths are held in hundredths of a millimetre: 21000 is 210 mm.
constexpr int unitsPerMillimetre = 100;
// Top, bottom, right, left. The captions of the margin page and margins_ are matched to this array
// by index, so a change of order must be made in all of them.
constexpr std::array pageMarginMembers{&TPage::mH, &TPage::mB, &TPage::mD, &TPage::mG};

QString pageSetupTitle(const FolioDocument& document)
{
    const QString title = tr("Mise en page ( Folio visible: %1 )").arg(TexteFolioActif(document));
    return ImprimantePresente() ? title : title + tr(" ( Aucune imprimante connectée )");
}

QString frameModelText(int model)
{
    return tr("Modèle %1").arg(model);
}

QString pageSummary(const TFolio& folio)
{
    const QString text =
        TexteDimFormat(folio.DimFormat) + ' ' + TexteOrientationPage(folio.Orientation);
    if (folio.DimFormat != TDimFormat::ftPerso)
        return text;
    return text + tr(" ( %1 x %2 mm )")
                      .arg(millimetreText(folio.DimPage.X), millimetreText(folio.DimPage.Y));
}

constexpr QSize previewSize(200, 150);
/// "/ 2" and "x 2" need less than a standard button.
constexpr int stepButtonWidth = 44;

} // namespace

// The default value of hasOwnFrame_ reads FolioAct, so FolioAct must stay declared before it. The
// order of the pages matters too: the margin page asks isLandscape(), which needs the orientation
// buttons to exist.
TDlg104ZV::TDlg104ZV(EditorHost& host)
    : Dialog(host, "Dlg104ZV", pageSetupTitle(host.document())),
      FolioAct(document().folio(host.activeFolio())), SchApercuDirect(visibleFolioExcerpt(host))
{
    setHelpTopic(programProfile().help.pageSetup);
    const Form columns = form().row();
    TJppPageControl* pages = columns.pageTree("JPP");
    addFormatPage(pages->page(tr("Format")));
    addOrientationPage(pages->page(tr("Orientation")));
    addMarginPage(pages->page(tr("Marges")));
    addModelPage(pages->page(tr("Modèle de cadre")));
    addFolioPage(pages->page(tr("Folio")));

    const Form side = columns.group(tr("Aperçu"));
    preview_ = side.add(
        new FolioPreview(host, {.caption = false, .minimumSize = previewSize, .givesWay = true}));
    summary_ = side.label().named("PanInfo");
    summary_->setAlignment(Qt::AlignCenter);
    addButton(
        "SpeedButton1", tr("Aperçu"), [this] { previewResult(); }, "document-preview")
        ->setToolTip(modificationPreviewTitle(document()));

    // Only this box is restored from the last use; the other controls start from the folio. It has
    // to be done before the first showPage(), which reads the box.
    state().RestaurerEtatControles(showMargins_);
    rememberState({.controls = false});
    showFormatSize();
    // Connected once the fields are filled, so that filling them does not redraw the preview. The
    // single call that follows needs each page, preview_ and summary_ to be in place.
    onAnyChange(pages, [this] { showPage(); });
    showPage();
}

void TDlg104ZV::addFormatPage(const Form& page)
{
    using enum TDimFormat;
    const Form group = page.group(tr("Format"));
    // The handler is attached after the first choice is set, because showFormatSize() uses width_,
    // height_ and orientation_, which are created later.
    format_ = group
                  .radios("Format", {},
                          {{ftA4, tr("A4 ( 210 x 297 mm )"), "RBA4"},
                           {ftA3, tr("A3 ( 297 x 420 mm )"), "RBA3"},
                           {ftA2, tr("A2 ( 420 x 594 mm )"), "RBA2"},
                           {ftA1, tr("A1 ( 594 x 840 mm )"), "RBA1"},
                           {ftA0, tr("A0 ( 840 x 1188 mm )"), "RBA0"},
                           {ftUSlettre, programProfile().wordings.letterFormat, "RBUSLet"},
                           {ftUSlegal, tr("Legal US ( 215.9 x 355.6 mm )"), "RBUSLeg"},
                           {ftUSExecutif, tr("Exécutif ( US 184.2 x 266.7 mm )"), "RBUSEx"},
                           {ftPerso, tr("Taille personnelle:"), "RBp"}})
                  .set(FolioAct.DimFormat)
                  .onChange([this] { showFormatSize(); });
    const Form size = group.indented();
    width_ = addSide(size, tr("Largeur"), 1, FolioAct.DimPage.X);
    height_ = addSide(size, tr("Hauteur"), 2, FolioAct.DimPage.Y);
    // The fields can be typed in for a personal size only; for the other formats they just show
    // the dimensions.
    enableWhen(format_->button(ftPerso), size.widget());
}

// The length comes in hundredths and is cut to whole millimetres: 29700 gives 297. Rank 1 names
// SN1, Button1 and Button2; rank 2 names SN2, Button3 and Button4.
TSaisieNombre* TDlg104ZV::addSide(const Form& form, const QString& caption, int rank, int length)
{
    const Form row = form.row(caption);
    TSaisieNombre* field =
        row.number(QString("SN%1").arg(rank), {}, {.min = 1, .max = 5000, .unit = "mm"})
            .set(length / unitsPerMillimetre);
    field->setTexte1(caption);
    // Whole division: 297 becomes 148, and "x 2" then gives 296, not 297.
    row.button(QString("Button%1").arg(2 * rank - 1), "/ 2",
               [field] { field->setValeurI(field->ValeurI() / 2); })
        ->setMinimumWidth(stepButtonWidth);
    row.button(QString("Button%1").arg(2 * rank), "x 2",
               [field] { field->setValeurI(field->ValeurI() * 2); })
        ->setMinimumWidth(stepButtonWidth);
    return field;
}

void TDlg104ZV::addOrientationPage(const Form& page)
{
    const Form group = page.group(tr("Orientation"));
    orientation_ = group
                       .radios("Orientation", {},
                               {{TPrinterOrientation::poPortrait, tr("Portrait"), "RB4"},
                                {TPrinterOrientation::poLandscape, tr("Paysage"), "RB5"}},
                               Qt::Horizontal)
                       .set(FolioAct.Orientation);
    // A click on the drawn sheet turns it: 1 - index swaps 0 and 1, which holds only while there
    // are exactly two orientations.
    QPushButton* sheet =
        group.button("Shape1", {}, [this] { orientation_->setIndex(1 - orientation_->index()); });
    const auto showSheet = [this, sheet] {
        constexpr QSize upright(149, 213);
        sheet->setFixedSize(isLandscape() ? upright.transposed() : upright);
        sheet->setText(TexteOrientationPage(orientation_.value<TPrinterOrientation>()));
    };
    // The first choice was set before any handler was attached, so the sheet has to be drawn once
    // by hand.
    showSheet();
    // The second handler swaps the sides of a standard format: A4 goes from 210 x 297 to 297 x
    // 210. A personal size keeps its numbers as typed.
    orientation_.onChange(showSheet).onChange([this] { showFormatSize(); });
}

void TDlg104ZV::addMarginPage(const Form& page)
{
    const Form group = page.group(tr("Marge"));
    const Form fields = group.grid(1);
    const QStringList captions{tr("Haute"), tr("Basse"), tr("Droite"), tr("Gauche")};
    for (int side = 0; side < captions.size(); ++side) {
        // The sides 0 to 3 are named SN3 to SN6, after the SN1 and SN2 of the width and height.
        margins_[side] = fields
                             .millimetres(QString("SN%1").arg(side + 3), captions[side],
                                          {.max = 500, .defaultValue = 5})
                             .set(FolioAct.Page().*pageMarginMembers[side]);
    }
    printerMargins_ = group.check("CB1", tr("Adapter à l'imprimante actuellement connectée"))
                          .enabled(ImprimantePresente())
                          .onChange([this] { takePrinterMargins(); });
    // While the printer's margins are used, the fields show them and cannot be edited.
    disableWhen(printerMargins_, fields.widget());

    addPrinterMargins(page.group(tr("Marges de l'imprimante")));
    showMargins_ = page.group(tr("Aperçu")).check("CBMarge", tr("Afficher les marges"), true);
}

void TDlg104ZV::addPrinterMargins(const Form& group)
{
    const Form printer = group.row();
    AfficherImprimanteLabel(printer.label({}, Tone::muted).named("Label5"));
    printer.stretch();
    printer.button("BtnInfo", tr("Informations"), [this] {
        AfficherMessage(ResumeImprimante(isLandscape()), MessageKind::Information);
    });
    // Without a printer there are no margins to read, so a notice takes the place of the values.
    if (!ImprimantePresente()) {
        group.label(tr("Erreur lors de la lecture des marges"), Tone::muted).named("LabMH");
        return;
    }
    const TPage paper = LireInfosImprimante(isLandscape(), false);
    const Form values = group.grid(2);
    const QStringList captions{tr("Marge haute: "), tr("Marge basse: "), tr("Marge droite: "),
                               tr("Marge gauche: ")};
    for (int side = 0; side < captions.size(); ++side)
        values.label(captions[side] + millimetreText(paper.*pageMarginMembers[side]) + " mm");
}

void TDlg104ZV::addModelPage(const Form& page)
{
    constexpr QSize pictureSize(120, 85);
    const Form group = page.group(tr("Modèle de cadre"));
    currentModel_ = group.info("Label2", tr("Actuellement:"));
    models_ = group.list("LV1");
    models_->setViewMode(QListView::IconMode);
    models_->setMovement(QListView::Static);
    models_->setResizeMode(QListView::Adjust);
    models_->setIconSize(pictureSize);
    models_->setSpacing(6);
    // Two models across at the least; the list lays out as many as its width holds.
    models_->setMinimumSize(2 * pictureSize.width() + 70, 2 * pictureSize.height() + 80);
    // A row is used as a model number, here and in readControls(), so the items must stay in model
    // order, from 0 and without a gap.
    for (int model = noFrame; model <= twoBandsAndFooter; ++model)
        new QListWidgetItem(frameModelPicture(host(), model, pictureSize), frameModelText(model),
                            models_);
    // A folio with its own frame gets no current row, and readControls() then leaves its model
    // number alone.
    if (!FolioAct.ModelePerso)
        models_->setCurrentRow(FolioAct.Modele);
    // The list can still be clicked while an own frame is in use, so the message explains why the
    // model does not apply. The lambda may name ownFrame_, created below, because it runs only on
    // a click.
    connect(models_, &QListWidget::itemClicked, this, [this] {
        if (ownFrame_->isChecked()) {
            AfficherMessage(tr("Pour utiliser un modèle prédéfini,\r"
                               "il ne faut pas utiliser un modèle personnalisé."));
        }
    });

    const Form own = group.row();
    ownFrame_ = own.check("CBPerso", tr("Modèle personnalisé"), FolioAct.ModelePerso);
    own.button("BtnPerso", tr("Personnaliser..."), [this] { customizeFrame(); })
        .enabledBy(ownFrame_);
    page.row(tr("Formation")).button("BtnVid", tr("Vidéo : Modèle"), {}).enabled(false);
}

void TDlg104ZV::addFolioPage(const Form& page)
{
    scope_ = page.group(tr("Folio concerné"))
                 .add(new FolioScope(host(), *this, {.key = {}, .info = TInfoDlg115::m115_Taille}));
    eraseTitleBlock_ = page.check("CBCart", tr("Effacer le cartouche déjà existant"));
}

bool TDlg104ZV::isLandscape() const
{
    return orientation_.value<TPrinterOrientation>() == TPrinterOrientation::poLandscape;
}

// A format without fixed dimensions leaves the fields as typed. Otherwise the sides are exchanged
// in landscape: 21000 x 29700 gives a width of 297 and a height of 210.
void TDlg104ZV::showFormatSize()
{
    if (const auto size = DimensionsDimFormat(format_.value<TDimFormat>())) {
        width_->setValeurI((isLandscape() ? size->Y : size->X) / unitsPerMillimetre);
        height_->setValeurI((isLandscape() ? size->X : size->Y) / unitsPerMillimetre);
    }
}

void TDlg104ZV::takePrinterMargins()
{
    // Clearing the box leaves the printer's values in the fields, as a start for typing.
    if (!printerMargins_->isChecked())
        return;
    const TPage paper = LireInfosImprimante(isLandscape(), false);
    for (std::size_t side = 0; side < margins_.size(); ++side)
        margins_[side]->setHundredths(paper.*pageMarginMembers[side]);
}

// The other dialog writes into FolioAct itself on OK, and into the document's folios chosen on its
// own page. From then on hasOwnFrame_ stops readControls() from computing the frame from a model.
void TDlg104ZV::customizeFrame()
{
    if (TDlg116ZV(host(), FolioAct).run())
        hasOwnFrame_ = true;
    showPage();
}

/// False when an entry is not valid.
bool TDlg104ZV::readControls()
{
    TPage page{.X = width_->ValeurI() * unitsPerMillimetre,
               .Y = height_->ValeurI() * unitsPerMillimetre,
               .Orientation = orientation_.value<TPrinterOrientation>()};
    // Invalid entries are only noted; FolioAct is filled all the same, and the caller decides what
    // to do with the result.
    bool valid = width_->number() && height_->number();
    for (std::size_t side = 0; side < margins_.size(); ++side) {
        page.*pageMarginMembers[side] = margins_[side]->hundredths();
        valid = valid && margins_[side]->number();
    }
    FolioAct.AffecterDimPage(page);
    FolioAct.DimFormat = format_.value<TDimFormat>();
    if (models_->currentRow() >= 0)
        FolioAct.Modele = models_->currentRow();
    // A frame of one's own starts from the model that was showing.
    if (!hasOwnFrame_ && !FolioAct.ModelePerso)
        FolioAct.CalculerCadreRepere();
    // Written after the test above, which thus sees the former value: on the call that follows
    // ticking the box, the frame is computed from the model one last time, and later calls leave
    // it as it is.
    FolioAct.ModelePerso = ownFrame_->isChecked();
    return valid;
}

void TDlg104ZV::showPage()
{
    const bool valid = readControls();
    summary_->setText(pageSummary(FolioAct));
    currentModel_->setText(FolioAct.ModelePerso ? tr("Modèle personnalisé")
                                                : frameModelText(FolioAct.Modele));
    if (!valid)
        return preview_->showMessage(tr("Aperçu du folio impossible"));

    const int index = document().activeFolio();
    TFolio& shown = SchApercuDirect->folio(index);
    // The title block is fetched from the document each time, because applyTo() erases it here
    // when the box is ticked and clearing the box must bring it back.
    shown.EffacerCartouche();
    shown.CopierCartouche_Un(document().folio(index));
    applyTo(shown);
    // Comes after applyTo(), whose Assign() overwrites the folio, and is done on the excerpt
    // alone, so the margins are not drawn in the document.
    if (showMargins_->isChecked())
        shown.VisualiserMarge();
    preview_->showFolio(*SchApercuDirect, index);
}

void TDlg104ZV::applyTo(TFolio& folio) const
{
    // Assign() would give each chosen folio the name and number of the visible one. The pair holds
    // copies, not references, so they survive it.
    const std::pair identity(folio.Nom, folio.Numero);
    folio.Assign(FolioAct);
    std::tie(folio.Nom, folio.Numero) = identity;
    if (eraseTitleBlock_->isChecked())
        folio.EffacerCartouche();
    refitFolio(folio);
}

void TDlg104ZV::applyTo(FolioDocument& target) const
{
    for (TFolio* folio : target.folios().chosen(scope_->folios()))
        applyTo(*folio);
    ActualiserPositionObjet(target);
}

// Here a poor fit on the printer is only noted in the journal, whereas validate() asks the user.
// Applying to the clone takes place before the journal is closed, so what it reports belongs to
// the same account.
void TDlg104ZV::previewResult()
{
    if (!readControls()) {
        AfficherMessage(tr("Valeur non valide"));
        return;
    }
    beginJournalReport(document().FileName, windowTitle());
    journal().Titre(tr("Application de la mise en page"));
    fitOnActivePrinter(FolioAct.Page()).warnInJournal();
    const std::unique_ptr<FolioDocument> copy = document().clone();
    applyTo(*copy);
    JournalBilan();
    journal().TerminerFin();

    // Counted on the copy after the change, so a title block erased there is taken into account.
    const QString count = tr("Nombre total de symboles: %1").arg(copy->ListS.size());
    TDlg173(this, host(), *copy, copy->activeFolio(), modificationPreview(*copy, count)).exec();
}

// Brings FolioAct up to date for apply(). A page that does not fit the printer is not refused: the
// user may confirm it.
bool TDlg104ZV::validate()
{
    readControls();
    const PrinterFit fit = fitOnActivePrinter(FolioAct.Page());
    return fit.fits() || confirm(fit.question(TexteImprimanteConnectee()), MessageKind::Warning);
}

} // namespace quimbel
