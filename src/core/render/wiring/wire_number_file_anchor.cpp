#include "core/render/wiring/wire_number_file_anchor.h"

#include "core/model/wiring/wire_number.h"
#include "core/render/paint_context.h"

namespace quimbel {
namespace {

constexpr int upright = 90;

/// Away from the point in the way that the alignment reads: forward for a left-aligned number,
/// back for a right-aligned one, not at all for a centred one.
double alongAlignment(int align)
{
    return align == alignLeft ? 1 : align == alignRight ? -1 : 0;
}

struct Placement {
    AttachmentRow row;
    QPointF offsets; ///< Along the model's axes, whose Y grows downwards.
};

Placement levelPlacement(const TNumero& number)
{
    switch (number.Sens) {
    case TSens::haut:
        return {AttachmentRow::Bottom, {0, -1}};
    case TSens::bas:
        return {AttachmentRow::Top, {0, 1}};
    case TSens::droite:
    case TSens::gauche:
        return {AttachmentRow::Bottom, {alongAlignment(number.AlignH), 0}};
    default:
        return {AttachmentRow::Top, {}};
    }
}

Placement uprightPlacement(const TNumero& number)
{
    switch (number.Sens) {
    case TSens::haut:
    case TSens::bas:
        return {AttachmentRow::Top, {0, -alongAlignment(number.AlignH)}};
    case TSens::droite:
        return {AttachmentRow::Top, {1, 0}};
    case TSens::gauche:
        return {AttachmentRow::Bottom, {-1, 0}};
    default:
        return {AttachmentRow::Top, {}};
    }
}

} // namespace

FileAnchor fileAnchorOf(const TNumero& number)
{
    const Placement placement = number.Police.Angle == 0 ? levelPlacement(number)
                                : number.Police.Angle == upright
                                    ? uprightPlacement(number)
                                    : Placement{AttachmentRow::Top, {}};
    return {toPointF(number.Pos), placement.offsets, attachmentOf(placement.row, number.AlignH)};
}

} // namespace quimbel
