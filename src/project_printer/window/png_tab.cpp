/*
 * Builds the page for picture output and reports what its fields hold. The constructor lays it out
 * from the top down: target folder, picture size, then the row that starts the run. The buttons
 * reach the rest of the window through the hooks, and the getters read the widgets afresh at each
 * call, so no second copy of the choices has to be kept in step. The button handlers capture this,
 * so the object must stay at one address for as long as its page can be clicked.
 */
#include "project_printer/window/png_tab.h"

#include "core/foundation/text/translate.h"
#include "core/widgets/controls/number_field.h"
#include "core/widgets/dialog/file_chooser.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace quimbel::tessup {
namespace {

constexpr int fewestPixels = 100;
constexpr int mostPixels = 20000;
constexpr int initialPixels = 5000;
constexpr int pixelStep = 1000;

} // namespace

PngTab::PngTab(const Form& page, PngTabHooks hooks) : hooks_(std::move(hooks)), page_(page)
{
    const Form target = page.group(tr("Dossier cible"));
    folder_ = target.text("EditDirPng", {}, {.anyCharacter = true});
    const Form buttons = target.row();
    buttons.button("BtnDossierSchPng", tr("Dossier du schéma"), [this] {
        // An empty answer leaves the field alone, so a click while no schematic is open does not
        // wipe a folder already typed.
        if (const QString folder = hooks_.schematicFolder(); !folder.isEmpty())
            folder_->setText(folder);
    });
    buttons.button("BtnDossierArmPng", tr("Dossier de l'armoire"), [this] {
        if (const QString folder = hooks_.cabinetFolder(); !folder.isEmpty())
            folder_->setText(folder);
    });
    buttons.stretch();
    buttons.button("BtnParcourirPng", tr("Parcourir..."), [this] { browse(); });

    const Form size = page.group(tr("Taille de l'image"));
    pixels_ = size.number("SNPng", tr("Taille de l'image"),
                          {.min = fewestPixels,
                           .max = mostPixels,
                           .value = initialPixels,
                           .step = pixelStep,
                           .unit = tr("pixels")});
    const Form sides = size.row();
    longer_ = sides.radio("RBpngD", tr("Taille maximale"));
    longer_->setChecked(true);
    width_ = sides.radio("RBpngX", tr("Largeur ( X )"));
    height_ = sides.radio("RBpngY", tr("Hauteur ( Y )"));
    sides.stretch();

    const Form run = page.row();
    journal_ = run.check("CBPngJournal", tr("Afficher le Journal"));
    run.stretch();
    run.label(tr("( 1 image = 1 folio )"));
    run.button(
        "BtnGenererPng", tr("Générer les fichiers"), [this] { hooks_.generate(); },
        "document-export");
    page.stretch();
}

void PngTab::browse()
{
    // Without a choice the typed folder stays as it was.
    if (const std::optional<QString> chosen =
            SelectionnerDir(page_, folder_->text(), false, tr("Sélectionner le dossier cible")))
        folder_->setText(*chosen);
}

QString PngTab::folderTyped() const
{
    return folder_->text();
}

std::optional<PictureSize> PngTab::size() const
{
    if (!pixels_->ValeurValide(true))
        return std::nullopt;
    using enum PictureSize::Side;
    // With neither width nor height checked, the longer side counts, as at the start. With 5000 in
    // the field and RBpngY checked, the result is 5000 pixels for the height.
    return PictureSize{.pixels = int(pixels_->number().value_or(fewestPixels)),
                       .side = width_->isChecked()    ? width
                               : height_->isChecked() ? height
                                                      : longer};
}

QString PngTab::sideCaption() const
{
    // Tests the buttons in the same order as size(), so that the caption names the side returned
    // there; change both together.
    return width_->isChecked()    ? width_->text()
           : height_->isChecked() ? height_->text()
                                  : longer_->text();
}

bool PngTab::showsJournal() const
{
    return journal_->isChecked();
}

} // namespace quimbel::tessup
