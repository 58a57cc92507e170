/*
 * Holds what the dialogs for placing or changing a text have in common: font, alignment,
 * attribute, spreadsheet links and preview. A derived dialog builds its pages with the `add`
 * methods, then calls `complete`, which adds the preview and starts the refreshing. `readLooks`
 * copies the shared controls into a text. When placing, looks come from the kept state and return
 * to it through `saveState`; otherwise they come from `original_`.
 */
#include "core/editor/dialogs/text/text_dialog_base.h"

#include "core/editor/host/editor_host.h"
#include "core/foundation/options/editor_options.h"
#include "core/foundation/program/program_profile.h"
#include "core/foundation/style/style_text.h"
#include "core/render/drawing/text_painter.h"
#include "core/render/folio/view_marks.h"
#include "core/widgets/controls/forbidden_characters.h"

namespace quimbel {

TextDialogBase::TextDialogBase(EditorHost& host, const QString& name, const TCustomTexte& text,
                               TDlgActionMode mode)
    : FormDialog(host.widget(), name, {}), host_(host), mode_(mode), original_(text)
{
    rememberState({.controls = false});
}

void TextDialogBase::setTitle(const QString& title)
{
    // A text being placed shows no ID in its title, nor does one whose ID isn't valid.
    const bool withId = !isPlacing() && original_.IDValide();
    setWindowTitle(withId ? title + tr(" [ ID: %1 ]").arg(original_.Attribut.ID) : title);
}

void TextDialogBase::addFontControls(const Form& group, const QString& purpose, bool turns)
{
    // The kept font and alignment serve only for placing, where there is no earlier look to
    // respect. A placed text shows its own, with a note recalling the font it had on opening.
    const DialogState kept = state();
    font_ = group.font("SPPolice", {}, {.OrientationV = turns, .OrientationX = turns})
                .set(isPlacing() ? kept.LirePoliceCle() : original_.Police);
    font_->context = {.TexteIn = purpose,
                      .TexteEx = purpose,
                      .CouleurApercuEcran =
                          colorOf(host_.options().Couleur, SharedColor::background)};
    alignment_ = group.alignment("CBAlign", tr("Alignement"))
                     .set(isPlacing() ? kept.LireAlignementPolice() : original_.AlignH);
    if (!isPlacing())
        group.note(tr("Actuellement: ") + TexteInfoPolice(original_.Police)).named("LabInitial");
}

void TextDialogBase::addAttributeControls(const Form& page)
{
    using enum TAttributTexte;
    const Form group = page.group(tr("Attribut"));
    visibility_ = group.radios({}, {},
                               {{atVisible, TexteVisibilite(atVisible), "RBAtt1"},
                                {atInvisible_E, TexteVisibilite(atInvisible_E), "RBAtt_E"},
                                {atInvisible_G, TexteVisibilite(atInvisible_G), "RBAtt_G"},
                                {atInvisible_C, TexteVisibilite(atInvisible_C), "RBAtt_C"}});
    id_ = group.text("EditAtt", tr("ID"), {.width = 24}).rule([this] {
        return forbiddenCharacterFault(id_->text());
    });
    showAttribute();
    const Form links = page.row();
    links.button("BtnXLS", tr("Liaison XLS..."), [this] { editLinks(); })
        .enabled(host_.extension<CellLinkEditing>().available());
    links.stretch();
}

// Joins an edit that the caller already has open, whereas `commitLinkEdits` opens and commits one
// of its own. Both do nothing if no link edits exist.
void TextDialogBase::applyLinkEdits(FolioDocument& document) const
{
    if (linkEdits_)
        linkEdits_->applyTo(document);
}

void TextDialogBase::commitLinkEdits() const
{
    if (!linkEdits_)
        return;
    Edit edit(host_, tr("Liens XLS des champs et des textes"));
    linkEdits_->applyTo(edit.document());
    edit.commitIfChanged();
}

// Also called when the bulk page reports a change, to set both controls again from `original_`.
void TextDialogBase::showAttribute()
{
    visibility_.set(original_.Attribut.Valeur);
    id_.set(original_.Attribut.ID);
}

// Call this last in the derived constructor, once the font and attribute controls exist, because
// `refresh` reads them. Calling it there, and not from the base constructor, also lets the virtual
// `refresh` reach the derived version.
void TextDialogBase::complete(TextKind kind, ObjectPreview::Subject subject,
                              ObjectPreview::Zoom zoom)
{
    // The bulk page is offered only for a text that is already placed.
    if (!isPlacing()) {
        bulkPage_ =
            pages()->addPage(new BulkAttributePage(host_, *this, kind, [this] { showAttribute(); }),
                             tr("Modifier les attributs"));
    }
    zoom.fits = !isPlacing();
    preview_ = form().add(new ObjectPreview(host_, std::move(subject), zoom));
    idPanel_ = form().label({}, Tone::heading).named("PanID");
    onAnyChange(this, [this] { refresh(); });
    refresh();
}

void TextDialogBase::hideBulkPage()
{
    // `complete` sets `bulkPage_`, and only when not placing, so call this after it and for a
    // placed text.
    pages()->setPageVisible(bulkPage_, false);
}

void TextDialogBase::refresh()
{
    idPanel_.set(tr("ID: ") + id_->text());
    idPanel_->setHidden(id_->text().isEmpty());
    preview_->refresh();
}

void TextDialogBase::readLooks(TCustomTexte& text) const
{
    text.Police = font_->Police();
    // The text's present alignment is the fallback value, so `text` should arrive already filled
    // in.
    text.AlignH = alignment_.value(text.AlignH);
    text.Attribut = {visibility_.value<TAttributTexte>(), id_->text()};
}

void TextDialogBase::saveState(DialogState& kept)
{
    if (!isPlacing())
        return;
    kept.EcrirePoliceCle(font_->Police());
    kept.SauverAlignementPolice(alignment_.value<int>());
}

// `text` is a copy, so its attribute can be changed for the preview alone. A text hidden on screen
// is given one fixed hidden state, and the cross is drawn last to lie on top.
template <typename Text>
void TextDialogBase::paintWithAnchor(const PaintContext& context, Text text)
{
    if (!text.IsVisibleEcran())
        text.Attribut.Valeur = TAttributTexte::atInvisible_G;
    paint(context, text);
    DessinerCroixPosition(context, text.Pos, clRed);
}

// The template's body is in this source file, so other files can link only against the two types
// instantiated here. A further text type needs its own line.
template void TextDialogBase::paintWithAnchor(const PaintContext&, TTexte);
template void TextDialogBase::paintWithAnchor(const PaintContext&, TZoneTexte);

} // namespace quimbel
