/*
 * Writes sheets as HP-GL/2 commands for a pen plotter. `begin` sets up the page, each `add` plots
 * a sheet on it through the callbacks of `Plotter`, and `end` lifts the pen and puts it away.
 * Commands gather in `bytes_` and go to the file when each of these calls ends. Pens, colours and
 * widths carry over from sheet to sheet, so one writer has to plot the whole page.
 */
#include "core/formats/cad/vector/sheet_writers.h"

#include <QIODevice>

#include <array>
#include <charconv>
#include <limits>
#include <span>

namespace quimbel::cad {
namespace {

class PltWriter : public Plotter, public SheetWriter {
public:
    explicit PltWriter(QIODevice& file) : file_(file) {}

    void begin(const Sheet& first) override
    {
        const QSize size = (first.size * stepsPerMillimetre).toSize();
        command("IN", {});
        command("IP", {0, 0, size.width(), size.height()});
        command("NP", {penCount});
        command("TR", {0}); // White covers what is under it.
        flush();
    }

    void add(const Sheet& sheet) override
    {
        // The largest coordinate that HP-GL/2 takes; at 40 steps to the millimetre it lies some
        // 200 metres out.
        constexpr int largestCoordinate = (1 << 23) - 1;
        plot(sheet, {.unitsPerMillimetre = stepsPerMillimetre,
                     .yUp = true,
                     .largestCoordinate = largestCoordinate,
                     .hollowLetters = true});
        flush();
    }

    void end() override
    {
        command("PU", {});
        command("SP", {0});
        flush();
    }

private:
    static constexpr double stepsPerMillimetre = 40;
    static constexpr int penCount = 256;

    void usePen(const Pen& pen) override
    {
        constexpr int lineEnds = 1, lineJoins = 2, butt = 1, round = 4;
        // Only noted here, since a fill may select another pen before the next stroke. The width
        // names no pen and so holds for all of them.
        strokeColor_ = pen.color;
        // In millimetres, not steps: a width of 4 steps is written as 0.100.
        bytes_ += "PW" + QByteArray::number(pen.width / stepsPerMillimetre, 'f', 3) + ";\n";
        command("LA", {lineEnds, pen.roundEnds ? round : butt, lineJoins, round});
    }

    void stroke(const QPolygon& points) override
    {
        selectColor(strokeColor_);
        command("PU", {points.front().x(), points.front().y()});
        drawOn(points);
    }

    void fill(const QList<QPolygon>& loops, QRgb color) override
    {
        selectColor(color);
        for (const QPolygon& loop : loops) {
            // The move to the first loop's start comes before polygon mode, which takes the
            // current position as its first point. `PM1` closes a loop and `PM2` the last one, so
            // two loops give PU, PM0, PD, PM1, PU, PD, PM2 and then FP, which fills by the
            // even-odd rule.
            command("PU", {loop.front().x(), loop.front().y()});
            if (&loop == &loops.front())
                command("PM", {0});
            drawOn(loop);
            command("PM", {&loop == &loops.back() ? 2 : 1});
        }
        command("FP", {});
    }

    void drawOn(const QPolygon& points)
    {
        coordinates_.clear();
        // The pen already stands on the first point.
        for (qsizetype i = 1; i < points.size(); ++i)
            coordinates_.insert(coordinates_.end(), {points[i].x(), points[i].y()});
        command("PD", coordinates_);
    }

    /// Each colour has its pen, from 1 on; when they run out, they are given out again.
    void selectColor(QRgb color)
    {
        if (!colors_.contains(color)) {
            // Pen 0 is left out, so 255 colours fit; the next one empties the list and becomes pen
            // 1.
            if (colors_.size() == penCount - 1)
                colors_.clear();
            colors_ << color;
            command("PC", {int(colors_.size()), qRed(color), qGreen(color), qBlue(color)});
        }
        // `selected_` starts at 0, which no colour gets, so the first colour always selects its
        // pen.
        if (const int pen = int(colors_.indexOf(color)) + 1; std::exchange(selected_, pen) != pen)
            command("SP", {pen});
    }

    void command(const char* name, std::initializer_list<int> arguments)
    {
        command(name, std::span(arguments.begin(), arguments.end()));
    }

    void command(const char* name, std::span<const int> arguments)
    {
        bytes_ += name;
        for (size_t i = 0; i < arguments.size(); ++i) {
            if (i > 0)
                bytes_ += ',';
            appendNumber(arguments[i]);
        }
        bytes_ += ";\n";
    }

    /// Straight into the file's bytes: the strokes of the letters make millions of them.
    void appendNumber(int value)
    {
        // Room for ten digits and a sign, as in -2147483648, so the conversion cannot run out of
        // space.
        std::array<char, std::numeric_limits<int>::digits10 + 2> digits;
        const char* end = std::to_chars(digits.begin(), digits.end(), value).ptr;
        bytes_.append(digits.data(), end - digits.data());
    }

    // Leaves `bytes_` empty, so that nothing is written twice.
    void flush() { file_.write(std::exchange(bytes_, {})); }

    QIODevice& file_;
    QByteArray bytes_;
    std::vector<int> coordinates_; ///< Kept from one stroke to the next, to reuse its memory.
    QList<QRgb> colors_;
    QRgb strokeColor_ = 0;
    int selected_ = 0;
};

} // namespace

std::unique_ptr<SheetWriter> pltWriter(QIODevice& file)
{
    return std::make_unique<PltWriter>(file);
}

} // namespace quimbel::cad
