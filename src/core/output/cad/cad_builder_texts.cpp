// The texts that painters hand to the builder, as one-line or multi-line CAD texts.

#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/style/font_mapping.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/position_text.h"
#include "core/model/text/text.h"
#include "core/output/cad/cad_builder.h"
#include "core/output/cad/cad_drawing.h"
#include "core/output/cad/cad_text_rules.h"
#include "core/render/canvas/placed_text.h"

#include <array>
#include <cmath>

namespace quimbel {
namespace {

/// From the baseline to an underline, in text heights, when no letter reaches below it.
constexpr double underlineDrop = 0.2;
/// From the baseline to the foot of the letters that reach below it, in text heights.
constexpr double descenderDepth = 0.3;
// Of an underline drawn as a polyline, in text heights, so that it thickens with the letters.
constexpr double underlineWidthShare = 0.1;
/// Above the top of the capitals, in drawing units, and thick.
constexpr double overlineRise = 0.04;
// In drawing units like the rise, so an overline keeps its thickness whatever the height of the
// text.
constexpr double overlineWidth = 0.01;
/// Of a place: "03 - B4".
constexpr int folioAndMarks = 1;

// Attachments run from 1 to 9 in rows of three, left to right and then top to bottom: 5 is the
// centre of the middle row.
constexpr int attachmentColumns = 3;

/// From the top of the capitals to the attachment point, in text heights.
double rowDepth(cad::VAlign row)
{
    constexpr double half = 0.5;
    return row == cad::VAlign::Top ? 0 : row == cad::VAlign::Middle ? half : 1;
}

// The attachment must lie within 1 to 9, since the index is not checked here or in rowOf. For 6,
// (6 - 1) % 3 = 2 gives the right column.
cad::HAlign columnOf(int attachment)
{
    constexpr std::array columns{cad::HAlign::Left, cad::HAlign::Centre, cad::HAlign::Right};
    return columns[size_t((attachment - 1) % attachmentColumns)];
}

// The whole division drops the column: for 6, (6 - 1) / 3 = 1 gives the middle row.
cad::VAlign rowOf(int attachment)
{
    constexpr std::array rows{cad::VAlign::Top, cad::VAlign::Middle, cad::VAlign::Bottom};
    return rows[size_t((attachment - 1) / attachmentColumns)];
}

/// The attachment that the text's kind asks for, or the top of its alignment.
int attachmentOf(const PlacedText& placed)
{
    constexpr int lastAttachment = 9;
    const std::optional<FileAnchor>& anchor = placed.fileAnchor;
    // An attachment outside 1 to 9 is passed over for the alignment's, because columnOf and rowOf
    // index their arrays with it.
    if (anchor && anchor->attachment >= 1 && anchor->attachment <= lastAttachment)
        return anchor->attachment;
    return AttacheMTEXT(placed.align);
}

/// The stored point moved by the text offset, as a free text is unless its kind anchors it
/// elsewhere.
QPointF insertionPoint(const PlacedText& placed, double offset)
{
    const std::optional<FileAnchor>& anchor = placed.fileAnchor;
    const QPointF point = anchor ? anchor->point : placed.anchor;
    // These are multiples of the text offset, not lengths. A free text takes them from its font's
    // angle even when the options drop angles from the drawing.
    const QPointF offsets = anchor ? anchor->offsets : freeTextOffsets(placed.font.Angle);
    // The drawing's Y axis points up.
    return cadPointOf(point) + QPointF(offsets.x(), -offsets.y()) * offset;
}

// In degrees. An angle given by the anchor wins over the font's, even when it is zero.
int fileAngle(const PlacedText& placed)
{
    const std::optional<FileAnchor>& anchor = placed.fileAnchor;
    return anchor && anchor->angle ? *anchor->angle : placed.font.Angle;
}

} // namespace

/// A text's lettering and where its letters lie, in drawing units.
struct CadBuilder::Lettered {
    cad::Lettering lettering;
    QPointF at;  ///< The insertion point.
    // Derived from `at` by place(), which must be used to move the text: underline, overline and
    // strike-out are all measured from here.
    QPointF top; ///< Of the capitals, at the alignment point.
    cad::VAlign row = cad::VAlign::Top;
    // Unit vectors, in the reading direction and from the capitals towards the baseline. Without
    // rotation they are (1, 0) and (0, -1), as the drawing's Y axis points up.
    QPointF along, down;
    double cell = 0; ///< The height of the screen's cell, in drawing units.
    double width = 0;
    TTrait underline = TTrait::Aucun, overline = TTrait::Aucun;
};

// A colour imposed on the whole drawing comes first, then the text's own if the options keep it,
// and otherwise the foreground colour.
cad::Color CadBuilder::textColor(const QColor& color) const
{
    if (const auto forced = forcedColor())
        return *forced;
    if (option().Texte.RespecterCouleur)
        return cad::Color::of(color.rgb());
    return {cad::Color::Kind::Foreground};
}

// Gives the style's name and, at its first use, adds the style to the recorder's drawing. Call it
// for each text that names a style, or the drawing would lack the definition.
QString CadBuilder::textStyle(const TPolice& font)
{
    if (!option().Texte.RespecterNomPolice)
        return QStringLiteral("Standard");
    // Without RespecterStyle all variants of a font share one style. Underlining counts in the
    // name only: the style's record has bold and italic flags, and the text itself carries the
    // underline.
    const int styles =
        option().Texte.RespecterStyle ? font.Style & (fsBold | fsItalic | fsUnderline) : 0;
    const QString name = cad::validName(NomStyleTexte(font.Nom, styles));
    // Compared without regard to case, so two names that differ only in case make a single style.
    if (!styles_.contains(name.toCaseFolded())) {
        styles_.insert(name.toCaseFolded());
        recorder_->drawing().textStyles.push_back(
            {name, font.Nom, {}, bool(styles & fsBold), bool(styles & fsItalic)});
    }
    return name;
}

// Decides between no underline, a control code within the text and a separate line. One-line and
// multi-line texts each have their own option.
TTrait CadBuilder::underlining(const PlacedText& placed, bool oneLine) const
{
    if (!(placed.font.Style & fsUnderline) || !option().Texte.RespecterStyle)
        return TTrait::Aucun;
    if (!oneLine)
        return option().Texte.Souligne_MTEXT;
    const TTrait chosen = option().Texte.Souligne_TEXT;
    // DWG files lose the underline code of one-line texts: a line stands for it, and the journal
    // says so. Zone lines keep the code.
    if (chosen == TTrait::CodeDeControle && option().FormatAutre.DWG && placed.source) {
        warnOfForcedUnderline(*placed.source, placed.text);
        return TTrait::Ligne;
    }
    return chosen;
}

void CadBuilder::warnOfForcedUnderline(const TTexte& source, const QString& shown) const
{
    const QString place = PositionPoint(document(), source.Pos, folio(), folioAndMarks);
    const QString folioText = TexteFolio(document(), folio(), TCodeFormatFolio::f_2p);
    JournalAvertissement(true, {tr("Format DWG et texte souligné: "),
                                tr("L'option: Dessiner un trait ( LINE ) est forcée."),
                                tr("Texte concerné: ") + shown + " ( " + place + " )",
                                "( " + source.TexteInfo(folioText) + " )"});
}

TTrait CadBuilder::overlining(const PlacedText& placed) const
{
    return placed.overlined ? option().Texte.Barre_MTEXT : TTrait::Aucun;
}

// Works out size, direction and position, with `scale` shrinking a script beside its main text.
// The text style, the underline and the overline are left for the caller to set before
// addLettering.
CadBuilder::Lettered CadBuilder::lettered(const PlacedText& placed, const QString& text,
                                          double scale) const
{
    const double angle = option().Texte.RespecterAngle ? fileAngle(placed) : 0;
    const double radians = qDegreesToRadians(angle);
    // Files keep the font's height: the smaller print of paper is the painter's own.
    const double cell = placed.font.Haut / modelUnitsPerCadUnit;
    const double height = cell * option().Coefficient.Texte;
    Lettered lettered;
    lettered.along = {std::cos(radians), std::sin(radians)};
    // `along` turned a quarter clockwise: at 90 degrees the text reads upwards, along (0, 1), and
    // its foot lies to the right, down (1, 0).
    lettered.down = {std::sin(radians), -std::cos(radians)};
    lettered.cell = cell * scale;
    lettered.width = widthInCellHeights(text, placed.font) * lettered.cell;

    cad::Lettering& lettering = lettered.lettering;
    lettering.text = text;
    lettering.height = height * scale;
    lettering.angle = angle;
    const int attachment = attachmentOf(placed);
    // A free text is aligned by its own alignment, any other by the column of its attachment. The
    // row comes from the attachment for both.
    lettering.hAlign = placed.freeText ? AlignementTEXT(placed.align) : columnOf(attachment);
    lettered.row = rowOf(attachment);
    // Comes last, as place() needs the height, the direction and the row. The offset uses the
    // unscaled height, so a script starts from the same point as its main text.
    place(lettered, insertionPoint(placed, height * textOffsetShare));
    return lettered;
}

void CadBuilder::place(Lettered& text, QPointF at)
{
    text.at = at;
    // Goes back up from the attachment point: for a height of 2.5, by 0 from the top row, 1.25
    // from the middle and 2.5 from the bottom.
    text.top = at - text.down * text.lettering.height * rowDepth(text.row);
}

// Writes the text, then the lines that its underline and overline ask for. With a control code the
// text carries the mark itself and no line is added.
void CadBuilder::addLettering(const Lettered& text, bool oneLine, const cad::Entity& looks)
{
    cad::Entity entity = looks;
    if (oneLine) {
        cad::Text single;
        static_cast<cad::Lettering&>(single) = text.lettering;
        single.vAlign = cad::VAlign::Top;
        single.position = single.end = text.at;
        single.underlined = text.underline == TTrait::CodeDeControle;
        entity.shape = single;
    } else {
        cad::MText lines;
        static_cast<cad::Lettering&>(lines) = text.lettering;
        lines.vAlign = text.row;
        lines.position = text.at;
        lines.underlined = text.underline == TTrait::CodeDeControle;
        lines.overlined = text.overline == TTrait::CodeDeControle;
        entity.shape = lines;
    }
    // Added by copy, since the entity then lends its layer and colour to the lines, which replace
    // its shape.
    addEntity(entity);
    if (text.underline == TTrait::Ligne)
        addUnderline(text, entity);
    if (text.overline == TTrait::Ligne)
        addOverline(text, entity);
}

void CadBuilder::addUnderline(const Lettered& text, const cad::Entity& looks)
{
    const double height = text.lettering.height;
    const double below = ContientJambage(text.lettering.text) ? descenderDepth : underlineDrop;
    // Back from the alignment point to the left end of the text, then one height down to the
    // baseline and on by the drop. For a height of 2.5 that is 3 below the top of the capitals, or
    // 3.25 with descending letters.
    const QPointF start = text.top -
                          text.along * text.width * shareBeforeAlignment(text.lettering.hAlign) +
                          text.down * height * (1 + below);
    const QPointF end = start + text.along * text.width;
    cad::Entity line = looks;
    // Wire-frame drawings get a line without width, the improved quality a polyline a tenth of the
    // text height wide.
    if (option().Qualite == TQualite::qFilaire)
        line.shape = cad::Line{start, end};
    else
        line.shape = cad::Polyline{{{start}, {end}}, false, height * underlineWidthShare};
    addEntity(std::move(line));
}

void CadBuilder::addOverline(const Lettered& text, const cad::Entity& looks)
{
    // Subtracting `down` moves up, so the line clears the capitals by the fixed rise.
    const QPointF start = text.top -
                          text.along * text.width * shareBeforeAlignment(text.lettering.hAlign) -
                          text.down * overlineRise;
    const QPointF end = start + text.along * text.width;
    cad::Entity line = looks;
    if (option().Qualite == TQualite::qFilaire)
        line.shape = cad::Line{start, end};
    else
        line.shape = cad::Polyline{{{start}, {end}}, false, overlineWidth};
    addEntity(std::move(line));
}

void CadBuilder::addStrikeOut(const Lettered& text, double width, const cad::Entity& looks)
{
    // The top of the cell lies one text offset above the capitals.
    const QPointF cellTop = text.top - text.down * text.lettering.height * textOffsetShare;
    // The depth is a share of the screen's cell, not of the letters' height, hence the start from
    // the top of the cell.
    const QPointF start = cellTop -
                          text.along * width * shareBeforeAlignment(text.lettering.hAlign) +
                          text.down * text.cell * strikeOutDepth;
    cad::Entity line = looks;
    line.shape = cad::Line{start, start + text.along * width};
    addEntity(std::move(line));
}

// Lays out both parts as if each stood alone, then lets scriptCorners place them side by side from
// their widths and the main text's alignment.
CadBuilder::Lettered CadBuilder::addScripted(const PlacedText& placed, const cad::Entity& looks)
{
    Lettered main = lettered(placed, placed.text, 1);
    Lettered script = lettered(placed, placed.script, scriptScale);
    const auto corners =
        scriptCorners({main.at, main.along, main.down, main.lettering.hAlign, main.lettering.height,
                       main.width, script.width, placed.lowered});
    for (Lettered* part : {&main, &script}) {
        // The corners are top left ones, so both parts must be left-aligned and in the top row
        // before place() computes their tops.
        part->lettering.hAlign = cad::HAlign::Left;
        part->row = cad::VAlign::Top;
        place(*part, corners[part == &main ? 0 : 1]);
        part->lettering.style = textStyle(placed.font);
        part->underline = underlining(placed, false);
        part->overline = overlining(placed);
        // An empty main part adds no entity, yet it is still placed because the strike-out starts
        // from it.
        if (!part->lettering.text.isEmpty())
            addLettering(*part, false, looks);
    }
    // Now left-aligned, the main part can be lengthened over the script, so that one strike-out
    // crosses both.
    main.width += script.width;
    return main;
}

void CadBuilder::take(const PlacedText& placed, const QColor& color)
{
    // The shape is a placeholder that addLettering or the line methods replace; only the layer and
    // the colour matter here.
    const cad::Entity looks{cad::Text(), layer_, textColor(color)};
    if (!placed.script.isEmpty()) {
        const Lettered whole = addScripted(placed, looks);
        if (placed.font.Style & fsStrikeOut)
            addStrikeOut(whole, whole.width, looks);
        return;
    }
    Lettered text = lettered(placed, placed.text, 1);
    text.lettering.style = textStyle(placed.font);
    const bool oneLine = placed.freeText;
    text.underline = underlining(placed, oneLine);
    // Only the multi-line shape is given an overline, so one-line texts go without.
    text.overline = oneLine ? TTrait::Aucun : overlining(placed);
    addLettering(text, oneLine, looks);
    if (placed.font.Style & fsStrikeOut)
        addStrikeOut(text, text.width, looks);
}

} // namespace quimbel
