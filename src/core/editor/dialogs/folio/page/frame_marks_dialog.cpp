/*
 * Edits a frame in edited_, a private copy of the caller's folio to which the controls are bound,
 * and gives it on OK to the chosen folios and to the caller's folio. There are two previews: a
 * modal one on a throwaway clone of the document, and a live one that keeps its clone, SchApercu,
 * and brings it up to date after each change. Both go through reportFaults(), then store(), then
 * applyTo(), in that order, because applyTo() reads edited_ and not the controls.
 */
#include "core/editor/dialogs/folio/page/frame_marks_dialog.h"

#include "core/editor/dialogs/drawing/line_style_button.h"
#include "core/editor/dialogs/preview/result_preview_dialog.h"
#include "core/editor/panels/folio_scope.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/options/editor_options.h"
#include "core/foundation/program/program_profile.h"
#include "core/model/document/folios/folio_management.h"
#include "core/model/document/position_text.h"
#include "core/widgets/dialog/window_placement.h"

#include <QScreen>

namespace quimbel {
namespace {

// An empty result means that the angle is accepted. The text serves both the rule of the font
// field and the journal, so its '\r' breaks matter to reportFaults(), which splits on them.
QString markAngleFault(const QString& page, const TPolice& font)
{
    if (font.Angle == 0 || font.Angle == 90 || font.Angle == 270)
        return {};
    return tr("%1, Police: %2°\r\rAngle de la police: \r"
              "Seules les valeurs 0°, 90° et 270° sont autorisées.")
        .arg(page)
        .arg(font.Angle);
}

QString livePreviewTitle(const FolioDocument& document)
{
    return tr("Aperçu complet %1 en temps réel").arg(document.words().of);
}

} // namespace

/// What differs between the pages of the columns and of the rows.
struct TDlg116ZV::RulerTexts {
    QString title;
    QString firstBand;
    QString secondBand;
    QString direction;
    int number;     ///< Of its first controls: CB10, RB10, SN10.
    QString suffix; ///< Of the others.
};

TDlg116ZV::TDlg116ZV(EditorHost& host, TFolio& folio)
    : Dialog(host, "Dlg116ZV", tr("Cadre repère")), F(folio), edited_(folio)
{
    setHelpTopic("Dlg116_CadreRepere");
    addGeneralPage(addPage(tr("Général")));
    // The number 10 yields the names CB10, CB11, RB10 to RB13, SN10 and SN11; the suffix yields
    // CB0CH, SPPoliceCH and BtnStyleCH. The rows use 20 and CG, so no name occurs on both pages.
    addRulerPage(
        {tr("Colonne"), tr("Cadre Haut"), tr("Cadre Bas"), tr("Sens ( vers la droite)"), 10, "CH"},
        edited_.CH);
    addRulerPage(
        {tr("Ligne"), tr("Cadre Gauche"), tr("Cadre Droit"), tr("Sens (vers le bas)"), 20, "CG"},
        edited_.CG);
    scope_ = addPage(tr("Folio"))
                 .group(tr("Folio concerné"))
                 .add(new FolioScope(host, *this, {.key = {}, .info = TInfoDlg115::m115_Taille}));

    addButton(
        "SpeedButton1", tr("Aperçu"), [this] { previewResult(); }, "document-preview")
        ->setToolTip(tr("Aperçu complet %1").arg(document().words().of));
    addButton("BitBtn4", tr("Aperçu [ direct ]"), [this] {
        openLivePreview();
    })->setToolTip(tr("Aperçu temps réel"));
    // Until the live preview is open this costs next to nothing, as updateLivePreview() returns at
    // once.
    onAnyChange(pages(), [this] { updateLivePreview(); });
}

// Defined here because the header only declares TDlg173, and unique_ptr needs the complete type to
// delete it. The preview refers to *SchApercu, so livePreview_ must stay declared after it in
// order to be destroyed first.
TDlg116ZV::~TDlg116ZV() = default;

void TDlg116ZV::addGeneralPage(const Form& page)
{
    const NumberOptions space{.max = 1000, .defaultValue = 5};
    const Form group = page.group(tr("Espace Feuille / Cadre"), 2);
    group.millimetres("SNH", tr("Haut"), space).bind(edited_.AutourHaut);
    group.millimetres("SNB", tr("Bas"), space).bind(edited_.AutourBas);
    group.millimetres("SNG", tr("Gauche"), space).bind(edited_.AutourGauche);
    group.millimetres("SND", tr("Droit"), space).bind(edited_.AutourDroit);
    page.check("CB1", tr("Encadrer la feuille ( si repère absent )")).bind(edited_.Encadre);
}

void TDlg116ZV::addRulerPage(const RulerTexts& texts, TCadreRepere& ruler)
{
    // With number 20, name("RB", 3) gives "RB23".
    const auto name = [&](const char* kind, int offset) {
        return kind + QString::number(texts.number + offset);
    };
    const Form page = addPage(texts.title);
    const Form bands = page.row();
    bands.check(name("CB", 0), texts.firstBand).bind(ruler.V1);
    bands.check(name("CB", 1), texts.secondBand).bind(ruler.V2);

    const Form choices = page.grid(2);
    const Form type = choices.group(tr("Type"));
    const Form digits = type.row();
    QRadioButton* byDigits =
        digits.radio(name("RB", 0), tr("Chiffre")).bind(ruler.Repere, TTipeRepereCadre::tChiffre);
    digits.check("CB0" + texts.suffix, tr("Débuter à 0")).bind(ruler.DebuterA0).enabledBy(byDigits);
    type.radio(name("RB", 1), tr("Lettre")).bind(ruler.Repere, TTipeRepereCadre::tLettre);
    const Form direction = choices.group(texts.direction);
    direction.radio(name("RB", 2), tr("Croissant")).bind(ruler.Sens, TTipeSensCadre::sCroissant);
    direction.radio(name("RB", 3), tr("Décroissant"))
        .bind(ruler.Sens, TTipeSensCadre::sDecroissant);

    page.millimetres(name("SN", 0), tr("Dim A"), {.min = 1, .max = 1000, .defaultValue = 13})
        .bind(ruler.DimA);
    page.millimetres(name("SN", 1), tr("Largeur"), {.min = 1, .max = 1000, .defaultValue = 5})
        .bind(ruler.Largeur);
    const auto font = page.font("SPPolice" + texts.suffix, tr("Police"),
                                {.OrientationV = true, .OrientationX = true})
                          .bind(ruler.Police)
                          .tip(tr("Roulette = Taille -/+"));
    // The rule outlives this call, so it holds its own copies of the field's handle and of the
    // title; texts is a temporary of the constructor.
    font.rule([font, title = texts.title] { return markAngleFault(title, font->Police()); });
    font->context = {.TexteEx = tr("Cadre repère"),
                     .CouleurApercuEcran =
                         colorOf(host().options().Couleur, SharedColor::background)};
    LineStyleButton* style = page.add(new LineStyleButton(host(), ruler.Style, tr("Trait...")),
                                      "BtnStyle" + texts.suffix, tr("Trait"));
    connect(style, &LineStyleButton::changed, this, guarded([this] { updateLivePreview(); }));
}

// Touches the frame alone: the folio keeps its name, its number and its paper. refitFolio() comes
// last so that it works on the new spaces and bands.
void TDlg116ZV::applyTo(TFolio& folio) const
{
    // TDlg104ZV::readControls() computes the frame from a model only for a folio without this
    // flag.
    folio.ModelePerso = true;
    folio.AutourHaut = edited_.AutourHaut;
    folio.AutourBas = edited_.AutourBas;
    folio.AutourGauche = edited_.AutourGauche;
    folio.AutourDroit = edited_.AutourDroit;
    folio.Encadre = edited_.Encadre;
    folio.CopierCadreRepere(edited_);
    refitFolio(folio);
}

// The scope is looked up in the target, so the same code serves the edited document and both
// preview clones. Positions are refreshed once, after the last folio has changed.
void TDlg116ZV::applyTo(FolioDocument& target) const
{
    for (TFolio* folio : target.folios().chosen(scope_->folios()))
        applyTo(*folio);
    ActualiserPositionObjet(target);
}

// The caller's folio is not in the document, so the loop over the chosen folios cannot reach it;
// it takes the frame whatever the scope is.
void TDlg116ZV::apply(DocumentEdit& edit)
{
    applyTo(edit.document());
    applyTo(F);
}

// OK and Cancel both end here, so the live preview closes with the dialog either way.
void TDlg116ZV::done(int result)
{
    if (livePreview_)
        livePreview_->reject();
    Dialog::done(result);
}

void TDlg116ZV::beginReport()
{
    beginJournalReport(document().FileName, windowTitle());
    journal().Titre(windowTitle(), tr("Aperçu [ direct ]"));
}

/// Tells the journal, not the user, who may be half way through a number. True when all is well.
bool TDlg116ZV::reportFaults()
{
    beginReport();
    for (int index = 0; index < pages()->count(); ++index) {
        const QWidget* page = pages()->widget(index);
        if (const auto* font = page->findChild<TSaisiePolice*>()) {
            // An angle of 45 on the columns page gives three journal lines; the empty part left by
            // the doubled '\r' is skipped.
            const QString fault = markAngleFault(pages()->title(index), font->Police());
            if (!fault.isEmpty())
                JournalErreurFatale(true, fault.split('\r', Qt::SkipEmptyParts));
        }
        // Reported once for a page, however many of its numbers are invalid.
        if (std::ranges::any_of(page->findChildren<TSaisieNombre*>(),
                                [](const TSaisieNombre* field) { return !field->number(); }))
            JournalErreurFatale(true, {pages()->NomOnglet(index) + tr("Valeur non valide")});
    }
    journal().EcrireFichierAvecPartage();
    // The verdict is the journal's count of fatal errors, so a new check must report through
    // JournalErreurFatale() to have any effect.
    return ErreurJournal.Nombre.Fatale == 0;
}

QString TDlg116ZV::titleBlockCount() const
{
    return tr("Nombre d'objets du cartouche: %1").arg(F.NbObjetDuCartouche());
}

void TDlg116ZV::previewResult()
{
    // A live preview that was closed still exists, hidden, so the pointer alone does not tell
    // whether it is in the way.
    if (livePreview_ && livePreview_->isVisible()) {
        AfficherMessage(tr("Il faut fermer la fenêtre suivante avant: \r\r") +
                        livePreviewTitle(document()));
        return;
    }
    if (!validateFields() || !reportFaults())
        return;
    store();
    // The document stays untouched. The copy lives until exec() returns, which the preview needs
    // since it shows that copy.
    const std::unique_ptr<FolioDocument> copy = document().clone();
    applyTo(*copy);
    TDlg173(this, host(), *copy, copy->activeFolio(), modificationPreview(*copy, titleBlockCount()))
        .exec();
}

void TDlg116ZV::openLivePreview()
{
    if (!validateFields())
        return;
    // The window and its clone are made once and reused after being closed. The clone need not be
    // taken again, as updateLivePreview() reloads its folios from the document.
    if (!livePreview_) {
        SchApercu = document().clone();
        TParamApercuSchema173 texts = modificationPreview(document(), titleBlockCount());
        texts.Caption = livePreviewTitle(document());
        texts.maximized = false; // It would hide this dialog, above which the desktop keeps it.
        livePreview_ =
            std::make_unique<TDlg173>(this, host(), *SchApercu, document().activeFolio(), texts);
        placeLivePreview();
    }
    // Must come before the update, which does nothing while the preview is hidden.
    livePreview_->show();
    updateLivePreview();
}

/// Beside this dialog, which moves aside when the screen has no room for both otherwise.
void TDlg116ZV::placeLivePreview()
{
    const QRect room = screen()->availableGeometry();
    const QSize minimum = livePreview_->minimumSizeHint();
    // The move comes first because the next step reads frameGeometry() again, at the new place.
    move(makeRoomBeside(frameGeometry(), room, minimum));
    livePreview_->setGeometry(placeBeside(frameGeometry(), room, livePreview_->size(), minimum));
}

void TDlg116ZV::updateLivePreview()
{
    if (!livePreview_ || !livePreview_->isVisible())
        return;
    // With a fault, store() is skipped and the preview keeps its last good picture.
    if (reportFaults()) {
        store();
        // A folio that has left the scope gets its own frame back.
        for (int folio = 0; folio < document().folioCount(); ++folio) {
            SchApercu->folio(folio).Assign(document().folio(folio));
            SchApercu->folio(folio).CopierSymboleSupport(document().folio(folio));
        }
        // Must follow the loop, whose Assign() would overwrite the new frame.
        applyTo(*SchApercu);
        livePreview_->ActualiserApercu();
    }
    // Runs with or without faults, so that the preview's information is refreshed even when its
    // picture is not.
    livePreview_->ActualiserInformationUtilisateur();
}

} // namespace quimbel
