#pragma once

#include <QRect>

#include <functional>

class QPainter;
class QWidget;

// Tool tips that are pictures. Call these on a QEvent::ToolTip of `owner`. The tip stays while the
// pointer is in `area` of that widget, or anywhere in it when the area is empty.

namespace quimbel {

class EditorHost;
struct PaintOptions;
class TSymbole;

void showPictureHint(QWidget& owner, const QRect& area, QSize size,
                     const std::function<void(QPainter&)>& paint);

/// False, and nothing shows, for a folio that does not exist.
bool showFolioHint(QWidget& owner, const QRect& area, const EditorHost& host, int folio);

void showSymbolHint(QWidget& owner, const QRect& area, const TSymbole& symbol, QSize size,
                    const PaintOptions& options);

} // namespace quimbel
