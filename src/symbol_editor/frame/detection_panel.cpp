/*
 * Shows in a label whether the active window's detection filter leaves objects out, and changes
 * that filter on a mouse press. SetInfoDetection() sets text, colours and weight together; the
 * constructor calls it with null for the resting look.
 */
#include "symbol_editor/frame/detection_panel.h"

#include "symbol_editor/commands/command_tags.h"
#include "symbol_editor/frame/main_frame.h"

#include <QMouseEvent>

namespace quimbel::plenor {

namespace {

const QColor warningColour(255, 170, 0);
constexpr int widthInCharacters = 3;

} // namespace

DetectionPanel::DetectionPanel(TMDI& frame) : frame_(frame)
{
    setObjectName("PanD");
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setMinimumWidth(widthInCharacters * fontMetrics().horizontalAdvance('0'));
    SetInfoDetection(nullptr);
}

void DetectionPanel::SetInfoDetection(const TDetection* filter)
{
    // No filter counts as a full one, so a frame without windows shows "-" and no warning.
    const bool everything = !filter || filter->AllSelect();
    // Starting from the frame's palette each time drops the warning colours of an earlier call.
    QPalette colours = frame_.palette();
    if (!everything) {
        colours.setColor(QPalette::Window, warningColour);
        colours.setColor(QPalette::WindowText, Qt::red);
    }
    setPalette(colours);
    QFont shown = frame_.font();
    shown.setBold(!everything);
    setFont(shown);
    setText(everything ? "-" : "D");
    setToolTip(tr("Détection"));
}

void DetectionPanel::mousePressEvent(QMouseEvent* event)
{
    TChild* window = frame_.activeChild();
    if (!window)
        return;
    if (event->button() == Qt::RightButton) {
        window->setDetection({});
        SetInfoDetection(&window->detection());
    } else {
        frame_.commands().trigger(Cmd::DetectedObjects);
    }
}

} // namespace quimbel::plenor
