/*
 * Sets the look of labels that report a state: a panel's tone and background, a tick or cross, a
 * struck-out folder name and a count of absent folders.
 */
#include "core/widgets/controls/status_label.h"

#include "core/foundation/text/translate.h"
#include "core/widgets/application/icons.h"
#include "core/widgets/form/control_traits.h"

#include <QFileInfo>
#include <QLabel>

namespace quimbel {

void ColorerPanneauEtat(QLabel* panel, PanelState state)
{
    // In the order of PanelState.
    static constexpr Tone tones[] = {Tone::normal, Tone::error, Tone::heading};
    // PanelState starts at 1, so alarming, 3, takes tones[2].
    setTone(panel, tones[int(state) - 1]);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QColor(233, 89, 73));
    panel->setPalette(palette);
    // The Window colour set above is painted only while filling is on, so other states do not show
    // it.
    panel->setAutoFillBackground(state == PanelState::alarming);
}

void SetImageValide(QLabel* image, bool valid)
{
    constexpr int side = 16;
    image->setPixmap(icon(valid ? "emblem-success" : "emblem-error").pixmap(side));
    image->show();
}

bool BarrerDossierAbsent(QLabel* label)
{
    // An empty label is not missing, but a path to a plain file is.
    const bool missing = !label->text().isEmpty() && !QFileInfo(label->text()).isDir();
    QFont font = label->font();
    font.setStrikeOut(missing);
    label->setFont(font);
    return missing;
}

void AfficherNombreDossiersAbsents(QLabel* label, int count)
{
    label->setText(tr("Nombre de dossiers absents (barrés): ") + QString::number(count));
    label->setVisible(count > 0);
}

} // namespace quimbel
