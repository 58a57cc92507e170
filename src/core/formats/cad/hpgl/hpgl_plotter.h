#pragma once

#include "core/formats/cad/drawing.h"
#include "core/formats/cad/hpgl/hpgl_commands.h"

#include <QHash>
#include <QRectF>
#include <QTransform>

#include <optional>

namespace quimbel::cad {

/// The plotter's state as the instructions change it, and the drawing that its pen leaves.
class HpglPlotter {
public:
    HpglPlotter();

    void run(const HpglCommand& command);
    /// Ends what the pen was drawing.
    Drawing finish();
    /// Of the instructions that it knows.
    int commandCount() const { return commands_; }

private:
    struct LabelStyle {
        double width = 1.9;  ///< Of a character cell's letter, in millimetres.
        double height = 2.7; ///< Of capitals.
        double angle = 0;
        int origin = 1; ///< 1 to 9 as on a telephone turned upside down; 11 to 19 set off.
    };

    void initialise();
    void movePen(const std::vector<double>& numbers);
    void penTo(QPointF point);
    void encodedPolyline(const QByteArray& characters);
    void lineTo(QPointF point);
    void flushStroke();
    void arc(const std::vector<double>& numbers, bool relative);
    void circle(const std::vector<double>& numbers);
    void wedge(const std::vector<double>& numbers, bool filled);
    void rectangle(const std::vector<double>& numbers, bool relative, bool filled);
    void polygonMode(const std::vector<double>& numbers);
    void fillPolygon();
    void edgePolygon();
    void label(const QByteArray& text);
    void scale(const std::vector<double>& numbers);
    void inputWindow(const std::vector<double>& numbers);
    void clipWindow(const std::vector<double>& numbers);
    void rotate(const std::vector<double>& numbers);
    void penColour(const std::vector<double>& numbers);
    void penWidth(const std::vector<double>& numbers);
    void lineType(const std::vector<double>& numbers);
    void labelSize(const std::vector<double>& numbers, bool relative);
    void labelDirection(const std::vector<double>& numbers, bool relative);

    /// From the plot's coordinates (plotter or user units) to millimetres on the turned page.
    QPointF toMillimetres(QPointF point) const
    {
        return pageTurn_.map(userToMillimetres_.map(point));
    }
    QPointF pointOf(const std::vector<double>& numbers, std::size_t index) const;
    /// From where the pen is, or from the origin, by a step in the plot's coordinates.
    QPointF stepFrom(QPointF step, bool relative) const;
    double userLength(double length) const;
    /// A direction of the plot's coordinates, in degrees on the page.
    double pageAngle(double plotDegrees) const;
    double penWidth() const;
    Entity entityOf(Shape shape) const;
    bool inking() const { return pen_ > 0; }
    void add(Shape shape);

    Drawing drawing_;
    QTransform userToMillimetres_;
    QTransform pageTurn_;                   ///< RO's quarter turns, about the origin.
    double turn_ = 0;                       ///< In degrees.
    std::optional<QRectF> window_;          ///< IW's, in millimetres: what lies beyond is cut.
    QPointF scalingPoint1_, scalingPoint2_; ///< P1 and P2, in plotter units.
    QPointF position_;                      ///< In millimetres.
    std::vector<Vertex> stroke_;
    std::vector<std::vector<Vertex>> polygon_;
    bool inPolygon_ = false;
    bool down_ = false;
    bool relative_ = false;
    int pen_ = 1;
    QHash<int, QRgb> colours_;
    QHash<int, double> widths_;
    QString lineType_;
    LabelStyle labelStyle_;
    int commands_ = 0;
};

} // namespace quimbel::cad
