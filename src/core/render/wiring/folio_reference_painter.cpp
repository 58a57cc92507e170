#include "core/render/wiring/folio_reference_painter.h"

#include "core/foundation/text/translate.h"
#include "core/model/product/text_code.h"
#include "core/model/schematic/schematic.h"
#include "core/model/wiring/folio_reference.h"
#include "core/render/canvas/figure_sink.h"
#include "core/render/canvas/shapes.h"
#include "core/render/text_resolver.h"
#include "core/render/wiring/folio_reference_file_anchor.h"
#include "core/render/wiring/folio_reference_file_figure.h"
#include "core/render/wiring/schematic_painting.h"

namespace quimbel {
namespace {

constexpr int textsAlongWire = 1; ///< A value of `AffRenvoiF_Pol`.
constexpr int longestDeviceSuffix = 255;

const TSchDiv0& referenceSettings(const PaintOptions& options)
{
    static const TSchDiv0 defaults;
    const TSchema* schematic = asSchematic(options.document);
    return schematic ? schematic->Dive0 : defaults;
}

/// One end of a reference, in the terms that its drawing is built from.
struct ReferenceEnd {
    const T1RenvoiFolio& side;
    bool isArrival;
    QPointF outward; ///< From the wire's end toward the dart and the texts.
    double step;     ///< The dart is three steps long and four wide.
    TPolice font;
    double textScale;
    bool storedUpright; ///< The reference's own font, which the device's text follows in files.

    int index() const { return isArrival ? 2 : 1; }

