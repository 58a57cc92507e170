#pragma once

#include <QStringList>

namespace quimbel {

namespace cad {
struct Drawing;
}

/// The names of the folder's DXF and DWG files, whatever the case of their extension, in order.
QStringList listDrawingFiles(const QString& folder);
/// Whether the import can read a file of that name.
bool isDrawingFile(const QString& name);

/// The entities, of all layouts and blocks, that name the layer.
int layerEntityCount(const cad::Drawing& drawing, const QString& layer);
/// "Murs: 3 Entités", or "Vide - [ Vide ]" for a layer that nothing uses.
QString layerLine(const QString& name, int count);

} // namespace quimbel
