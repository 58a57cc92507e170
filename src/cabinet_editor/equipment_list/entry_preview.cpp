/*
 * Paints the tip for one equipment entry, choosing the picture from the result of looking up its
 * view. A view that can be read is drawn as a thumbnail, and a missing or unreadable file gives a
 * coloured panel with its name. Without a view, a valid size gives a scaled rectangle with its
 * measurements, and an invalid one gives a short explanation. The helpers take positions relative
 * to the box and set the painter's font themselves, so they can be called in any order after the
 * white background.
 */
#include "cabinet_editor/equipment_list/entry_preview.h"

#include "cabinet_editor/equipment_list/length_texts.h"

#include "core/foundation/error.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"
#include "core/model/cabinet/equipment_list.h"
#include "core/model/symbol/symbol.h"
#include "core/model/symbol/symbol_file.h"
#include "core/render/symbol/symbol_thumbnail.h"

#include <QPainter>

namespace quimbel::mokran {

namespace {

constexpr QColor missingBackground{255, 170, 0};
constexpr QColor rectangleFill{224, 224, 224};
constexpr int pictureTop = 10;
constexpr int rectangleSide = 120;
constexpr int textsHeight = 90;
// Distance from the top of a tall rectangle to the bottom of the box: its 120 pixels plus a gap of
// 5.
constexpr int tallRectangleBottom = 125;
constexpr int sizeDecimals = 3;
constexpr int fontSize = 10;

QString sizeText(double value)
{
    return millimetres(value, sizeDecimals);
}

void useFont(QPainter& painter, bool bold)
{
    QFont font("Arial", fontSize);
    font.setBold(bold);
    painter.setFont(font);
    painter.setPen(Qt::black);
}

void centredLine(QPainter& painter, const QRect& box, int y, const QString& text)
{
    // The font has to be set before the next line measures its height, because the metrics come
    // from the painter's current font.
    useFont(painter, true);
    painter.drawText(QRect(box.left(), box.top() + y, box.width(), painter.fontMetrics().height()),
                     Qt::AlignHCenter | Qt::AlignTop, text);
}

void line(QPainter& painter, const QRect& box, int y, const QString& text)
{
    useFont(painter, false);
    // drawText with a point places the baseline there. Adding the ascent makes y the top of the
    // text, as it is in centredLine.
    painter.drawText(box.topLeft() + QPoint(5, y + painter.fontMetrics().ascent()), text);
}

void paintMissingFile(QPainter& painter, const QRect& box, const TMkli& entry)
{
    painter.fillRect(box, missingBackground);
    useFont(painter, false);
    const int ascent = painter.fontMetrics().ascent();
    painter.drawText(box.topLeft() + QPoint(0, 2 + ascent), entry.SymboleArmoire.Fichier + ": ");
    painter.drawText(box.topLeft() + QPoint(0, 20 + ascent), tr("Fichier non trouvé"));
}

void paintRectangle(QPainter& painter, const QRect& box, const TMkli& entry,
                    const ProductSize& size)
{
    centredLine(painter, box, 5, tr("Rectangle simple"));
    line(painter, box, 25, tr("Taille définie: "));
    line(painter, box, 40, entry.Taille);
    line(painter, box, 55, "X: " + sizeText(size.width) + "   " + "Y: " + sizeText(size.height));
    // The depth is optional, and a size given with two dimensions leaves the line out.
    if (size.depth > 0)
        line(painter, box, 70, "Z: " + sizeText(size.depth));
    QRect drawn;
    // The longer side becomes 120 pixels and the other keeps the proportion. A size of 200 x 50
    // gives a height of 50 * 120 / 200 = 30; in a box 200 high its top is 90 + (200 - 90 - 30) / 2
    // = 130, centred below the texts. A square takes the other branch and fills 120 x 120.
    if (size.width > size.height) {
        const int height = qRound(size.height * rectangleSide / size.width);
        drawn = {0, textsHeight + (box.height() - textsHeight - height) / 2, rectangleSide, height};
    } else {
        const int width = qRound(size.width * rectangleSide / size.height);
        drawn = {0, box.height() - tallRectangleBottom, width, rectangleSide};
    }
    drawn.moveLeft((box.width() - drawn.width()) / 2);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(rectangleFill);
    // Until here the rectangle is relative to the box; the translation puts it where the box
    // really is.
    painter.drawRect(drawn.translated(box.topLeft()));
}

void paintUnsized(QPainter& painter, const QRect& box, const TMkli& entry)
{
    centredLine(painter, box, 5, tr("Aperçu non disponible"));
    line(painter, box, 30, tr("Taille saisie non valide: "));
    line(painter, box, 45, "( " + entry.Taille + " )");
}

} // namespace

void DessinerHintApercu(const TMkli& entry, const ViewLibraries& libraries,
                        const ViewIndex& subFolders, QPainter& painter, const QRect& box,
                        const PaintOptions& options)
{
    painter.fillRect(box, Qt::white);
    // The lookup runs on a copy, so nothing it may change reaches the caller's entry.
    TMkli probe = entry;
    const QStringList folders(libraries.folders.begin(), libraries.folders.end());
    const TMkli::Lookup lookup = probe.Placement(folders, subFolders);
    switch (lookup.result) {
    case TErreurPlacement::epOK:
    case TErreurPlacement::epOK_Dvid: {
        try {
            const TSymbole view = readSymbolFile(lookup.path);
            const QRect area = box.adjusted(0, pictureTop, 0, 0);
            DessinerVignetteSymbole(painter, area, view, options,
                                    {.margins = {{entry.Marge.G, entry.Marge.D}}});
        } catch (const Error&) {
            // A file that exists but cannot be read is reported like a missing one. The panel
            // fills the whole box and so covers anything drawn before the failure.
            paintMissingFile(painter, box, entry);
        }
        return;
    }
    case TErreurPlacement::epKO:
        paintMissingFile(painter, box, entry);
        return;
    default:
        // No view is assigned, so the size decides what can be shown, the same choice that
        // dragging the entry makes.
        if (const std::optional<ProductSize> size = entry.TailleValide())
            paintRectangle(painter, box, entry, *size);
        else
            paintUnsized(painter, box, entry);
    }
}

} // namespace quimbel::mokran
