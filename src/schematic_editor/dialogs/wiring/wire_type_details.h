/*
 * Declares a widget that describes a wire type; it keeps only the labels, not the type.
 */
#pragma once

#include "core/foundation/style/wire_type.h"

#include <QWidget>

class QLabel;

namespace quimbel::zarvel {

/// A type of wire in words.
class WireTypeDetails : public QWidget {
public:
    WireTypeDetails();

    // Nothing follows later changes to `type`, so call this again after each one.
    void setType(const TCaracFil& type);

private:
    struct ColourLine {
        // Holds both labels and the caption.
        QWidget* row = nullptr;
        QLabel* patch = nullptr;
        QLabel* name = nullptr;

        void show(TColor colour, bool used) const;
    };

    ColourLine addColourLine(const QString& name, const QString& caption);

    QLabel* designation_;
    QLabel* width_;
    ColourLine colour_;
    QLabel* style_;
    std::array<QLabel*, 2> dashLengths_;
    std::array<ColourLine, 2> dashColours_;
};

} // namespace quimbel::zarvel
