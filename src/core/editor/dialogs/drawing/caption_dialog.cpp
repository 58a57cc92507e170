/*
 * Edits a drawing that carries a text: its wording, font and arrow kind, beside a live preview.
 * The drawing passed in is kept as a starting copy, and Dat() builds the result anew from that
 * copy and the controls at each call. The preview, the label and the automatic angle read Dat(),
 * so they agree with what a caller of Dat() receives. While placing, the last text and kind are
 * restored before the change handlers are attached.
 */
#include "core/editor/dialogs/drawing/caption_dialog.h"

#include "core/editor/dialogs/drawing/object_preview.h"
#include "core/editor/host/editor_host.h"
#include "core/foundation/options/editor_options.h"
#include "core/foundation/program/program_profile.h"
#include "core/render/drawing/drawing_painter.h"
#include "core/widgets/controls/forbidden_characters.h"

namespace quimbel {

namespace {

struct CaptionKind {
    QString key; ///< Under which the last text is remembered.
    QString firstText;
    QString label;
};

// The keys are read by restoreLastUse() and written by saveState(), so spelling one differently
// would lose the text kept under it. Kinds without a case of their own share the last entry.
CaptionKind captionKind(TDessinAvecTexte kind)
{
    switch (kind) {
    case TDessinAvecTexte::dat_fct:
        return {"fct", "F", tr("Nom de la fonction: ")};
    case TDessinAvecTexte::dat_flV:
        return {"flv", "X", tr("Texte sur la flèche: ")};
    case TDessinAvecTexte::dat_flI:
        return {"flI", "I", tr("Nom du courant: ")};
    case TDessinAvecTexte::dat_flD:
        return {"flD", "U", tr("Texte sur la double flèche: ")};
    default:
        return {"flC", "X", tr("Valeur de la cotation: ")};
    }
}

} // namespace

TDlg106::TDlg106(EditorHost& host, const TDessinDaT& drawing, TDlgActionMode mode, double scale)
    : FormDialog(host.widget(), "Dlg106", tr("Saisir...")), host_(host), initial_(drawing),
      placing_(mode == TDlgActionMode::aPlacer), FacteurEchelle(scale),
      ShowTypeDat(drawing.Tipe == TDessinAvecTexte::dat_flV ||
                  drawing.Tipe == TDessinAvecTexte::dat_flD || drawing.IsCotationSimple())
{
    setHelpTopic("Dlg106_Saisir");
    const Form columns = form().row();
    addControls(columns.column());
    if (placing_)
        restoreLastUse();

    const auto box = [this](const PaintOptions& options) {
        const TDessinDaT shown = Dat();
        return toRectF(shown.A1, shown.A2) | placedText(options, shown).corners().boundingRect();
    };
    ObjectPreview* preview = columns.add(new ObjectPreview(
        host, {box, [this](const PaintContext& on) { paint(on, Dat()); }}, {.value = 0.8}));

    alongLine_.onChange([this] { followLine(); });
    // Compares the chosen font with the angle the line would give, worked out on a copy. With a
    // line at 30 degrees, choosing 0 unticks the box; left ticked, Dat() would put the line's
    // angle back over the choice.
    font_.onChange([this] {
        TDessinDaT aligned = initial_;
        aligned.SynchroniserPoliceAngle();
        if (font_->Police().Angle != aligned.Police.Angle)
            alongLine_.set(false);
    });
    const auto refresh = [this, preview] {
        label_.set(captionKind(Dat().Tipe).label);
        preview->refresh();
    };
    onAnyChange(this, refresh);
    refresh();
}

void TDlg106::addControls(const Form& column)
{
    label_ = column.heading({}).named("Label1");
    text_ = column.text("Edit1", {}, {.value = initial_.Text}).rule([this] {
        return forbiddenCharacterFault(text_->text());
    });
    font_ = column.font("SPPolice", {}, {.OrientationV = true, .OrientationX = true})
                .set(initial_.Police);
    font_->context = {.TexteEx = initial_.Text,
                      .CouleurApercuEcran =
                          colorOf(host_.options().Couleur, SharedColor::background)};
    // The box starts ticked even where it is disabled, which is why isAlongLine() tests
    // ShowTypeDat first.
    alongLine_ = column.check("CBAngle", tr("Angle police automatique ( = Angle flèche )"), true)
                     .enabled(ShowTypeDat);
    const Form kinds = column.group(tr("Type"));
    kind_ = kinds.radios(
        {}, {},
        {{TDessinAvecTexte::dat_flV, tr("Flèche simple"), "RBflV"},
         {TDessinAvecTexte::dat_flD, tr("Double flèche"), "RBflD"},
         {TDessinAvecTexte::dat_flCs, tr("Cotation simple ( Double flèche )"), "RBflC"}});
    kind_.set(initial_.Tipe);
    // The view of a document that has no dimensions would not show the line of one.
    kind_->button(TDessinAvecTexte::dat_flCs)
        ->setVisible(host_.document().dimensionStyle() || initial_.IsCotationSimple());
    kinds.box().enabled(ShowTypeDat);
    column.stretch();
}

void TDlg106::restoreLastUse()
{
    rememberState({.controls = false});
    const DialogState kept = state();
    const CaptionKind kind = captionKind(initial_.Tipe);
    text_.set(kept.LireTexte(kind.key, kind.firstText));
    // Stored as 1 to 3, used as 0 to 2. A stored 0 or 7 is clamped to 1 or 3 and selects the first
    // or the last kind.
    kind_->setIndex(std::clamp(kept.LireEntier("RBfl", 1), 1, 3) - 1);
}

void TDlg106::saveState(DialogState& kept)
{
    // The key comes from the initial kind, not from the radio selected now, so restoreLastUse()
    // finds the text when a drawing of that initial kind is placed again.
    kept.EcrireTexte(captionKind(initial_.Tipe).key, text_->text());
    kept.EcrirePoliceCle(font_->Police());
    if (ShowTypeDat)
        kept.EcrireEntier("RBfl", kind_->index() + 1);
}

void TDlg106::followLine()
{
    if (isAlongLine())
        font_.set(Dat().Police);
}

TDessinDaT TDlg106::Dat() const
{
    TDessinDaT drawing = initial_;
    drawing.Text = text_->text();
    drawing.Police = font_->Police();
    // The kind must be set before the dimension test below, which depends on it.
    if (ShowTypeDat)
        drawing.Tipe = kind_.value(drawing.Tipe);
    if (drawing.IsCotationSimple())
        drawing.SynchroniserCotation(FacteurEchelle, host_.document().dimensionStyle());
    if (isAlongLine())
        drawing.SynchroniserPoliceAngle();
    // Both steps are for a new drawing; on a modified one they could move a text that already has
    // its position.
    if (placing_) {
        drawing.Ordonner();
        drawing.PositionnerTexteInitial(isAlongLine());
    }
    return drawing;
}

} // namespace quimbel
