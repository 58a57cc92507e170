#pragma once

#include <QColor>
#include <QRectF>

class QPainter;
class QStyleOption;
class QStyleOptionProgressBar;

/// The drawings that FlatStyle is made of.
namespace quimbel::flat {

/// A rounded rectangle with a one-pixel outline; either colour may be transparent.
void drawPanel(QPainter* painter, const QRectF& rect, const QColor& fill, const QColor& outline);
void drawChevron(QPainter* painter, QPointF centre, const QColor& ink);

bool isDefaultButton(const QStyleOption& option);
void drawButton(QPainter* painter, const QStyleOption& option);
void drawToolButton(QPainter* painter, const QStyleOption& option);
void drawEntry(QPainter* painter, const QStyleOption& option, const QColor& fill);
void drawCheckBox(QPainter* painter, const QStyleOption& option);
void drawRadioButton(QPainter* painter, const QStyleOption& option);
void drawTab(QPainter* painter, const QStyleOption& option);
void drawHeaderSection(QPainter* painter, const QStyleOption& option);
void drawScrollBar(QPainter* painter, const QStyleOption& option, const QRect& slider);
void drawProgress(QPainter* painter, const QStyleOptionProgressBar& bar);

} // namespace quimbel::flat
