#pragma once

#include <QString>

#include <functional>

class QFileDialog;
class QPainter;
class QRect;

namespace quimbel {

/// May throw: the preview then shows why.
using FilePainter = std::function<void(QPainter&, const QRect& box, const QString& path)>;

/// From now on, the choosers that offer that extension, such as ".kvb", draw the selected file.
void registerFilePreview(const QString& extension, FilePainter painter);

/// Gives a chooser its preview, if its filter names a registered extension.
void addFilePreview(QFileDialog& chooser, const QString& filter);

} // namespace quimbel
