/*
 * Wraps Qt's colour chooser so that its custom colours are loaded from an ini file before the
 * dialog is built and written back when it closes. Qt keeps these colours in static storage shared
 * by all colour dialogs, which is why free functions can read and write them.
 */
#include "core/widgets/color/color_dialog.h"

#include "core/foundation/settings/ini_file.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/widgets/application/failure.h"

namespace quimbel {
namespace {

constexpr auto customColorSection = "ColorPerso";

QString customColorFile()
{
    return DossierFichiersIni() + "CouleurPerso.ini";
}

QString customColorKey(int index)
{
    return "nColor" + QString::number(index);
}

/// An entry reads "ColorA=BBGGRR".
void readCustomColors()
{
    const TCAOIniFile file(customColorFile());
    for (int i = 0; i < QColorDialog::customCount(); ++i) {
        const QString entry = file.ReadString(customColorSection, customColorKey(i), {});
        bool valid = false;
        // Takes what follows the first equals sign: "ColorA=0000FF" gives 255, which is pure red.
        // A missing or unreadable entry fails the conversion and leaves Qt's present colour in
        // that slot.
        const TColor color{entry.section('=', 1).toInt(&valid, 16)};
        if (valid)
            QColorDialog::setCustomColor(i, color.toQColor());
    }
}

void writeCustomColors()
{
    TCAOIniFile file(customColorFile());
    for (int i = 0; i < QColorDialog::customCount(); ++i) {
        const TColor color = TColor::fromQColor(QColorDialog::customColor(i));
        // Slot 0 is written as ColorA, slot 1 as ColorB and so on; reading ignores the letter and
        // goes by the key.
        file.WriteString(customColorSection, customColorKey(i),
                         QString::asprintf("Color%c=%06X", 'A' + i, color.value));
    }
    file.UpdateFile();
}

/// The dialog takes its custom colours as it is built, so they are read before that.
QColor afterReadingCustomColors(TColor initial)
{
    readCustomColors();
    return initial.toQColor();
}

} // namespace

TMaColorDialog::TMaColorDialog(QWidget* parent, TColor initial)
    : QColorDialog(afterReadingCustomColors(initial), parent)
{
    setObjectName("ColorDialog");
}

// Qt comes here on acceptance and on rejection, so custom colours are kept even when the user
// cancels the choice.
void TMaColorDialog::done(int result)
{
    QColorDialog::done(result);
    attempt(writeCustomColors);
}

std::optional<TColor> chooseColor(QWidget* parent, TColor initial)
{
    TMaColorDialog dialog(parent, initial);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return TColor::fromQColor(dialog.selectedColor());
}

} // namespace quimbel
