#pragma once

#include "core/model/symbol/position_format.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;

namespace quimbel {

/// How the generators of symbols write the "Position" column: "CB1" to "CB5" and a sample.
class PositionComposition : public QWidget {
public:
    PositionComposition();

    TSetAffPosition format() const;

private:
    void showSample();

    std::array<QCheckBox*, 5> parts_{};
    QLabel* sample_;
};

} // namespace quimbel