    QPointF at(double steps) const { return toPointF(side.Pos) + outward * step * steps; }
};

ReferenceEnd endOf(const PaintOptions& options, const TRenvoiFolio& reference, int end)
{
    const TSchDiv0& settings = referenceSettings(options);
    const T1RenvoiFolio& side = reference.R[end];
    const bool vertical = side.Sens == TSens::haut || side.Sens == TSens::bas;
    const bool isArrival = end == 2;

    TPolice font = reference.Police;
    if (settings.AffRenvoiF_Pol == textsAlongWire)
        font.Angle = vertical ? 90 : 0;
    // A level arrival stores the way that the current goes, an upright one its own side.
    const QPointF outward = unitToward(side.Sens) * (isArrival && !vertical ? -1 : 1);
    return {side,
            isArrival,
            outward,
            font.Haut * settings.CoefRenvoiF / 3,
            font,
            options.settings.CoefTexte,
            reference.Police.Angle != 0};
}

/// How far a text stands from where the dart's room ends, in font heights.
struct TextShift {
    double up = 1;      ///< A level text over an upright wire.
    double down = 0;    ///< The same under it.
    double left = 1;    ///< An upright text on the left of a level wire.
    double right = 0;   ///< The same on its right.
    double aside = 0.5; ///< A text that runs the wire's way.
};

PlacedText placeBeyondDart(const ReferenceEnd& end, const QString& text, const TextShift& shift)
{
    constexpr double dartRoom = 5;
    if (end.outward.isNull())
        return {};

    PlacedText placed{text, end.at(dartRoom), end.font, alignCentre, end.textScale};
    const double height = end.font.Haut;
    const bool levelText = end.font.Angle == 0;
    const bool levelWire = end.outward.y() == 0;
    if (levelText && levelWire) {
        placed.align = end.outward.x() > 0 ? alignLeft : alignRight;
        placed.anchor.ry() -= shift.aside * height;
    } else if (levelText) {
        placed.anchor.ry() += (end.outward.y() > 0 ? shift.down : -shift.up) * height;
    } else if (levelWire) {
        placed.anchor.rx() += (end.outward.x() > 0 ? shift.right : -shift.left) * height;
    } else {
        placed.align = end.outward.y() < 0 ? alignLeft : alignRight;
        placed.anchor.rx() -= shift.aside * height;
    }
    return placed;
}

PlacedText targetText(const ReferenceEnd& end)
{
    PlacedText placed = placeBeyondDart(end, end.side.Text, {.left = end.isArrival ? 1.5 : 1});
    placed.fileAnchor = targetFileAnchor(end.side, end.index(), end.font.Angle != 0, end.font);
    return placed;
}

QString TexteRenvoiTA(const PaintOptions& options, const QString& text)
{
    const TSetAffPosition format = referenceSettings(options).AffRenvoiF_TA;
    if (!format.contains(rSy))
        return text;

    const QString dash = QStringLiteral(" - ");
    const qsizetype cut = format.contains(rBo) ? text.indexOf(dash) : -1;
    const QString code = cut < 0 ? text : text.left(cut);
    const QString suffix = cut < 0 ? QString() : text.mid(cut, dash.size() + longestDeviceSuffix);
    switch (CodeTexteDe(code)) {
    case TCodeTexte::tcNone:
    case TCodeTexte::tcChampBDD:
        return text;
    case TCodeTexte::tcExposant:
    case TCodeTexte::tcIndice:
        return {};
    case TCodeTexte::tcErreur:
        return tr("Erreur XLS(Syntaxe)");
    default:
        break;
    }
    const auto value = resolverOf(options).cell(code);
    if (!value)
        return text;
    return value->failed ? value->text : value->text + suffix;
}

PlacedText deviceText(const PaintOptions& options, const ReferenceEnd& end)
{
    constexpr TextShift ofStart{.up = 2, .down = 1, .left = 2, .right = 1, .aside = 1.4};
    constexpr TextShift ofArrival{.up = 2.2, .down = 1.2, .left = 2.4, .right = 1.2, .aside = 1.4};
    PlacedText placed = placeBeyondDart(end, TexteRenvoiTA(options, end.side.TA.Text.Valeur),
                                        end.isArrival ? ofArrival : ofStart);
    placed.fileAnchor = deviceFileAnchor(end.side, end.index(), end.storedUpright, end.font);
    return placed;
}

/// Files size the dart by the font alone and draw it in their own terms.
bool offerFileDart(const PaintContext& context, const ReferenceEnd& end)
{
    if (!context.figureSink)
        return false;
    if (const auto figure = dartFileFigure(end.side, end.index(), end.font.Haut))
        context.figureSink->takeFigure(*figure, context.color(end.font.Color));
    return true;
}

/// The dart of a start points away from the wire, that of an arrival back at it.
void paintDart(const PaintContext& context, const ReferenceEnd& end)
{
    if (offerFileDart(context, end))
        return;
    const double notch = !end.isArrival ? 2 : end.side.Sens == TSens::gauche ? 3 : 4;
    const double way = end.isArrival ? -1 : 1;
    const QPointF tip = end.at(notch + 2 * way);
    const QPointF wings = end.at(notch - way);
    const QPointF across = QPointF(end.outward.y(), end.outward.x()) * 2 * end.step;

    const Stroke stroke{end.font.Color, double(end.side.Width)};
    drawLine(context, end.at(0), end.isArrival ? tip : end.at(notch), stroke);
    drawPolygon(context, {{end.at(notch), wings + across, tip, wings - across}}, stroke,
                Fill::solid(stroke.color));
}

void paintEnd(const PaintContext& context, const ReferenceEnd& end, bool withDevice)
{
    if (end.outward.isNull())
        return;
    paintDart(context, end);
    if (context.ink == Ink::Ghost)
        return;

    // The target stays readable when the reference is highlighted.
    drawText(context.withInk(Ink::Normal), targetText(end));
    if (withDevice)
        drawText(context, deviceText(context, end));
}

} // namespace

PlacedText placedText(const PaintOptions& options, const TRenvoiFolio& reference, int end)
{
    return targetText(endOf(options, reference, end));
}

void paint(const PaintContext& context, const TRenvoiFolio& reference)
{
    if (reference.TypeRF == TTypeRenvoiFolio::trfTA_AvecCadre)
        return;
    for (const int end : {1, 2}) {
        if (reference.folioOf(end) == context.folio)
            paintEnd(context, endOf(context, reference, end), reference.IsTypeTA());
    }
}

} // namespace quimbel
