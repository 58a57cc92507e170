/*
 * Plugs into Qt's style interface: widgets ask the style for measures and rectangles, then hand it
 * a painter and an option that describes their state. The class adds no fields of its own, so an
 * answer has to come from the arguments or from the wrapped style. Measures, rectangles and
 * drawing describe the same controls and must be changed together.
 */
#pragma once

#include <QProxyStyle>
#include <QStyleOption>

namespace quimbel {

/// Fusion without its gradients and bevels: flat controls, one accent colour, roomier rows.
class FlatStyle : public QProxyStyle {
public:
    FlatStyle();

    QPalette standardPalette() const override;
    // This override would hide the base class's overloads for the application and the palette, so
    // the using-declaration below brings them back.
    void polish(QWidget* widget) override;
    using QProxyStyle::polish;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;
    // Qt's controls use these rectangles for mouse hits too, so they must match what
    // drawComplexControl paints.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;

private:
    void drawGroup(const QStyleOptionGroupBox& group, QPainter* painter,
                   const QWidget* widget) const;
};

} // namespace quimbel
