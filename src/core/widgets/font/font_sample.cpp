/*
 * Turns a font description into a Qt font at interface size and applies it to labels.
 */
#include "core/widgets/font/font_sample.h"

#include "core/foundation/style/font_mapping.h"

#include <QLabel>

namespace quimbel {

QFont sampleFont(const TPolice& font)
{
    QFont sample = typefaceOf(font).font;
    // A default-constructed `QFont` carries the application's font, hence the interface size.
    sample.setPointSizeF(QFont().pointSizeF());
    sample.setHintingPreference(QFont::PreferDefaultHinting);
    return sample;
}

void showSample(QLabel* label, const TPolice& font, TColor background)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, background.toQColor());
    palette.setColor(QPalette::WindowText, font.Color.toQColor());
    label->setPalette(palette);
    // Without this the label would not paint the background colour set above.
    label->setAutoFillBackground(true);
    label->setFont(sampleFont(font));
}

} // namespace quimbel
