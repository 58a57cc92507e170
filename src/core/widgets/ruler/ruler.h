#pragma once

#include <QStringList>
#include <QWidget>

namespace quimbel {

enum class TModeGrad {
    mGSur, ///< Labels stand on the graduations: lengths.
    mGCen, ///< Labels stand between them: the frame's columns and rows.
};

enum class TTipeRegleSens { srCroissant, srDecroissant };

/// What a ruler shows, in pixels from the edge that it counts from.
struct RulerScale {
    double Decalage = 0; ///< Of graduation 0.
    double Ecart = 100;  ///< Between main graduations.
    int NbDivSec = 10;
    QStringList Texte; ///< One per graduation; those beyond the last get no main tick.
    int PositionZ = 0; ///< Of the origin mark, always from the left or top.
    TModeGrad ModeGrad = TModeGrad::mGSur;
    TTipeRegleSens Sens = TTipeRegleSens::srCroissant;

    bool operator==(const RulerScale&) const = default;
};

/// A passive ruler along a drawing surface.
class TCustomRegle : public QWidget {
public:
    static constexpr int thickness = 23;

    const RulerScale& scale() const { return scale_; }
    void setScale(const RulerScale& scale);

    /// Of the mark that follows the mouse. It stays out of the corner box.
    int Position() const { return position_; }
    void setPosition(int position);

    void setColorCurseur(const QColor& color);

    /// Where the graduation of that number, or a point between two, lies along the ruler.
    double along(double graduation) const;

protected:
    TCustomRegle(Qt::Orientation orientation, int start, QWidget* parent);
    void paintEvent(QPaintEvent* event) override;

private:
    int length() const;
    void paintInterval(QPainter& painter, int graduation) const;
    void paintLabel(QPainter& painter, double at, const QString& text) const;
    void paintMarks(QPainter& painter) const;

    Qt::Orientation orientation_;
    int start_;
    RulerScale scale_;
    int position_ = 0;
    QColor cursorColor_;
};

/// Spans the vertical ruler too: its first pixels are the corner box, which names the unit.
class TRegleHori : public TCustomRegle {
public:
    explicit TRegleHori(QWidget* parent = nullptr);

    void setTexteZoneLibre(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString corner_;
};

class TRegleVerti : public TCustomRegle {
public:
    explicit TRegleVerti(QWidget* parent = nullptr);
};

} // namespace quimbel
