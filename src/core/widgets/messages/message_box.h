#pragma once

#include <QString>

class QWidget;

namespace quimbel {

/// Makes `AfficherMessage` and its kin open message boxes.
void installMessageBoxes();

/// The suite's texts end their lines with "\r"; Qt's widgets want "\n".
QString withLineFeeds(QString text);

/// The window over which a box or chooser belongs when its caller has none; may be null.
QWidget* frontWindow();

} // namespace quimbel
