/*
 * Lists the drawing files of a folder and counts the entities on a layer for display. Names are
 * filtered by extension alone, without opening the files, while the counts come from a drawing
 * already read.
 */
#include "core/model/drawing_import/drawing_files.h"

#include "core/formats/cad/drawing.h"
#include "core/foundation/text/translate.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>

namespace quimbel {
namespace {

int countOn(const std::vector<cad::Entity>& entities, const QString& layer)
{
    // An entity without a layer name belongs to layer 0, the DXF default, so it counts only there.
    const bool isZero = layer == u"0";
    return int(std::ranges::count_if(entities, [&](const cad::Entity& entity) {
        return entity.layer.isEmpty() ? isZero
                                      : entity.layer.compare(layer, Qt::CaseInsensitive) == 0;
    }));
}

} // namespace

bool isDrawingFile(const QString& name)
{
    const QString suffix = QFileInfo(name).suffix();
    return suffix.compare(u"dxf", Qt::CaseInsensitive) == 0 ||
           suffix.compare(u"dwg", Qt::CaseInsensitive) == 0;
}

QStringList listDrawingFiles(const QString& folder)
{
    QStringList names;
    const QDir dir(folder);
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
        if (isDrawingFile(file.fileName()))
            names << file.fileName();
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    // Numeric mode puts plan2 before plan10. The stable sort keeps the directory's name order for
    // names that the collator finds equal.
    std::ranges::stable_sort(names, collator);
    return names;
}

int layerEntityCount(const cad::Drawing& drawing, const QString& layer)
{
    int count = 0;
    for (const cad::Layout& layout : drawing.layouts)
        count += countOn(layout.entities, layer);
    // A block's entities count once, however many times it is inserted.
    for (const cad::Block& block : drawing.blocks)
        count += countOn(block.entities, layer);
    return count;
}

QString layerLine(const QString& name, int count)
{
    if (count <= 0)
        return name + " - " + "[ " + tr("Vide") + " ]";
    // The plural starts at two: 1 Entité, 2 Entités.
    return name + ": " + QString::number(count) + " " + tr("Entité") + (count >= 2 ? "s" : "");
}

} // namespace quimbel
