#pragma once

#include <QLabel>

namespace quimbel::plenor {

class TMDI;
struct TDetection;

/// "Détection" in the status bar: "-" while the tools pick every kind of object, an orange "D"
/// once some are left out. A left click opens the detected-objects dialog, a right click lets the
/// tools pick everything again.
class DetectionPanel : public QLabel {
public:
    explicit DetectionPanel(TMDI& frame);

    void SetInfoDetection(const TDetection* filter);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    TMDI& frame_;
};

} // namespace quimbel::plenor
