#pragma once

#include "core/foundation/style/color.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace quimbel {

/// A small writer of rich text (RTF) files: lines of text, each plain or bold and in a colour of
/// its own, in one font. Any character is kept: what ASCII lacks is written as Unicode.
class RtfWriter {
public:
    struct Line {
        QString text;
        bool bold = false;
        TColor color = clBlack;
    };

    explicit RtfWriter(QString fontName = QStringLiteral("Arial"), int points = 10);

    void addLine(const QString& text, bool bold = false, TColor color = clBlack);
    QByteArray bytes() const;

private:
    int colorIndex(TColor color) const;

    QString fontName_;
    int points_;
    std::vector<Line> lines_;
    std::vector<TColor> colors_;
};

/// Braces, backslashes, tabs and characters beyond ASCII as RTF spells them.
QByteArray rtfEscaped(const QString& text);

} // namespace quimbel
