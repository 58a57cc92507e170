/*
 * Paints the program's name and version at fixed places on a grey ground, each text drawn three
 * times so that it looks pressed in. When the Unicode option is set, a plain line with the
 * character set and a picture follow below. The version and the options are read at each paint, so
 * a repaint is enough to show a change.
 */
#include "core/editor/frame/engraved_title.h"

#include "core/foundation/program/identity.h"
#include "core/foundation/settings/character_sets.h"
#include "core/foundation/settings/folder_options.h"
#include "core/widgets/application/icons.h"

#include <QPainter>

namespace quimbel {

namespace {

constexpr QPoint namePlace(50, 80);
constexpr int namePoints = 30;
constexpr QPoint versionPlace(80, 140);
constexpr int versionPoints = 15;
constexpr QPoint characterSetPlace(80, 170);
constexpr QPoint characterSetPicturePlace(32, 150);
constexpr int characterSetPoints = 10;
constexpr int characterSetPictureSize = 32;
constexpr QSize titleSize(560, 200);
constexpr int backgroundGrey = 128;

QFont titleFont(int points, bool italic)
{
    QFont font("Arial");
    font.setPointSize(points);
    // Sizes 30 and 15 come out bold; size 10, the character set's own, does not.
    font.setBold(points > characterSetPoints);
    font.setItalic(italic);
    return font;
}

/// Light below and right, shadow above and left, and the text itself in the background's grey
/// between them: it seems pressed into the page. `place` is the top left of the text.
void writeEngraved(QPainter& painter, QPoint place, const QString& text)
{
    // The rectangle only fixes the top left corner: it has no size, and TextDontClip lets the text
    // run beyond it.
    const auto write = [&](QPoint at, const QColor& ink) {
        painter.setPen(ink);
        painter.drawText(QRect(at, QSize()), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
    };
    // The order matters, as each copy covers part of the one before. For a place of (50, 80) white
    // goes to (50, 80), black to (48, 78) and the grey face last to (49, 79), which leaves only
    // thin edges of the other two.
    write(place, Qt::white);
    write(place - QPoint(2, 2), Qt::black);
    write(place - QPoint(1, 1), engravedBackground());
}

QString versionText()
{
    const TVersionLogiciel& version = VersionActive();
    return EngravedTitle::tr("Version ") + QString("%1.%2").arg(version.Haute).arg(version.Basse) +
           version.LettreVersion;
}

} // namespace

QColor engravedBackground()
{
    return {backgroundGrey, backgroundGrey, backgroundGrey};
}

EngravedTitle::EngravedTitle()
{
    setObjectName("EngravedTitle");
    setAccessibleName(NomLogiciel());
}

QSize EngravedTitle::sizeHint() const
{
    return titleSize;
}

void EngravedTitle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), engravedBackground());
    painter.setFont(titleFont(namePoints, true));
    writeEngraved(painter, namePlace, NomLogiciel());
    painter.setFont(titleFont(versionPoints, false));
    writeEngraved(painter, versionPlace, versionText());
    if (!OptionDossier.International.Unicode)
        return;

    // value() gives an empty label for an index that has none, so the brackets are still drawn.
    const QString set = characterSetLabels().value(OptionDossier.International.IndexCharSet);
    painter.setFont(titleFont(characterSetPoints, false));
    painter.setPen(QColor(Qt::lightGray));
    painter.drawText(QRect(characterSetPlace, QSize()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                     tr("[ Unicode: %1 ]").arg(set));
    painter.drawPixmap(characterSetPicturePlace,
                       icon("preferences-desktop-locale").pixmap(characterSetPictureSize));
}

} // namespace quimbel
