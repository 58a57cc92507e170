/*
 * Edits a line style in tabbed pages beside a preview, either alone or as the base of the dialogs
 * that edit a whole figure. The controls start from a copy of the style, and Style() merges their
 * values over it on request, so the caller's style stays as it was until the caller assigns the
 * result. Construction has two stages: the pages are built first, then complete() adds the preview
 * and the change handler, which leaves derived classes room for pages of their own.
 */
#include "core/editor/dialogs/drawing/line_style_dialog.h"

#include "core/editor/dialogs/drawing/object_preview.h"
#include "core/editor/host/editor_host.h"
#include "core/foundation/line_format/line_writer.h"
#include "core/render/drawing/drawing_painter.h"

namespace quimbel {

TDlg108ZV::TDlg108ZV(EditorHost& host, const TTraitStyle& style, LineStyleOffer offer)
    : TDlg108ZV(host,
                offer.Show_OngletDefaut ? tr("Style de trait") : tr("Style de trait par défaut"),
                style, offer)
{
    // There is no figure here whose colours should follow each other. The boxes are hidden, not
    // left out, because Style() reads them.
    fillFromLine_->hide();
    lineFromFill_->hide();
    enableIf(
        [this] {
            return offer_.Show_AlwayEpaisseur || border_.value<TPenStyle>() == TPenStyle::psSolid;
        },
        {border_}, {width_});
    complete(0.9);
}

// Leaves out complete(): a derived class calls it at the end of its own constructor.
TDlg108ZV::TDlg108ZV(EditorHost& host, const QString& title, const TTraitStyle& style,
                     LineStyleOffer offer)
    : FormDialog(host.widget(), "Dlg108ZV", title), host_(host), offer_(offer), initial_(style)
{
    setHelpTopic("Dlg108_StyleDeTrait");
    addLinePage();
    addFillPage();
}

void TDlg108ZV::addLinePage()
{
    linePage_ = addPage(tr("Trait"));
    const Form groups = linePage_.row();
    const Form line = groups.group(tr("Trait"));
    width_ = line.millimetres("SN1", tr("Epaisseur"),
                              {.min = 0.01, .max = 20, .step = 0.1, .defaultValue = 0.5});
    width_.set(initial_.Width);
    lineColor_ = line.color("ColorPanelT", tr("Couleur")).set(initial_.ColorT);
    fillFromLine_ = line.check("CBIdemT", tr("Couleur Intérieur = Couleur Trait"))
                        .enabled(offer_.Show_Interieur);

    patterns_ = groups.column();
    line_ = patterns_.group(tr("Style ( Ligne )"))
                .combo("CoB1", {},
                       {tr("Continu"), tr("Pointillé fin"), tr("Pointillé long"),
                        tr("Pointillé extra long"), tr("Pointillé (largeur 1 pixel)"),
                        tr("Pointillé axe")})
                .set(initial_.StyleL);
    // The parent is the group around the combo, so its title is greyed as well.
    line_->parentWidget()->setEnabled(offer_.Show_StyleL);
    border_ = patterns_.group(tr("Style ( Rectangle, bloc fonctionnel, cercle )"))
                  .radios({}, {},
                          {{TPenStyle::psSolid, tr("Continu"), "RB1"},
                           {TPenStyle::psDot, tr("Pointillé"), "RB2"},
                           {TPenStyle::psDashDot, tr("Axe"), "RB3"}},
                          Qt::Horizontal)
                  .set(initial_.StyleR);
    border_->parentWidget()->setEnabled(offer_.Show_StyleR);
}

void TDlg108ZV::addFillPage()
{
    const Form page = addPage(tr("Intérieur"));
    // An entry's position is its brush value, so the order matters: the second entry, Transparent,
    // is the bsClear tested below.
    fill_ =
        page.combo("CB", tr("Motif"),
                   {tr("Plein"), tr("Transparent"), tr("Hachure horizontale"),
                    tr("Hachure verticale"), tr("Hachure -45° \\\\\\\\\\\\"),
                    tr("Hachure 45° //////"), tr("Quadrillage  ######"), tr("Quadrillage  XXXXXX")})
            .set(initial_.BrushInt)
            .enabled(offer_.Show_Interieur);
    fillColor_ = page.color("ColorPanelI", tr("Couleur")).set(initial_.ColorInt);
    lineFromFill_ = page.check("CBIdemI", tr("Couleur Trait = Couleur Intérieur"));
    enableIf(
        [this] {
            return offer_.Show_Interieur && fill_.value<TBrushStyle>() != TBrushStyle::bsClear;
        },
        {fill_}, {fillColor_, lineFromFill_});
}

void TDlg108ZV::complete(double zoom)
{
    if (offer_.Show_OngletDefaut) {
        const Form group = addPage(tr("Défaut")).group(tr("Style de trait par défaut"));
        group.note(tr("( pour tous les futurs dessins )"));
        // Passing false leaves this page out of the dialog it opens, which therefore cannot open
        // itself again.
        group.button("BitBtn3", tr("Modifier"), [this] { Btn_StyleTrait(host_, false); });
    }
    // The extent is asked for through previewBox() when the box is needed, so a size imposed on a
    // figure meanwhile is taken into account.
    const auto box = [this](const PaintOptions&) {
        const TTaille extent = previewBox();
        return toRectF(extent.Min(), extent.Max());
    };
    preview_ = form().add(new ObjectPreview(
        host_, {box, [this](const PaintContext& on) { paintPreview(on); }}, {.value = zoom}));
    onAnyChange(this, [this] { refreshPreview(); });
}

void TDlg108ZV::refreshPreview()
{
    preview_->refresh();
}

TTraitStyle TDlg108ZV::Style() const
{
    TTraitStyle style = initial_;
    style.Width = width_.value(style.Width);
    style.ColorT = lineColor_.value(style.ColorT);
    style.ColorInt = fillColor_.value(style.ColorInt);
    style.BrushInt = fill_.value(style.BrushInt);
    // A pattern that is not on offer keeps its initial value, whatever its disabled control shows.
    if (offer_.Show_StyleL)
        style.StyleL = line_.value(style.StyleL);
    if (offer_.Show_StyleR)
        style.StyleR = border_.value(style.StyleR);
    // The order settles the case where both boxes are ticked: with a red line and a blue fill, the
    // fill turns red first and the line then copies red. The line colour wins.
    if (fillFromLine_->isChecked())
        style.ColorInt = style.ColorT;
    // A tick left from before the fill became transparent does not count, as the box is then
    // disabled.
    if (lineFromFill_->isChecked() && lineFromFill_->isEnabled())
        style.ColorT = style.ColorInt;
    return style;
}

TTaille TDlg108ZV::previewBox() const
{
    // Matches the outermost samples of paintPreview(), whose horizontal lines run from -1200 to
    // 6000 at heights -400 and 5600. Change the two together.
    return {-1200, -400, 6000, 5600};
}

void TDlg108ZV::paintPreview(const PaintContext& context) const
{
    using enum TDessinSansTexte;
    const auto sample = [&](TDessinSansTexte kind, TPoint a, TPoint b) {
        paint(context, TDessinDsT(context.folio, kind, a, b, Style()));
    };
    sample(dst_lign, {-1200, -400}, {6000, -400});
    sample(dst_lign, {-1200, 5600}, {6000, 5600});
    sample(dst_lign, {1000, 1200}, {3800, 4000});
    sample(dst_lign, {1000, 4000}, {3800, 1200});
    sample(dst_recA, {0, 400}, {4800, 4800});
    sample(dst_cerc, {1600, 1800}, {3200, 3400});
}

void Btn_StyleTrait(EditorHost& host, bool AShowOngletDefaut)
{
    // Everything is on offer because this style is the starting point for future drawings of
    // different shapes. Cancelling leaves the host's style as it was, and after OK it is also
    // stored if saving of settings is active.
    TDlg108ZV dialog(host, host.currentLineStyle(), {true, true, true, true, AShowOngletDefaut});
    if (!dialog.run())
        return;
    host.currentLineStyle() = dialog.Style();
    if (SauvegardeReglagesActive)
        DialogState("MDI").EcrireTexte("courant_trait", toLine(dialog.Style()));
}

} // namespace quimbel
