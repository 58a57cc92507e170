#include "core/render/symbol/cross_reference_painter.h"

#include "core/model/symbol/symbol.h"
#include "core/render/canvas/shapes.h"

#include <span>

namespace quimbel {
namespace {

constexpr double columnGap = 100;

struct ContactEntry {
    QString text;
    bool normallyClosed;
    int slave = TParamRefCroise::noID;
};

/// Where the slaves are or, as long as none is placed, the contacts that the master offers.
std::vector<ContactEntry> contactEntries(const TSymbole& master)
{
    const bool placed = master.HasRefCroisePlace();
    const bool expands = placed || master.RefCroise.Affichage != TAffRefCroise::aListe;
    std::vector<ContactEntry> entries;
    for (const TRefCroise& reference : master.LRe) {
        if (placed && reference.Libre)
            continue;
        const int slave = reference.Libre ? TParamRefCroise::noID : reference.Esclave.ID;
        if (!expands || !reference.Contacts.Plusieurs) {
            entries.push_back({reference.Esclave.Position,
                               reference.Esclave.TypNoNc == TPosRefCroise::pNC, slave});
            continue;
        }
        for (const TContact& contact : reference.Contacts.LCt)
            entries.push_back({placed ? contact.Position : contact.Borne,
                               contact.TypNoNc == TPosRefCroise::pNC, slave});
    }
    return entries;
}

PlacedText tableCell(const PaintOptions& options, const TTabSymbole& table, const QString& text,
                     double x, int row)
{
    PlacedText cell{text, toPointF(table.Pos) + QPointF(x, double(row) * table.Police.Haut),
                    table.Police, x < 0 ? alignRight : alignLeft, smallPrintScale(options)};
    cell.font.Angle = 0;
    // Files keep the rows at their pitch from the table's point, unmoved by the text offset.
    cell.fileAnchor = FileAnchor{cell.anchor};
    return cell;
}

/// Files lower the heads by the text offset over the rows of placed slaves, and raise them by it
/// over the contacts that a master offers while none is placed.
void moveHeads(const TSymbole& master, std::span<PlacedText> heads)
{
    const QPointF offsets(0, master.HasRefCroisePlace() ? 1 : -1);
    for (PlacedText& head : heads)
        head.fileAnchor->offsets = offsets;
}

/// A patterned frame is drawn side after side from its top left corner, downwards first: that
/// sets where its dashes fall.
void drawFrame(const PaintContext& context, const QRectF& box, const Stroke& stroke)
{
    if (stroke.style == TStyloStyle::pSolid) {
        drawRectangle(context, box, stroke);
        return;
    }
    drawPolyline(
        context,
        {{box.topLeft(), box.bottomLeft(), box.bottomRight(), box.topRight(), box.topLeft()}},
        stroke);
}

} // namespace

CrossReferenceLayout layOutCrossReferences(const PaintOptions& options, const TSymbole& master)
{
    const TParamRefCroise& display = master.RefCroise;
    if (display.Affichage == TAffRefCroise::aMasque ||
        (!master.HasRefCroisePlace() && !display.Contact.Afficher))
        return {};

    const TTabSymbole& table = display.Tableau;
    const bool isList = display.Affichage == TAffRefCroise::aListe;
    CrossReferenceLayout layout;
    int leftRows = 0;
    int rightRows = 0;
    const auto add = [&](const ContactEntry& entry) {
        const bool right = isList || entry.normallyClosed;
        const double x = isList ? 0 : right ? columnGap : -columnGap;
        int& row = right ? rightRows : leftRows;
        layout.texts.push_back(tableCell(options, table, entry.text, x, row++));
        layout.slaves.push_back(entry.slave);
    };
    if (!isList) {
        add({table.NO, false});
        add({table.NC, true});
        moveHeads(master, layout.texts);
    }
    for (const ContactEntry& entry : contactEntries(master))
        add(entry);

    layout.rows = std::max(leftRows, rightRows);
    const double rowHeight = table.Police.Haut;
    const double reach = table.nbX * rowHeight;
    layout.box = QRectF(toPointF(table.Pos), QSizeF(reach, layout.rows * rowHeight));
    if (!isList)
        layout.box.setLeft(table.Pos.X - reach);
    return layout;
}

void DessinerRefCroiseSymbole(const PaintContext& context, const TSymbole& master)
{
    const CrossReferenceLayout layout = layOutCrossReferences(context, master);
    if (layout.rows == 0)
        return;
    if (context.ink != Ink::Ghost) {
        for (const PlacedText& text : layout.texts)
            drawText(context, text);
    }

    const TTabSymbole& table = master.RefCroise.Tableau;
    const Stroke stroke{table.Trait.ColorT, table.Trait.Width * context.settings.CoefTraitFixe,
                        table.Trait.StyleL};
    const QRectF& box = layout.box;
    if (master.RefCroise.Affichage == TAffRefCroise::aListe) {
        // A list has no lines of its own; its corner shows where it is being taken.
        if (context.ink != Ink::Normal)
            drawPolyline(context, {{box.bottomLeft(), box.topLeft(), box.topRight()}}, stroke);
        return;
    }

    const double underHeader = box.top() + table.Police.Haut;
    drawLine(context, toPointF(table.Pos), {box.center().x(), box.bottom()}, stroke);
    drawLine(context, {box.left(), underHeader}, {box.right(), underHeader}, stroke);
    if (master.RefCroise.Affichage == TAffRefCroise::aTableau)
        drawFrame(context, box, stroke);
}

} // namespace quimbel
