#pragma once

#include <QImage>
#include <QRect>

namespace quimbel::test {

/// Around every pixel of the picture that is not white: what was drawn on a white page.
QRect inkBox(const QImage& picture);

} // namespace quimbel::test
