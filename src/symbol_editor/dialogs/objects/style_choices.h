#pragma once

#include <QStringList>

namespace quimbel::plenor {

/// The six line styles that the dialogs offer; the two dashed styles of other programs are left
/// out. The arc's list names the sixth after its one-pixel width.
QStringList lineStyleChoices(bool axisIsOnePixel);
/// The nine fill styles of an arc.
QStringList arcStyleChoices();
/// The eight interior styles of a closed outline.
QStringList brushStyleChoices();

} // namespace quimbel::plenor
