/*
 * Paints texts, zones of several lines and notes by way of `PlacedText`, which holds the final
 * words, font and position. For texts and zones, `plainLine` builds it and `resolveCodes` then
 * fills in a link or splits off a raised or lowered part. `placedText` and `textBox` give the same
 * resolved words to callers that only measure, so that frames fit what is drawn. The order also
 * settles the colour: the red of a failed link replaces the grey that `plainLine` may have set.
 */
#include "core/render/drawing/text_painter.h"

#include "core/foundation/text/translate.h"
#include "core/model/document/field_text.h"
#include "core/model/document/folio_document.h"
#include "core/model/product/text_code.h"
#include "core/model/text/field_codes.h"
#include "core/model/text/note.h"
#include "core/model/text/text.h"
#include "core/render/canvas/shapes.h"
#include "core/render/text_resolver.h"

namespace quimbel {
namespace {

constexpr int longestScript = 260;
constexpr QSizeF noteSize(480, 800);
constexpr double noteIconGap = 50;
constexpr double noteTitleDrop = 380;

PlacedText splitAtMark(PlacedText text, QStringView mark, bool lowered)
{
    // At any other angle the text is shown raw, with its code and mark.
    if (text.font.Angle != 0 && text.font.Angle != 90)
        return text;
    // The first character is dropped and the rest cut at the mark: in "xm<E>2" the mark is at 2,
    // so the script is "2" and the text "m". The script has to be read before `text.text` is
    // shortened, since it lies beyond the cut.
    const qsizetype cut = text.text.indexOf(mark);
    text.script = text.text.mid(cut + mark.size(), longestScript);
    text.text = text.text.mid(1, cut - 1);
    text.lowered = lowered;
    return text;
}

PlacedText resolveLink(const PaintOptions& options, const PlacedText& text, TCodeTexte code)
{
    switch (code) {
    case TCodeTexte::tcLienXLSNom:
    case TCodeTexte::tcLienXLSAbs:
    case TCodeTexte::tcLienXLS_Autre:
        return withValue(text, resolverOf(options).cell(text.text));
    case TCodeTexte::tcChampBDD:
        return withValue(text, resolverOf(options).freeField(text.text));
    case TCodeTexte::tcErreur:
        // Passed as a failure, so that `withValue` keeps the text and appends this message in red.
        return withValue(text, LinkedValue{tr("Erreur XLS(Syntaxe)"), true});
    default:
        return text;
    }
}

bool isShown(const PaintOptions& options, const TCustomTexte& text)
{
    return options.screenItems ? text.IsVisibleEcran() : text.IsAttributVisible();
}

PlacedText plainLine(const PaintOptions& options, const TCustomTexte& looks, const QString& text)
{
    PlacedText placed{text, toPointF(looks.Pos), looks.Police, looks.AlignH,
                      options.settings.CoefTexte};
    if (looks.IsAttributInvisible_G())
        placed.font.Color = clGray;
    placed.freeText = true;
    return placed;
}

/// A line of a zone is level, whatever the zone's font says.
PlacedText zoneLine(const PaintOptions& options, const TZoneTexte& zone, qsizetype index)
{
    PlacedText line = plainLine(options, zone, zone.Line[index]);
    // Has to precede `resolveCodes`, because `splitAtMark` leaves texts at angles other than 0 and
    // 90 unsplit.
    line.font.Angle = 0;
    // With `Haut` = 250, the third line, at index 2, is 500 below the first.
    line.anchor.ry() += double(index) * zone.Police.Haut;
    // Each line is a text of its own, with its marks and links, as a free text is.
    return resolveCodes(options, std::move(line));
}

/// The frame of a text that is being dragged, or of one that will not be printed.
std::optional<Stroke> frameOf(const PaintContext& context, const TCustomTexte& text)
{
    if (context.ink == Ink::Ghost)
        return Stroke{};
    if (context.ink == Ink::Normal && text.IsAttributInvisible_E())
        return Stroke{text.Police.Color, 0, TStyloStyle::pDashDot};
    return std::nullopt;
}

/// A yellow slip with a folded corner and three lines of writing.
void paintNoteIcon(const PaintContext& context, const QRectF& box)
{
    constexpr Stroke edge{TColor::rgb(176, 134, 16), 15};
    constexpr TColor slip = TColor::rgb(255, 236, 140);
    constexpr TColor foldedOver = TColor::rgb(240, 204, 84);
    constexpr double fold = 160;
    constexpr double inset = 90;

    // The slip leaves out its top right corner. In an icon 430 wide the fold runs from x = 270 on
    // the top edge to y = 160 on the right one, and the triangle that covers it has its third
    // corner at (270, 160).
    const QPointF foldTop = box.topRight() - QPointF(fold, 0);
    const QPointF foldSide = box.topRight() + QPointF(0, fold);
    drawPolygon(context, {{box.topLeft(), foldTop, foldSide, box.bottomRight(), box.bottomLeft()}},
                edge, Fill::solid(slip));
    drawPolygon(context, {{foldTop, foldSide, QPointF(foldTop.x(), foldSide.y())}}, edge,
                Fill::solid(foldedOver));
    // Shares of the height: 800 gives lines at 320, 464 and 608 below the top.
    for (const double share : {0.4, 0.58, 0.76}) {
        const double y = box.top() + share * box.height();
        drawLine(context, {box.left() + inset, y}, {box.right() - inset, y}, edge);
    }
}

} // namespace

PlacedText withValue(PlacedText text, const std::optional<LinkedValue>& value)
{
    // A link "A1" that fails with "x" shows as "A1:x"; a good value replaces the link, and no
    // value at all leaves the text as it was.
    if (value && value->failed) {
        text.text += ':' + value->text;
        text.font.Color = clRed;
    } else if (value) {
        text.text = value->text;
    }
    return text;
}

PlacedText resolveCodes(const PaintOptions& options, PlacedText text)
{
    // A text is either split or looked up, not both, so a link inside a script stays as written.
    const TCodeTexte code = CodeTexteDe(text.text);
    if (code == TCodeTexte::tcExposant)
        return splitAtMark(std::move(text), u"<E>", false);
    if (code == TCodeTexte::tcIndice)
        return splitAtMark(std::move(text), u"<I>", true);
    return resolveLink(options, text, code);
}

PlacedText placedText(const PaintOptions& options, const TTexte& text)
{
    PlacedText placed = plainLine(options, text, text.Text[0]);
    // This is a pointer, not a copy: `text` must outlive the placed text wherever `source` is
    // read.
    placed.source = &text;
    // The value of a field is not searched for codes. The stored text stays when folio numbers are
    // wanted as stored, and when there is no document or the folio is not valid in it.
    if (!text.IsChamp())
        return resolveCodes(options, std::move(placed));
    if (options.storedFolioNumbers && isFolioNumberField(text.IndexChamp))
        return placed;
    if (options.document && options.document->FolioValide(options.folio))
        placed.text = TexteChampDyn(*options.document, text, text.IndexChamp, options.folio);
    return placed;
}

void paint(const PaintContext& context, const TTexte& text)
{
    if (!isShown(context, text))
        return;
    const PlacedText placed = placedText(context, text);
    if (const auto frame = frameOf(context, text))
        drawPolygon(context, placed.corners(), *frame);
    drawText(context, placed);
}

QRectF textBox(const PaintOptions& options, const TZoneTexte& zone)
{
    QPolygonF corners;
    for (qsizetype index = 0; index < zone.Line.size(); ++index)
        corners += zoneLine(options, zone, index).corners();
    // Without the first case, a zone with no lines would report a box at the origin instead of at
    // its own position.
    return corners.isEmpty() ? QRectF(toPointF(zone.Pos), QSizeF(0, 0)) : corners.boundingRect();
}

void paint(const PaintContext& context, const TZoneTexte& zone)
{
    if (!isShown(context, zone))
        return;
    if (const auto frame = frameOf(context, zone))
        drawRectangle(context, textBox(context, zone), *frame);
    for (qsizetype index = 0; index < zone.Line.size(); ++index)
        drawText(context, zoneLine(context, zone, index));
}

QRectF noteBox(const TZoneNote& note)
{
    return {toPointF(note.Pos), noteSize};
}

void paint(const PaintContext& context, const TZoneNote& note)
{
    if (!context.screenItems)
        return;
    const QRectF box = noteBox(note);
    // The box is 480 wide and the icon 50 less, so that captions starting at the box's right edge
    // keep that gap.
    paintNoteIcon(context, box.adjusted(0, 0, -noteIconGap, 0));

    const auto caption = [&](const QString& text, double drop, TFontStyle style) {
        TPolice font = levelOrUpright(note.Police);
        font.Style = style;
        drawText(context, {text, box.topRight() + QPointF(0, drop), font});
    };
    if (note.Note.Statut.Visible)
        caption(TexteStatutNote(note.Note.Statut.Valeur), 0, fsBold);
    // The title keeps its drop of 380 when the status is hidden, so it does not move as the status
    // comes and goes.
    if (note.Note.Titre.Visible)
        caption(note.Note.Titre.Text, noteTitleDrop, fsItalic);
}

} // namespace quimbel
